// Creates a project from a fake SDK scaled to about 20,000 small headers and four engine libraries
// of 256 MiB, and compares the creation (from the create call to its end) with "cp -a" of the
// tree it made; then a configuration (from the configure call to its end) that withdraws every
// generated file's reason with "rm -rf" plus "cp -a" of the same tree. Each contender runs as a
// child of bench_childusage, which takes its wall time and peak resident size; a project task's
// child gives the time from its call to its end itself, as its start (the fake SDK registered,
// the saved project read back) is the bench's, which the program holds already when the user asks
// for the task. Each gives the median of three rounds taken in turn; the project tasks run with one
// copy worker and with the default. Also prints the whole child's time, and the GUI thread's
// longest stall during a creation and a configure.

#include "ManagerSignals.h"
#include "../processing/ChildUsage.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/processing/CopyWorkers.h>

#include <fakes/bench/Median.h>
#include <fakes/sdktree/SdkTree.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>

#include <unistd.h>


using Bench::Measure;

namespace {

constexpr int SMALL_FILES = 20000;
constexpr qint64 LARGE_FILE_SIZE = qint64(256) << 20;
constexpr int ROUNDS = 3;
const QStringList LARGE_FILES = {"bin/libBrakmor_x64.so", "bin/libBrakmor_x64d.so",
                                 "bin/libEditorCore_x64.so", "bin/libEditorCore_x64d.so"};


bool scale(const QString &sdk)
{
    for (int i = 0; i < SMALL_FILES; ++i) {
        const QString folder = QStringLiteral("%1/include/bench/d%2/e%3").arg(sdk).arg(i / 1000).arg((i / 100) % 10);
        if (i % 100 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(QStringLiteral("%1/h%2.h").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(1024 + i % 4096, 'h')) < 0)
            return false;
    }
    for (const QString &name : LARGE_FILES) {
        if (!Bench::writeLargeFile(sdk + "/" + name, LARGE_FILE_SIZE))
            return false;
    }
    return true;
}

Measure measure(const QStringList &command)
{
    return Bench::measure(QStringLiteral(BENCH_CHILDUSAGE), command.first(), command.mid(1));
}

QPair<qint64, qint64> filesAndBytes(const QString &root)
{
    qint64 files = 0;
    qint64 bytes = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++files;
        bytes += it.fileInfo().size();
    }
    return {files, bytes};
}

Pr::Sdk sdkIn(const QString &folder)
{
    Fakes::SdkTree::Description description;
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("fake-sdk");
    sdk.name = QStringLiteral("Fake SDK");
    sdk.path = folder;
    sdk.version = description.version;
    sdk.internalVersion = description.internalVersion;
    sdk.edition = description.edition;
    return sdk;
}

// The project that the file holds, with its file list.
tl::optional<std::pair<Pr::Project, Pr::Private::FileList>> readProject(const QString &file)
{
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly))
        return tl::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(saved.readAll()).object();
    auto project = Pr::Project::fromJson(json);
    auto list = Pr::Project::extractFileList(json);
    if (!project || !list)
        return tl::nullopt;
    return std::make_pair(std::move(*project), std::move(*list));
}

// The longest time the GUI thread went without turning its loop, from the call that starts a task
// to the task's end: a timer of a few milliseconds notes the longest gap between its turns. -1
// when the task was refused.
qint64 longestStall(Pr::ProjectTaskManager &manager, const std::function<bool()> &start)
{
    QEventLoop loop;
    QObject::connect(&manager, &Pr::IProjectTaskManager::taskFinished, &loop, &QEventLoop::quit);
    QObject::connect(&manager, &Pr::IProjectTaskManager::taskCancelled, &loop, &QEventLoop::quit);
    QElapsedTimer sinceTurn;
    qint64 longest = 0;
    QTimer turns;
    turns.setInterval(2);
    QObject::connect(&turns, &QTimer::timeout, [&] { longest = std::max(longest, sinceTurn.restart()); });
    turns.start();
    sinceTurn.start();
    if (!start())
        return -1;
    loop.exec();
    return std::max(longest, sinceTurn.elapsed());
}

