// Creates a project from a fake SDK scaled to about 20,000 small headers and four engine libraries
// of 256 MiB, and compares the creation (from the create call to its end) with "cp -a" of the
// tree it made; then a configuration (from the configure call to its end) that withdraws every
// generated file's reason with "rm -rf" plus "cp -a" of the same tree. Beside them stands the
// limit of this machine for that tree: its files copied by four "cp" processes at once, one per
// part of the tree. Each side runs as a child of bench_childusage, which takes its wall time and
// peak resident size; a project task's child gives the time from its call to its end itself, as
// its start (the fake SDK registered, the saved project read back) is the bench's, which the
// program holds already when the user asks for the task.
//
// Every side starts from the same state: what it reads warm in the page cache and no writes
// pending, forced out and waited for (FairStart.h); a side that started while the disk still
// wrote out the one before took the time of those writes, and the ratio followed them. The sides
// take turns in an order that moves by one each round; each ratio is taken within its round, and
// its median is printed with its range. The project tasks run with one copy worker and with the
// default. With "--before <bench_newproject of other code>", the project tasks of that program
// take their turns beside this one's, for a before and after in one run. "--rounds <n>" and
// "--workers <n>" (0: the default alone) choose the rounds and the worker counts. Also prints the
// whole child's time, and the GUI thread's longest stall during a creation and a configure.

#include "ManagerSignals.h"
#include "../processing/ChildUsage.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/processing/CopyWorkers.h>

#include <fakes/bench/FairStart.h>
#include <fakes/bench/LoadAverage.h>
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
constexpr int ROUNDS = 5;
// Four "cp" processes at once give the limit of this machine.
constexpr int PARALLEL_COPIES = 4;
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

// The rounds of one side: its time in each, its largest peak, and whether every round ran.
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
    const std::vector<qint64> &times() const { return m_times; }
    qint64 median() const { return m_times.empty() ? 0 : Bench::median(m_times); }
    qint64 fastest() const { return m_times.empty() ? 0 : *std::min_element(m_times.begin(), m_times.end()); }
    qint64 slowest() const { return m_times.empty() ? 0 : *std::max_element(m_times.begin(), m_times.end()); }
    long peakKb() const { return m_peakKb; }

private:
    std::vector<qint64> m_times;
    long m_peakKb = 0;
    bool m_ok = true;
};

// A side's time over the reference's in the same round: the median of those ratios and their
// range, as the state of the machine may differ from one round to the next but hardly within one.
QString ratioTo(const Rounds &side, const Rounds &reference)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(side.times().size(), reference.times().size()); ++i) {
        if (reference.times()[i] > 0)
            ratios.push_back(double(side.times()[i]) / double(reference.times()[i]));
    }
    if (ratios.empty())
        return QStringLiteral("none");
    std::sort(ratios.begin(), ratios.end());
    return QStringLiteral("%1 (%2 to %3)")
        .arg(ratios[ratios.size() / 2], 0, 'f', 2)
        .arg(ratios.front(), 0, 'f', 2)
        .arg(ratios.back(), 0, 'f', 2);
}

QString row(const QString &name, const Rounds &rounds, qint64 files, qint64 bytes)
{
    const qint64 ms = rounds.median();
    const double seconds = ms > 0 ? double(ms) / 1000.0 : 0.0;
    return QStringLiteral("%1 %2 %3 %4 %5 %6\n")
        .arg(name, -34)
        .arg(ms, 7)
        .arg(QStringLiteral("%1-%2").arg(rounds.fastest()).arg(rounds.slowest()), 13)
        .arg(seconds > 0 ? double(files) / seconds : 0.0, 9, 'f', 0)
        .arg(seconds > 0 ? double(bytes) / (1 << 20) / seconds : 0.0, 7, 'f', 1)
        .arg(double(rounds.peakKb()) / 1024.0, 9, 'f', 1);
}

// The files and links of the tree, relative to it, in that many parts of about the same work: the
// largest first, each to the part with the least so far, a file counting its bytes and as much
// again for its own calls. Its folders are in `folders`.
QVector<QStringList> partsOf(const QString &root, int count, QStringList &folders)
{
    constexpr qint64 COST_OF_A_FILE = 64 * 1024;
    std::vector<std::pair<qint64, QString>> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir top(root);
    while (it.hasNext()) {
        it.next();
        const QString relative = top.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
            folders << relative;
        else
            files.emplace_back(it.fileInfo().isSymLink() ? 0 : it.fileInfo().size(), relative);
    }
    std::sort(files.begin(), files.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QVector<QStringList> parts(count);
    std::vector<qint64> work(size_t(count), 0);
    for (const auto &[size, relative] : files) {
        const size_t least = size_t(std::min_element(work.begin(), work.end()) - work.begin());
        parts[int(least)] << relative;
        work[least] += size + COST_OF_A_FILE;
    }
    return parts;
}

// Copies the files of each list (NUL-separated, relative to the tree) with a "cp -a --parents" of
// its own, all at once: sh -c PARALLEL_COPY sh <tree> <copy> <list>...; fails when one failed.
const char PARALLEL_COPY[] = R"(cd "$1" && target="$2" && shift 2 || exit 1
pids=""
for list in "$@"; do xargs -0 -a "$list" cp -a --parents -t "$target" -- & pids="$pids $!"; done
status=0
for pid in $pids; do wait "$pid" || status=1; done
exit $status)";

