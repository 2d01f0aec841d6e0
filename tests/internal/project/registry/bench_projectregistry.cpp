// Loads 200 project files of 10,000 file list entries each through the project manager, as a
// session start does, and reads the same files with "jq -c ." beside it. Each side runs under GNU
// time as a process of its own, so that its wall time and peak memory are its own: a process
// forked from this one would start from this one's peak. The loading side also reports the longest
// time the GUI thread could not turn its event loop while the list loaded.

#include <project/registry/ProjectManager.h>
#include <project/registry/private/Registry.h>

#include <config/Settings.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileTree.h>
#include <fs/FileSystem.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int PROJECTS = 200;
constexpr int ENTRIES = 10000;
// The longest the GUI thread may be held during the load.
constexpr int STALL_GOAL_MS = 50;

QString projectFile(const QString &root, int index)
{
    return QStringLiteral("%1/p%2/p%2.project").arg(root).arg(index);
}

bool writeProjects(const QString &root)
{
    Pr::Private::FileList files;
    for (int i = 0; i < ENTRIES; ++i) {
        const QString path = QStringLiteral("src/d%1/f%2.cpp").arg(i / 100).arg(i);
        files.add(path, QStringLiteral("sources"));
        files.setHash(path, QString::number(1700000000000LL + i));
    }
    for (int p = 0; p < PROJECTS; ++p) {
        Pr::Project project;
        project.id = Pr::Project::generateProjectId();
        project.settings.name = QStringLiteral("p%1").arg(p);
        project.settings.precision = Pr::Precision::Double;
        project.settings.binType = Pr::BinType::Dev;
        project.settings.samplesPackId = "pack";
        project.settings.perOs[1] = Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
        project.osConfig(Utils::OsType::Linux).sdk.id = QStringLiteral("sdk_linux");
        const QByteArray bytes = QJsonDocument(Pr::Project::toJson(project, files)).toJson();
        if (!Fakes::writeFile(projectFile(root, p), bytes))
            return false;
    }
    return true;
}

void listProjects(Cf::Settings &settings, const QString &root)
{
    for (int p = 0; p < PROJECTS; ++p)
        settings.addProject(Cf::Project{QStringLiteral("id%1").arg(p), projectFile(root, p)});
}

// The child side for comparison: reads the files on the GUI thread itself, which it holds for the
// whole load. Prints the milliseconds twice, as the load time and as the stall.
int loadOnGuiThread(const QString &root)
{
    Fakes::ConfigFile config;
    Cf::Settings settings(config);
    listProjects(settings, root);
    Fs::FileSystem fs(config);
    Pr::Private::Registry registry(fs, settings);
    QElapsedTimer timer;
    timer.start();
    const std::atomic<bool> cancelled{false};
    registry.prepareLoad()(cancelled)();
    const qint64 elapsed = timer.elapsed();
    if (registry.getProjects().size() != PROJECTS)
        return 1;
    std::printf("%lld %lld\n", static_cast<long long>(elapsed), static_cast<long long>(elapsed));
    return 0;
}

// The child side: loads the projects and prints the milliseconds until the list was there and
// the longest the GUI thread was held meanwhile, measured by a timer that ticks each millisecond.
int load(const QString &root)
{
    Fakes::ConfigFile config;
    Cf::Settings settings(config);
    listProjects(settings, root);
    Fs::FileSystem fs(config);
    const std::unique_ptr<Pr::ProjectManager> manager = Pr::ProjectManager::create(fs, settings);

    QElapsedTimer sinceTick;
    qint64 stall = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] { stall = std::max(stall, sinceTick.restart()); });
    QEventLoop loop;
    QObject::connect(manager.get(), &Pr::ProjectManager::stateChanged, &loop, [&] {
        if (manager->getState() != Pr::State::Loading)
            loop.quit();
    });
    ticks.start();
    QElapsedTimer timer;
    timer.start();
    sinceTick.start();
    manager->init();
    stall = std::max(stall, sinceTick.restart());
    loop.exec();
    stall = std::max(stall, sinceTick.elapsed());
    const qint64 elapsed = timer.elapsed();
    if (manager->projects().value_or(QVector<Pr::IdProjectPair>()).size() != PROJECTS)
        return 1;
    std::printf("%lld %lld\n", static_cast<long long>(elapsed), static_cast<long long>(stall));
    return 0;
}

