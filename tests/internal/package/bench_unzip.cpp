// Unpacks two generated zip archives, one of many small files and one of a few large ones, with
// the unpack job and with bsdtar, and prints the wall times side by side. The local time zone is
// pinned as the program pins it, and bsdtar runs in the same environment.

#include <fakes/bench/Median.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/package/ArchiveWriter.h>
#include <fakes/package/TextLikeContent.h>

#include <package/private/UnzipJob.h>

#include <base/LocalTimeZone.h>
#include <fs/ConfinedPath.h>
#include <fs/FileSystem.h>

#include <tbb/Queue.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>

using Fakes::ArchiveWriter;

namespace {

// Each method runs this many times per archive, and the median is reported.
constexpr int Runs = 3;

// Seed 7 gives reproducible files of 1024 to 4095 bytes, 100 per folder. For 20 000 files that
// makes 200 folders.
bool writeSmallFiles(const QString &path, int count)
{
    QRandomGenerator random(7);
    ArchiveWriter writer(path, ArchiveWriter::Format::Zip);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "pkg/dir" + QByteArray::number(i / 100) + "/file"
                                + QByteArray::number(i) + ".txt";
        writer.addFile(name, Fakes::textLikeContent(random, 1024 + random.bounded(3072)));
    }
    return writer.close();
}

// Seed 11 gives reproducible content. The caller asks for four files of 64 MiB each.
bool writeLargeFiles(const QString &path, int count, int size)
{
    QRandomGenerator random(11);
    ArchiveWriter writer(path, ArchiveWriter::Format::Zip);
    for (int i = 0; i < count; ++i)
        writer.addFile("pkg/data" + QByteArray::number(i) + ".bin", Fakes::textLikeContent(random, size));
    return writer.close();
}

// Milliseconds, or -1 when the extraction failed. The archive and the folder lie in one folder.
qint64 unpackWithJob(const Fs::IFileSystem &fs, const QString &archive, const QString &folder, int workers)
{
    // The job receives a descriptor of the shared parent folder plus names relative to it. Archive
    // and target must therefore lie side by side.
    const Fs::Descriptor downloads(::open(QFile::encodeName(QFileInfo(archive).path()).constData(),
                                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    auto job = std::make_shared<Pk::Private::UnzipJob>(fs, downloads.get(), QFileInfo(archive).fileName(),
                                                       QFileInfo(folder).fileName(), 0, workers);
    QEventLoop loop;
    // A queued connection means the quit is delivered inside exec, even if done is emitted before
    // the loop starts or from another thread.
    QObject::connect(job.get(), &Tbb::QJob::done, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QElapsedTimer timer;
    timer.start();
    Tbb::Queue::instance()->enqueue(job);
    loop.exec();
    const qint64 elapsed = timer.elapsed();
    // -1 marks a failed extraction, which the caller's minimum check turns into a failing exit
    // code.
    return job->isSuccess() ? elapsed : -1;
}

qint64 unpackWithBsdtar(const QString &archive, const QString &folder)
{
    // The target folder is created first, because bsdtar -C extracts into an existing folder.
    QDir().mkpath(folder);
    QElapsedTimer timer;
    timer.start();
    const int exitCode = QProcess::execute("bsdtar", {"-xf", archive, "-C", folder});
    const qint64 elapsed = timer.elapsed();
    return exitCode == 0 ? elapsed : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The time zone is pinned before the application object exists, and before bsdtar inherits the
    // environment.
    Base::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    Fakes::ConfigFile config;
    const Fs::FileSystem fs(config);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;

    struct Case
    {
        const char *name;
        QString archive;
        int entries;
    };
    const Case cases[] = {{"many small files", root.filePath("small.zip"), 20000},
                          {"few large files", root.filePath("large.zip"), 4}};
    if (!writeSmallFiles(cases[0].archive, cases[0].entries)
        || !writeLargeFiles(cases[1].archive, cases[1].entries, 64 * 1024 * 1024)) {
        out << "archive generation failed\n";
        return 1;
    }

    const int workers = Pk::Private::UnzipJob::defaultWorkers();
    out << "archive            entries  size (MiB)  1 worker (ms)  " << workers
        << " workers (ms)  bsdtar (ms)  ratio 1  ratio " << workers << "  goal\n";
    bool ok = true;
    for (const Case &c : cases) {
        std::vector<qint64> single;
        std::vector<qint64> parallel;
        std::vector<qint64> bsdtar;
        const QString folder = root.filePath("out");
        for (int run = 0; run < Runs; ++run) {
            // The output folder is removed before every extraction, so no run writes over files
            // left by an earlier one.
            QDir(folder).removeRecursively();
            single.push_back(unpackWithJob(fs, c.archive, folder, 1));
            QDir(folder).removeRecursively();
            parallel.push_back(unpackWithJob(fs, c.archive, folder, workers));
            QDir(folder).removeRecursively();
            bsdtar.push_back(unpackWithBsdtar(c.archive, folder));
        }
        QDir(folder).removeRecursively();
        const qint64 singleMs = Bench::median(single);
        const qint64 parallelMs = Bench::median(parallel);
        const qint64 bsdtarMs = Bench::median(bsdtar);
        // Any run that returned -1 makes the minimum negative and the whole benchmark fail.
        for (const auto *times : {&single, &parallel, &bsdtar})
            ok = ok && *std::min_element(times->begin(), times->end()) >= 0;
        // Many small files gain most; large ones must not lose.
        const QString goal = c.entries > 1000 ? QStringLiteral("<= 0.60 with 4 cores") : QStringLiteral("<= ratio 1");
        // Field widths line up with the header. The negative width left-aligns the archive name.
        out << QString("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
                   .arg(c.name, -18)
                   .arg(c.entries, 7)
                   .arg(QFileInfo(c.archive).size() / (1024.0 * 1024.0), 11, 'f', 1)
                   .arg(singleMs, 14)
                   .arg(parallelMs, 15)
                   .arg(bsdtarMs, 12)
                   .arg(bsdtarMs > 0 ? double(singleMs) / bsdtarMs : 0.0, 8, 'f', 2)
                   .arg(bsdtarMs > 0 ? double(parallelMs) / bsdtarMs : 0.0, 8, 'f', 2)
                   .arg(goal);
        // The archive is opened only to pass its file handle to workersFor, which reports how many
        // workers are chosen for it.
        QFile archive(c.archive);
        archive.open(QIODevice::ReadOnly);
        out << "  the program unpacks it with " << Pk::Private::UnzipJob::workersFor(archive.handle())
            << " worker(s)\n";
    }
    out << "ratio: unpack job time / bsdtar time, median of " << Runs << " runs; "
        << QThread::idealThreadCount() << " cores\n";
    out.flush();
    return ok ? 0 : 1;
}