bool writeList(const QString &path, const QStringList &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &entry : entries) {
        if (file.write(QFile::encodeName(entry) + '\0') < 0)
            return false;
    }
    return true;
}

// One timed side of a round: what it does beforehand (untimed), the folders it reads, which are
// warmed, and the side itself.
struct Side
{
    QString name;
    std::function<bool()> prepare;
    QStringList reads;
    std::function<Measure()> run;
    Rounds rounds;
};

// Runs each side once, in the round's order: the list turned by the round's number. Each starts
// once what it reads is warm and the writes before it are out; false when they would not settle.
bool runRound(std::vector<Side *> sides, int round, const QString &target, bool &ok)
{
    std::rotate(sides.begin(), sides.begin() + round % int(sides.size()), sides.end());
    bool settled = true;
    for (Side *side : sides) {
        ok = side->prepare() && Bench::warm(side->reads) && ok;
        settled = Bench::settleWrites(target) && settled;
        side->rounds.add(side->run());
    }
    return settled;
}

bool removeFolder(const QString &folder)
{
    return !QFileInfo::exists(folder) || QDir(folder).removeRecursively();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 6 && arguments[1].startsWith(QLatin1String("--c")))
        return runTask(arguments[1], arguments[2], arguments[3], arguments[4].toInt(), arguments[5]);
    QString before;
    int rounds = ROUNDS;
    QVector<int> workerCounts{1, 0};
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--before"))
            before = QFileInfo(arguments[i + 1]).absoluteFilePath();
        else if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--workers"))
            workerCounts = {arguments[i + 1].toInt()};
    }

    QTextStream out(stdout);
    out << QStringLiteral("load average at the start: %1\n").arg(Bench::loadAverage());
    out.flush();
    QTemporaryDir dir;
    Fakes::SdkTree tree;
    if (!dir.isValid() || !tree.isValid() || !scale(tree.path())) {
        out << "could not prepare the SDK\n";
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString timeFile = dir.filePath("task-ms");

    // The GUI thread while a creation and then a configure of the same project run in-process,
    // once the SDK's writes are on disk: the creation's marker waits for them otherwise.
    Bench::settleWrites(dir.path());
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
        out << QStringLiteral("longest GUI-thread stall: creation %1 ms, configure %2 ms (aim < 30 ms)\n")
                   .arg(creation)
                   .arg(configure);
        QDir(folder).removeRecursively();
    }

    // The tree the tools copy, made once by a creation: the tools' sides then take their turns
    // with the project tasks' in any order.
    const QString reference = dir.filePath("reference");
    const QString copy = dir.filePath("copy");
    const QString limitCopy = dir.filePath("limit");
    if (!Bench::run(self, {"--create", tree.path(), reference, "0", timeFile})) {
        out << "could not create the reference project\n";
        return 1;
    }
    const auto [files, bytes] = filesAndBytes(reference);
    QStringList folders;
    const QVector<QStringList> parts = partsOf(reference, PARALLEL_COPIES, folders);
    QStringList lists;
    for (int i = 0; i < parts.size(); ++i) {
        lists << dir.filePath(QStringLiteral("part-%1").arg(i));
        if (!writeList(lists.last(), parts[i])) {
            out << "could not write the parts of the tree\n";
            return 1;
        }
    }

    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg("", -34)
               .arg("ms", 7)
               .arg("range ms", 13)
               .arg("files/s", 9)
               .arg("MB/s", 7)
               .arg("peak MiB", 9);
    bool ok = true;
    // The groups of sides whose writes settled before each of their sides, of all.
    int settled = 0;
    int groups = 0;
    for (const int workers : workerCounts) {
        const QString count = workers == 0 ? QStringLiteral("%1 workers").arg(Pr::Private::copyWorkers())
                                           : workers == 1 ? QStringLiteral("1 worker")
                                                          : QStringLiteral("%1 workers").arg(workers);
        const QString workersArgument = QString::number(workers);
        std::vector<qint64> wholeCreate, wholeConfigure, wholeIgnored;
        // A project task of a program (this one, or the one before) in its own folder.
        const QString sdk = tree.path();
        const auto taskSide = [&](const QString &name, const QString &program, const QString &mode,
                                  const QString &root, std::vector<qint64> &whole) {
            const bool creates = mode == QLatin1String("--create");
            return Side{name,
                        [=] { return !creates || removeFolder(root); },
                        creates ? QStringList{sdk} : QStringList{sdk, root},
                        [=, &whole] {
                            return measureTask({program, mode, sdk, root, workersArgument}, timeFile, whole);
                        },
                        {}};
        };
        const QString root = dir.filePath("project");
        const QString rootBefore = dir.filePath("project-before");
        Side create = taskSide("creation, " + count, self, "--create", root, wholeCreate);
        Side configure = taskSide("configuration, " + count, self, "--configure", root, wholeConfigure);
        Side createBefore = taskSide("creation before, " + count, before, "--create", rootBefore, wholeIgnored);
        Side configureBefore =
            taskSide("configuration before, " + count, before, "--configure", rootBefore, wholeIgnored);
        Side copied{"cp -a",
                    [&] { return removeFolder(copy); },
                    {reference},
                    [&] { return measure({"cp", "-a", reference, copy}); },
                    {}};
        Side limit{QStringLiteral("%1 cp at once (the limit)").arg(PARALLEL_COPIES),
                   [&] {
                       // Made beforehand, so that no copy waits for a folder another one makes.
                       bool made = removeFolder(limitCopy);
                       for (const QString &folder : qAsConst(folders))
                           made = QDir().mkpath(limitCopy + QLatin1Char('/') + folder) && made;
                       return made;
                   },
                   {reference},
                   [&] {
                       return measure(QStringList{"sh", "-c", PARALLEL_COPY, "sh", reference, limitCopy} + lists);
                   },
                   {}};
        Side recopied{"rm -rf + cp -a",
                      [&] { return QFileInfo::exists(copy) || Bench::run("cp", {"-a", reference, copy}); },
                      {reference},
                      [&] {
                          return measure({"sh", "-c", R"(rm -rf -- "$1" && cp -a -- "$2" "$1")", "sh", copy, reference});
                      },
                      {}};
        std::vector<Side *> creations{&create, &copied, &limit};
        std::vector<Side *> configurations{&configure, &recopied};
        if (!before.isEmpty()) {
            creations.push_back(&createBefore);
            configurations.push_back(&configureBefore);
        }
        for (int round = 0; round < rounds; ++round) {
            for (const auto *group : {&creations, &configurations}) {
                settled += runRound(*group, round, dir.path(), ok) ? 1 : 0;
                ++groups;
            }
        }
        out << row(create.name, create.rounds, files, bytes);
        if (!before.isEmpty())
            out << row(createBefore.name, createBefore.rounds, files, bytes);
        out << row(copied.name, copied.rounds, files, bytes) << row(limit.name, limit.rounds, files, bytes);
        out << QStringLiteral("creation / cp -a, %1: %2 over %3 rounds (aim <= 0.8 on 4 cores or more); "
                              "the limit of this machine: %4\n")
                   .arg(count, ratioTo(create.rounds, copied.rounds))
                   .arg(rounds)
                   .arg(ratioTo(limit.rounds, copied.rounds));
        if (!before.isEmpty())
            out << QStringLiteral("creation before / cp -a, %1: %2\n").arg(count, ratioTo(createBefore.rounds, copied.rounds));
        out << row(configure.name, configure.rounds, files, bytes);
        if (!before.isEmpty())
            out << row(configureBefore.name, configureBefore.rounds, files, bytes);
        out << row(recopied.name, recopied.rounds, files, bytes);
        out << QStringLiteral("configuration / (rm -rf + cp -a), %1: %2 (aim <= 1.0 on 4 cores or more)\n")
                   .arg(count, ratioTo(configure.rounds, recopied.rounds));
        if (!before.isEmpty())
            out << QStringLiteral("configuration before / (rm -rf + cp -a), %1: %2\n")
                       .arg(count, ratioTo(configureBefore.rounds, recopied.rounds));
        out << QStringLiteral("whole child, %1: creation %2 ms, configuration %3 ms\n")
                   .arg(count)
                   .arg(Bench::median(wholeCreate))
                   .arg(Bench::median(wholeConfigure));
        out.flush();
        ok = ok && create.rounds.ok() && copied.rounds.ok() && limit.rounds.ok() && configure.rounds.ok()
             && recopied.rounds.ok() && (before.isEmpty() || (createBefore.rounds.ok() && configureBefore.rounds.ok()));
    }
    out << QStringLiteral("%1 files, %2 MiB; the writes settled before each side in %3 of %4 turns\n")
               .arg(files)
               .arg(bytes >> 20)
               .arg(settled)
               .arg(groups);
    out << QStringLiteral("load average at the end: %1\n").arg(Bench::loadAverage());
    out.flush();
    return ok ? 0 : 1;
}
