// The signature walk that keys the SDK's archive cache, on a data folder of 10,000 small files in
// nested folders, against the same listing by the standard tools:
// find <folder> -type f -printf '%P|%s|%T@\n' | sort | sha1sum. The walk runs on the GUI thread
// while a project task is built. Prints the median of several runs of each and their ratio.

#include <project/content/private/DirsSignature.h>

#include <fakes/bench/Median.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int FILES = 10000;
constexpr int RUNS = 7;

bool makeDataTree(const QString &root)
{
    for (int i = 0; i < FILES; ++i) {
        const QString folder =
            QStringLiteral("%1/pack%2/group%3/set%4").arg(root).arg(i / 2000).arg((i / 200) % 10).arg((i / 40) % 5);
        if (i % 40 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(QStringLiteral("%1/asset%2.mat").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(64 + i % 512, 'm')) < 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir root;
    const QString data = root.filePath("data");
    if (!root.isValid() || !makeDataTree(data)) {
        out << "tree generation failed\n";
        return 1;
    }

    const QString pipeline =
        QStringLiteral("find '%1' -type f -printf '%P|%s|%T@\\n' | sort | sha1sum").arg(data);
    const auto walk = [&] { return Pr::Private::computeDirsSignature({data}).size() == 20; };
    const auto tools = [&] {
        QProcess shell;
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), pipeline});
        return shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit
               && shell.exitCode() == 0 && shell.readAllStandardOutput().size() > 40;
    };
    // Both read the folder's metadata from the cache of the warmed file system.
    if (!walk() || !tools()) {
        out << "a run failed\n";
        return 1;
    }
    const qint64 ours = Bench::medianMicroseconds(RUNS, walk);
    const qint64 theirs = Bench::medianMicroseconds(RUNS, tools);
    if (ours < 0 || theirs < 0) {
        out << "a run failed\n";
        return 1;
    }
    out << FILES << " files in nested folders, median of " << RUNS << " runs\n";
    out << QStringLiteral("computeDirsSignature        %1 ms\n").arg(double(ours) / 1000.0, 0, 'f', 1);
    out << QStringLiteral("find | sort | sha1sum       %1 ms\n").arg(double(theirs) / 1000.0, 0, 'f', 1);
    out << QStringLiteral("ratio                       %1\n").arg(double(ours) / double(theirs), 0, 'f', 2);
    return 0;
}