// The child side: one project task to its end with the copy workers given (0: the default), its
// time from the call to its end written to `timeFile`; 0 when it finished complete.
int runTask(const QString &mode, const QString &sdkFolder, const QString &root, int workers, const QString &timeFile)
{
    Pr::Private::setCopyWorkers(workers);
    Fakes::InstalledPackages packages;
    const Pr::Sdk sdk = sdkIn(sdkFolder);
    if (!Fakes::installSdkFolder(packages, sdk))
        return 2;
    Pr::ProjectTaskManager manager(packages.fs, packages.provider);
    Fakes::ManagerSignals seen(manager);
    const Pr::Config request = Fakes::projectRequest(root, QStringLiteral("p-bench"), sdk.id);
    const QString file = root + QStringLiteral("/demo.project");
    const auto saved = mode == QLatin1String("--create") ? tl::nullopt : readProject(file);
    if (mode != QLatin1String("--create") && !saved)
        return 2;
    QElapsedTimer sinceCall;
    qint64 taken = -1;
    for (const auto end : {&Pr::IProjectTaskManager::taskFinished, &Pr::IProjectTaskManager::taskIncomplete,
                           &Pr::IProjectTaskManager::taskCancelled}) {
        QObject::connect(&manager, end, [&] {
            if (taken < 0)
                taken = sinceCall.elapsed();
        });
    }
    sinceCall.start();
    const tl::expected<void, Pr::Error> started =
        saved ? manager.createConfigureProjectTask(request, file, saved->first, saved->second,
                                                   Pr::MigrationFlags::None, false)
              : manager.createNewProjectTask(request, file, tl::nullopt);
    if (!started || !seen.waitForEnds(3600000))
        return 1;
    QFile times(timeFile);
    if (taken < 0 || !times.open(QIODevice::WriteOnly) || times.write(QByteArray::number(taken)) < 0)
        return 2;
    return seen.count(QStringLiteral("taskFinished")) == 1 && seen.count(QStringLiteral("taskIncomplete")) == 0 ? 0 : 1;
}

// A project task run as a child: its time from the call to its end, with the child's peak; the
// whole child's time in `whole`.
Measure measureTask(const QStringList &command, const QString &timeFile, std::vector<qint64> &whole)
{
    QFile::remove(timeFile);
    Measure measured = measure(command + QStringList{timeFile});
    whole.push_back(measured.ms);
    QFile times(timeFile);
    bool read = false;
    const qint64 taken = times.open(QIODevice::ReadOnly) ? times.readAll().toLongLong(&read) : 0;
    measured.ok = measured.ok && read;
    measured.ms = taken;
    return measured;
}

// The rounds of one contender: its median time, its largest peak, and whether every round ran.
class Rounds
{
public:
    void add(const Measure &measure)
    {
        m_times.push_back(measure.ms);
        m_peakKb = std::max(m_peakKb, measure.peakKb);
        m_ok = m_ok && measure.ok;
    }
    bool ok() const { return m_ok && !m_times.empty(); }
    Measure median() const { return {ok(), m_times.empty() ? 0 : Bench::median(m_times), m_peakKb}; }

private:
    std::vector<qint64> m_times;
    long m_peakKb = 0;
    bool m_ok = true;
};

double ratio(const Measure &measured, const Measure &tool)
{
    return tool.ms > 0 ? double(measured.ms) / double(tool.ms) : 0.0;
}

