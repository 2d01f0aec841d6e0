// Backs up and removes a project-sized tree with the project tasks and with the standard tools:
// the backup copy against "cp -a", the folder removal against "rm -rf", on 20,000 small nested
// files (1-8 KB) and on four files of 256 MiB. Every contender runs in a process of its own, started
// by bench_childusage, so that wall time and peak memory come from the same wait for each. Prints
// times, ratios and peak resident sizes.

#include "ChildUsage.h"

#include <project/processing/FolderTasks.h>

#include <fakes/config/ConfigFile.h>
#include <fs/FileSystem.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>


using Bench::Measure;
using Bench::run;

namespace {

constexpr int SMALL_FILES = 20000;
constexpr int LARGE_FILES = 4;
constexpr qint64 LARGE_FILE_SIZE = qint64(256) << 20;


bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool makeSmallTree(const QString &root)
{
    for (int i = 0; i < SMALL_FILES; ++i) {
        const QString folder = QStringLiteral("%1/d%2/e%3").arg(root).arg(i / 1000).arg((i / 100) % 10);
        if (i % 100 == 0 && !QDir().mkpath(folder))
            return false;
        const int size = 1024 + (i * 7919) % (7 * 1024 + 1);
        if (!writeFile(QStringLiteral("%1/f%2.txt").arg(folder).arg(i), QByteArray(size, char('a' + i % 26))))
            return false;
    }
    return true;
}

bool makeLargeTree(const QString &root)
{
    if (!QDir().mkpath(root))
        return false;
    for (int i = 0; i < LARGE_FILES; ++i) {
        if (!Bench::writeLargeFile(QStringLiteral("%1/large%2.bin").arg(root).arg(i), LARGE_FILE_SIZE))
            return false;
    }
    return true;
}

// The child side: one task of the project library, run to its end.
int runTask(Pr::AsyncTask &task)
{
    bool failed = true;
    QObject::connect(&task, &Pr::AsyncTask::finished, [&] {
        failed = task.hasFailed();
        QCoreApplication::quit();
    });
    task.run();
    QCoreApplication::exec();
    return failed ? 1 : 0;
}

QString row(const QString &name, const Measure &ours, const Measure &tool, const QString &goal = {})
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
        .arg(name, -22)
        .arg(ours.ms, 10)
        .arg(tool.ms, 10)
        .arg(tool.ms > 0 ? double(ours.ms) / double(tool.ms) : 0.0, 6, 'f', 2)
        .arg(double(ours.peakKb) / 1024.0, 12, 'f', 1)
        .arg(double(tool.peakKb) / 1024.0, 12, 'f', 1)
        .arg(goal);
}

Measure measure(const QString &program, const QStringList &arguments)
{
    return Bench::measure(QStringLiteral(BENCH_CHILDUSAGE), program, arguments);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    Fakes::ConfigFile config;
    Fs::FileSystem fs(config);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--backup")) {
        Pr::Private::CopyDirAsyncTask task(arguments[2], arguments[3], fs);
        return runTask(task);
    }
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--remove")) {
        Pr::Private::RmDirAsyncTask task(arguments[2], fs);
        return runTask(task);
    }

    QTextStream out(stdout);
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir root;
    const QString small = root.filePath("small");
    const QString large = root.filePath("large");
    if (!root.isValid() || !makeSmallTree(small) || !makeLargeTree(large)) {
        out << "tree generation failed\n";
        return 1;
    }

    out << SMALL_FILES << " small files (1-8 KB, nested) and " << LARGE_FILES
        << " files of 256 MiB; wall ms and peak RSS MiB of each child\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg("", -22).arg("task ms", 10).arg("tool ms", 10).arg("ratio", 6)
               .arg("task MiB", 12).arg("tool MiB", 12).arg("goal");
    bool ok = true;
    for (const QString &tree : {small, large}) {
        const QString name = QFileInfo(tree).fileName();
        const QString copy = tree + QStringLiteral("-copy");
        // Warms the page cache, so that neither contender reads the source from the disk alone.
        ok = ok && run("cp", {"-a", tree, copy}) && run("rm", {"-rf", copy}) && run("sync", {});

        const Measure backup = measure(self, {"--backup", tree, copy});
        ok = ok && backup.ok && run("rm", {"-rf", copy}) && run("sync", {});
        const Measure cp = measure("cp", {"-a", tree, copy});
        ok = ok && cp.ok && run("rm", {"-rf", copy});

        ok = ok && run("cp", {"-a", tree, copy}) && run("sync", {});
        const Measure removal = measure(self, {"--remove", copy});
        ok = ok && removal.ok && run("cp", {"-a", tree, copy}) && run("sync", {});
        const Measure rm = measure("rm", {"-rf", copy});
        ok = ok && rm.ok;

        out << row(name + " backup / cp -a", backup, cp);
        out << row(name + " removal / rm -rf", removal, rm, QStringLiteral("<= 1.00"));
        out.flush();
    }
    if (!ok) {
        out << "a run failed\n";
        return 1;
    }
    return 0;
}
