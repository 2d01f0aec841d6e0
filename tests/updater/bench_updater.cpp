// Updates an installation of 2,000 small files and one 200 MB file with Updater, and does the
// same file work with standard tools: "cp -a" of the installation into a backup, "cp -a" of the
// update over the installation, "rm -rf" of the backup; once more with "sync -f" after each copy,
// as Updater flushes the backup and the installation to the disk. Prints the wall times side by side.

#include <fakes/bench/Median.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

namespace {

constexpr int RUNS = 3;
constexpr int SMALL_FILES = 2000;
constexpr qint64 LARGE_FILE_SIZE = qint64(200) << 20;

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Both trees hold the same paths with other content, so every installed file is replaced.
bool makeTree(const QString &root, char fill)
{
    for (int i = 0; i < SMALL_FILES; ++i) {
        const QString path = QStringLiteral("%1/data/dir%2/file%3.txt").arg(root).arg(i / 100).arg(i);
        if (!writeFile(path, QByteArray(1024 + (i * 37) % 3072, fill)))
            return false;
    }
    QFile large(root + QStringLiteral("/data/large.bin"));
    if (!large.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1 << 20, fill);
    for (qint64 written = 0; written < LARGE_FILE_SIZE; written += block.size()) {
        if (large.write(block) != block.size())
            return false;
    }
    large.close();
    const QString program = root + QStringLiteral("/browser2/Quillory");
    return writeFile(program, "#!/bin/sh\nexit 0\n")
           && QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// A fresh installation, with nothing of the preparation left for the timed part to flush.
bool resetInstallation(const QString &pristine, const QString &install)
{
    QDir(install).removeRecursively();
    return run("cp", {"-a", pristine, install}) && run("sync", {});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: bench_updater <Updater program>\n";
        return 2;
    }
    const QString updater = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir root;
    const QString pristine = root.filePath("pristine");
    const QString update = root.filePath("update");
    const QString install = root.filePath("install");
    const QString backup = root.filePath("backup");
    if (!root.isValid() || !makeTree(pristine, 'o') || !makeTree(update, 'n') || !QDir().mkpath(backup)) {
        out << "tree generation failed\n";
        return 1;
    }

    std::vector<qint64> updaterTimes;
    std::vector<qint64> toolTimes;
    std::vector<qint64> syncedToolTimes;
    bool ok = true;
    QElapsedTimer timer;
    for (int i = 0; i < RUNS && ok; ++i) {
        ok = resetInstallation(pristine, install);
        timer.start();
        ok = ok && run(updater, {"--browser-path", install, "--update-path", update, "--backup-path", backup,
                                 "--log-path", root.filePath("log")});
        updaterTimes.push_back(timer.elapsed());

        for (const bool synced : {false, true}) {
            ok = ok && resetInstallation(pristine, install);
            timer.start();
            ok = ok && run("cp", {"-a", install, backup + "/tools"}) && (!synced || run("sync", {"-f", backup}));
            ok = ok && run("cp", {"-a", update + "/.", install}) && (!synced || run("sync", {"-f", install}));
            ok = ok && run("rm", {"-rf", backup + "/tools"});
            (synced ? syncedToolTimes : toolTimes).push_back(timer.elapsed());
        }
    }
    if (!ok) {
        out << "a run failed\n";
        return 1;
    }

    const qint64 updaterMs = Bench::median(updaterTimes);
    const qint64 toolMs = Bench::median(toolTimes);
    const qint64 syncedMs = Bench::median(syncedToolTimes);
    out << "2000 small files + one 200 MiB file, median of " << RUNS << " runs\n";
    out << QString("Updater (ms)  cp+cp+rm (ms)  ratio  cp+sync+cp+sync+rm (ms)  ratio\n");
    out << QString("%1 %2 %3 %4 %5\n")
               .arg(updaterMs, 12)
               .arg(toolMs, 14)
               .arg(toolMs > 0 ? double(updaterMs) / toolMs : 0.0, 6, 'f', 2)
               .arg(syncedMs, 24)
               .arg(syncedMs > 0 ? double(updaterMs) / syncedMs : 0.0, 6, 'f', 2);
    out.flush();
    return 0;
}