QString row(const QString &name, const Measure &measure, qint64 files, qint64 bytes)
{
    const double seconds = measure.ms > 0 ? double(measure.ms) / 1000.0 : 0.0;
    return QStringLiteral("%1 %2 %3 %4 %5\n")
        .arg(name, -24)
        .arg(measure.ms, 9)
        .arg(seconds > 0 ? double(files) / seconds : 0.0, 12, 'f', 0)
        .arg(seconds > 0 ? double(bytes) / (1 << 20) / seconds : 0.0, 9, 'f', 1)
        .arg(double(measure.peakKb) / 1024.0, 10, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 6)
        return runTask(arguments[1], arguments[2], arguments[3], arguments[4].toInt(), arguments[5]);

    QTextStream out(stdout);
    QTemporaryDir dir;
    Fakes::SdkTree tree;
    if (!dir.isValid() || !tree.isValid() || !scale(tree.path())) {
        out << "could not prepare the SDK\n";
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString root = dir.filePath("project");
    const QString timeFile = dir.filePath("task-ms");

    // The GUI thread while a creation and then a configure of the same project run in-process,
    // once the SDK's writes are on disk: the creation's marker waits for them otherwise.
    ::sync();
    {
        Fakes::InstalledPackages packages;
        Fakes::installSdkFolder(packages, sdkIn(tree.path()));
        Pr::ProjectTaskManager manager(packages.fs, packages.provider);
        const QString folder = dir.filePath("stall");
        const Pr::Config request = Fakes::projectRequest(folder, "p-stall", "fake-sdk");
        const QString file = folder + "/demo.project";
        const qint64 creation = longestStall(manager, [&] {
            return bool(manager.createNewProjectTask(request, file, tl::nullopt));
        });
        const auto saved = readProject(file);
        const qint64 configure = saved ? longestStall(manager, [&] {
            return bool(manager.createConfigureProjectTask(request, file, saved->first, saved->second,
                                                           Pr::MigrationFlags::None, false));
        })
                                       : -1;
        out << QStringLiteral("longest GUI-thread stall: creation %1 ms, configure %2 ms (aim < 50 ms)\n")
                   .arg(creation)
                   .arg(configure);
        QDir(folder).removeRecursively();
    }

    out << QStringLiteral("%1 %2 %3 %4 %5\n").arg("", -24).arg("ms", 9).arg("files/s", 12).arg("MB/s", 9).arg("peak MiB", 10);
    bool ok = true;
    for (const int workers : {1, 0}) {
        const QString count = workers == 0 ? QStringLiteral("%1 workers").arg(Pr::Private::copyWorkers())
                                           : QStringLiteral("1 worker");
        // The contenders take turns, round after round, and each gives its median: a moment when
        // the rest of the machine is busy then slows one round of one of them, not the comparison.
        Rounds create, copy, configure, tools;
        std::vector<qint64> wholeCreate, wholeConfigure;
        QPair<qint64, qint64> made;
        for (int round = 0; round < ROUNDS; ++round) {
            QDir(root).removeRecursively();
            QDir(dir.filePath("copy")).removeRecursively();
            create.add(measureTask({self, "--create", tree.path(), root, QString::number(workers)}, timeFile, wholeCreate));
            made = filesAndBytes(root);
            copy.add(measure({"cp", "-a", root, dir.filePath("copy")}));
            configure.add(
                measureTask({self, "--configure", tree.path(), root, QString::number(workers)}, timeFile, wholeConfigure));
            const Measure remove = measure({"rm", "-rf", dir.filePath("copy")});
            const Measure recopy = measure({"cp", "-a", root, dir.filePath("copy")});
            tools.add({remove.ok && recopy.ok, remove.ms + recopy.ms, std::max(remove.peakKb, recopy.peakKb)});
        }
        const auto [files, bytes] = made;
        out << row("creation, " + count, create.median(), files, bytes) << row("cp -a", copy.median(), files, bytes);
        out << QStringLiteral("creation / cp -a, %1: %2 (aim <= 0.8 on 4 cores or more); %3 files, %4 MiB\n")
                   .arg(count)
                   .arg(ratio(create.median(), copy.median()), 0, 'f', 2)
                   .arg(files)
                   .arg(bytes >> 20);
        out << row("configuration, " + count, configure.median(), files, bytes)
            << row("rm -rf + cp -a", tools.median(), files, bytes);
        out << QStringLiteral("configuration / (rm + cp), %1: %2 (aim <= 1.0 on 4 cores or more)\n")
                   .arg(count)
                   .arg(ratio(configure.median(), tools.median()), 0, 'f', 2);
        out << QStringLiteral("whole child, %1: creation %2 ms, configuration %3 ms\n")
                   .arg(count)
                   .arg(Bench::median(wholeCreate))
                   .arg(Bench::median(wholeConfigure));
        ok = ok && create.ok() && copy.ok() && configure.ok() && tools.ok();
    }
    out.flush();
    return ok ? 0 : 1;
}
