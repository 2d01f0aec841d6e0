// The longest stall of the GUI thread while an SDK of about 300 MB in 20 000 files downloads from
// the local service and unpacks through the SDK service: the lateness of a 10 ms timer of the GUI
// thread, beside the wall time of the whole install and of unzip on the same archive.

#include <fakes/localservice/SignedInClient.h>
#include <fakes/package/ArchiveWriter.h>
#include <fakes/package/TextLikeContent.h>
#include <fakes/package/PackageFolderBuilder.h>

#include <config/ConfigFile.h>
#include <fs/FileSystem.h>
#include <package/SdkProvider.h>
#include <package/Services/SdkService.h>
#include <package/Task.h>
#include <tbb/Queue.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// 20 000 files of 15 000 bytes each give the 300 000 000 bytes of the unpacked SDK.
constexpr int FILES = 20000;
constexpr int FILE_BYTES = 15000;
constexpr int TICK_MS = 10;
// The SDK id names both the archive file and the catalogue key.
const QByteArray SDK_ID = "tier2_bin_pro_linux-2.19.0";

// The SDK's archive at "downloads/sdk/<id>.zip" and its catalogue entry in "sdks.json".
bool writeSdk(const QString &dataDir)
{
    const QString archive = dataDir + "/downloads/sdk/" + QString::fromLatin1(SDK_ID) + ".zip";
    QDir().mkpath(QFileInfo(archive).path());
    {
        // The writer lives in its own block, so the archive is complete before its size is read
        // for the catalogue entry.
        Fakes::ArchiveWriter writer(archive, Fakes::ArchiveWriter::Format::Zip);
        writer.addFolder("pkg/");
        writer.addFile("pkg/manifest", Fakes::packageManifest(Fakes::PackageKind::Sdk));
        // A fixed seed makes the archive content the same on every run.
        QRandomGenerator random(7);
        const char *folders[] = {"bin", "data", "include", "source", "utils"};
        for (int i = 0; i < FILES; ++i) {
            // Files are spread round-robin over five folders, with 500 per numbered subfolder. For
            // example, i = 1234 becomes "pkg/utils/2/file1234".
            const QByteArray folder = folders[i % 5];
            writer.addFile("pkg/" + folder + "/" + QByteArray::number(i / 500) + "/file" + QByteArray::number(i),
                           Fakes::textLikeContent(random, FILE_BYTES));
        }
        if (!writer.close())
            return false;
    }
    const QJsonObject sdk{{"name", "BRAKMOR 2 Gantry Pro"},  {"internal_id", "tier2_bin_pro_linux"},
                          {"internal_version", "56"},        {"edition", "gantry"},
                          {"resource", "sdk"},               {"timestamp", 1718000000},
                          {"type", "bin_pro"},               {"version", "2.19.0"},
                          {"os", "linux"},                   {"size", QString::number(QFileInfo(archive).size())},
                          {"uncompressed_size", QString::number(qint64(FILES) * FILE_BYTES)},
                          {"products", QJsonArray{"tier2_bin_pro"}}, {"stability", "stable"}};
    QFile catalogue(dataDir + "/sdks.json");
    // Fails if the catalogue cannot be opened or nothing was written.
    return catalogue.open(QIODevice::WriteOnly)
           && catalogue.write(QJsonDocument(QJsonObject{{QString::fromLatin1(SDK_ID), sdk}}).toJson()) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
    QCoreApplication::setApplicationName(QStringLiteral("browser"));
    QTemporaryDir dir;
    const QString dataDir = dir.filePath(QStringLiteral("service"));
    if (!dir.isValid() || !writeSdk(dataDir)) {
        std::fprintf(stderr, "cannot write the SDK archive\n");
        return 1;
    }
    Fakes::SignedInClient client(QStringLiteral("developer"), Rest::DEFAULT_HOST_PAUSE, dataDir);
    if (!client.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(client.errorString()));
        return 1;
    }
    Cf::ConfigFile config;
    Fs::FileSystem fs(config);
    fs.setDataLocation(dir.filePath(QStringLiteral("data")));
    Pk::SdkProvider provider(client.rest());
    // Blocks until the catalogue fetch completes. A failed or empty catalogue stops the benchmark.
    const auto catalogue = Base::waitResult(provider.fetch());
    if (!catalogue || catalogue->isEmpty()) {
        std::fprintf(stderr, "no catalogue\n");
        return 1;
    }
    Pk::SdkService sdks(fs, config, client.rest());

    qint64 longest = 0;
    qint64 ticks = 0;
    qint64 lateTicks = 0; // later than 50 ms
    QElapsedTimer sinceTick;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 lateness = sinceTick.restart() - TICK_MS;
        longest = std::max(longest, lateness);
        lateTicks += lateness >= 50 ? 1 : 0;
        ++ticks;
    });
    QEventLoop loop;
    bool ok = false;
    // Either a successful install or a failed task ends the loop. Dequeued tasks that did not fail
    // are ignored.
    QObject::connect(&sdks, &Pk::PackageService::installed, [&] { ok = true; loop.quit(); });
    QString failure;
    QObject::connect(&sdks, &Pk::PackageService::dequeued, [&](const Pk::Task *task) {
        if (task->state() != Pk::Task::State::Failed)
            return;
        failure = task->errorMessage();
        loop.quit();
    });

    QElapsedTimer total;
    total.start();
    sinceTick.start();
    timer.start(TICK_MS);
    // When install refuses the package, the benchmark exits before any event loop runs.
    if (!sdks.install(catalogue->first(), {}))
        return 1;
    loop.exec();
    timer.stop();
    const qint64 installMs = total.elapsed();

    const QString archive = dataDir + "/downloads/sdk/" + QString::fromLatin1(SDK_ID) + ".zip";
    QElapsedTimer unzipTime;
    unzipTime.start();
    // unzip unpacks into a separate folder as a reference time. Its exit code is reported but does
    // not decide the result.
    const int unzipCode = QProcess::execute(QStringLiteral("unzip"),
                                            {QStringLiteral("-q"), archive, QStringLiteral("-d"),
                                             dir.filePath(QStringLiteral("unzip"))});
    const qint64 unzipMs = unzipTime.elapsed();

    std::printf("SDK of %d files, %lld MB unpacked, archive %lld MB\n", FILES,
                qint64(FILES) * FILE_BYTES / 1000000, QFileInfo(archive).size() / 1000000);
    std::printf("install (download and unpack): %s in %lld ms, %lld timer ticks\n",
                ok ? "done" : qPrintable(QStringLiteral("failed: ") + failure), installMs, ticks);
    std::printf("longest GUI-thread stall (lateness of a %d ms timer): %lld ms (goal: under 50 ms), "
                "%lld ticks 50 ms late or more\n",
                TICK_MS, longest, lateTicks);
    std::printf("unzip -q of the same archive: %lld ms (exit %d)\n", unzipMs, unzipCode);
    // Events keep being pumped in 50 ms slices until the job queue is idle, so no job is still
    // running when the services and the temporary folder go out of scope.
    while (!Tbb::Queue::instance()->isIdle())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return ok ? 0 : 1;
}