struct Measure
{
    double wallMs = -1;
    double peakMb = -1;
};

// Runs the program under GNU time with its output sent to the file.
Measure run(const QString &program, QStringList arguments, const QString &output,
            const QString &timing)
{
    arguments.prepend(program);
    arguments = QStringList{QStringLiteral("-f"), QStringLiteral("%e %M"), QStringLiteral("-o"),
                            timing} + arguments;
    QProcess process;
    process.setStandardOutputFile(output);
    process.start(QStringLiteral("/usr/bin/time"), arguments);
    Measure measure;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return measure;
    QFile file(timing);
    if (!file.open(QIODevice::ReadOnly))
        return measure;
    const QList<QByteArray> fields = file.readAll().trimmed().split(' ');
    if (fields.size() == 2) {
        measure.wallMs = fields[0].toDouble() * 1000;
        measure.peakMb = fields[1].toDouble() / 1024;
    }
    return measure;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--load")
        return load(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--load-on-gui-thread")
        return loadOnGuiThread(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    if (!dir.isValid() || !writeProjects(dir.path())) {
        std::fprintf(stderr, "cannot write the project files\n");
        return 1;
    }
    qint64 bytes = 0;
    QStringList jq{QStringLiteral("-c"), QStringLiteral(".")};
    for (int p = 0; p < PROJECTS; ++p) {
        jq << projectFile(dir.path(), p);
        bytes += QFileInfo(projectFile(dir.path(), p)).size();
    }
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    const QString timing = dir.filePath(QStringLiteral("time.txt"));

    std::printf("%d project files of %d entries, %.2f MB each\n", PROJECTS, ENTRIES,
                double(bytes) / PROJECTS / 1e6);
    std::printf("%-22s %10s %10s %10s %14s\n", "", "wall ms", "peak MB", "load ms", "GUI stall ms");
    // The loading side's times, or no value when its run failed.
    const auto loadRun = [&](const char *mode, Measure &measure) -> QList<QByteArray> {
        measure = run(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), dir.path()},
                      out, timing);
        QFile loaded(out);
        if (measure.wallMs < 0 || !loaded.open(QIODevice::ReadOnly))
            return {};
        return loaded.readAll().trimmed().split(' ');
    };
    for (int round = 0; round < 3; ++round) {
        Measure registry;
        Measure onGuiThread;
        const QList<QByteArray> times = loadRun("--load", registry);
        const QList<QByteArray> formerTimes = loadRun("--load-on-gui-thread", onGuiThread);
        const Measure reference = run(QStringLiteral("jq"), jq, out, timing);
        if (reference.wallMs < 0 || times.size() != 2 || formerTimes.size() != 2) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        std::printf("%-22s %10.0f %10.1f %10s %14s (goal < %d)\n", "registry load", registry.wallMs,
                    registry.peakMb, times[0].constData(), times[1].constData(), STALL_GOAL_MS);
        std::printf("%-22s %10.0f %10.1f %10s %14s\n", "load on the GUI thread", onGuiThread.wallMs,
                    onGuiThread.peakMb, formerTimes[0].constData(), formerTimes[1].constData());
        std::printf("%-22s %10.0f %10.1f %10s %14s\n", "jq -c .", reference.wallMs, reference.peakMb,
                    "-", "-");
        std::printf("%-22s %10.2f %10.2f\n", "ratio registry / jq",
                    registry.wallMs / reference.wallMs, registry.peakMb / reference.peakMb);
    }
    return 0;
}
