// Stamps the recorded files of a project of many folders, as the end of every project task run
// does: 20,000 one-file folders four deep, first with nothing recorded (each file is read for its
// digest), then again with every stamp recorded (a look at each file only). Compared with an lstat
// of each file by its path, the least that taking a stamp costs, and, in the same run, with find
// printing each file's time and size and with find reading each file whole. Prints the median wall
// time of five rounds of each and the ratios.

#include <project/FileList.h>
#include <project/processing/private/FileListTasks.h>

#include <fakes/bench/Median.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/stat.h>

using Pr::Private::ComputeHashesTask;
using Pr::Private::FileList;

namespace {

constexpr int FOLDERS = 20000;
constexpr int ROUNDS = 5;

QStringList makeTree(const QString &root)
{
    QStringList files;
    for (int i = 0; i < FOLDERS; ++i) {
        const QString folder =
            QStringLiteral("a%1/b%2/c%3/d%4").arg(i / 1000).arg((i / 100) % 10).arg((i / 10) % 10).arg(i);
        QFile file(root + QLatin1Char('/') + folder + QStringLiteral("/f.h"));
        if (!QDir().mkpath(root + QLatin1Char('/') + folder) || !file.open(QIODevice::WriteOnly)
            || file.write(QByteArray(512, 'x')) != 512)
            return {};
        files << folder + QStringLiteral("/f.h");
    }
    return files;
}

// The shell command run to its end with success.
bool shell(const QString &command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

FileList listOf(const QStringList &files)
{
    FileList list;
    for (const QString &file : files)
        list.add(file, QStringLiteral("t"));
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("project"));
    const QStringList files = makeTree(root);
    if (files.isEmpty()) {
        out << "tree generation failed\n";
        return 1;
    }
    const qint64 lstats = Bench::medianMicroseconds(ROUNDS, [&] {
        struct stat status {};
        for (const QString &file : files) {
            if (::lstat(QFile::encodeName(root + QLatin1Char('/') + file).constData(), &status) != 0)
                return false;
        }
        return true;
    });
    const qint64 findStat = Bench::medianMicroseconds(
        ROUNDS, [&] { return shell(QStringLiteral("find '%1' -type f -printf '%T@ %s\\n'").arg(root)); });
    const qint64 findRead = Bench::medianMicroseconds(
        ROUNDS, [&] { return shell(QStringLiteral("find '%1' -type f -exec cat {} + > /dev/null").arg(root)); });
    const qint64 first = Bench::medianMicroseconds(ROUNDS, [&] {
        FileList list = listOf(files);
        ComputeHashesTask(root, list).run();
        return !list.getHash(files.first()).value().isEmpty();
    });
    FileList stamped = listOf(files);
    ComputeHashesTask(root, stamped).run();
    const qint64 again = Bench::medianMicroseconds(ROUNDS, [&] {
        FileList list = stamped;
        ComputeHashesTask(root, list).run();
        return !list.getHash(files.first()).value().isEmpty();
    });
    if (lstats < 0 || findStat < 0 || findRead < 0 || first < 0 || again < 0) {
        out << "a run failed\n";
        return 1;
    }
    const auto row = [&](const QString &name, qint64 us) {
        return QStringLiteral("%1 %2 ms %3 x lstat\n")
            .arg(name, -36)
            .arg(double(us) / 1000.0, 9, 'f', 1)
            .arg(double(us) / double(qMax<qint64>(lstats, 1)), 6, 'f', 2);
    };
    out << FOLDERS << " folders of one file, four deep; median of " << ROUNDS << " rounds\n";
    out << row(QStringLiteral("lstat of each file"), lstats);
    out << row(QStringLiteral("find -printf time and size"), findStat);
    out << row(QStringLiteral("find -exec cat, each file read"), findRead);
    out << row(QStringLiteral("stamps, nothing recorded"), first);
    out << row(QStringLiteral("stamps, all recorded"), again);
    return 0;
}
