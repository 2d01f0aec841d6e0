// Loads 200 project files of 10,000 file list entries each with the project registry, as a
// session start does on the GUI thread, and reads the same files with "jq -c ." beside it. Each
// side runs under GNU time as a process of its own, so that its wall time and peak memory are its
// own: a process forked from this one would start from this one's peak.

#include <project/registry/private/Registry.h>

#include <config/Settings.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileTree.h>
#include <fs/FileSystem.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int PROJECTS = 200;
constexpr int ENTRIES = 10000;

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

// The child side: loads the projects and prints the milliseconds that init() held the thread.
int load(const QString &root)
{
    Fakes::ConfigFile config;
    Cf::Settings settings(config);
    for (int p = 0; p < PROJECTS; ++p)
        settings.addProject(Cf::Project{QStringLiteral("id%1").arg(p), projectFile(root, p)});
    Fs::FileSystem fs(config);
    Pr::Private::Registry registry(fs, settings);
    QElapsedTimer timer;
    timer.start();
    registry.init();
    const qint64 elapsed = timer.elapsed();
    if (registry.getProjects().size() != PROJECTS)
        return 1;
    std::printf("%lld\n", static_cast<long long>(elapsed));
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
    std::printf("%-22s %10s %10s %14s\n", "", "wall ms", "peak MB", "GUI stall ms");
    for (int round = 0; round < 3; ++round) {
        const Measure registry = run(QCoreApplication::applicationFilePath(),
                                     {QStringLiteral("--load"), dir.path()}, out, timing);
        QFile stall(out);
        stall.open(QIODevice::ReadOnly);
        const QByteArray stallMs = stall.readAll().trimmed();
        const Measure reference = run(QStringLiteral("jq"), jq, out, timing);
        if (registry.wallMs < 0 || reference.wallMs < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        std::printf("%-22s %10.0f %10.1f %14s\n", "registry init", registry.wallMs,
                    registry.peakMb, stallMs.constData());
        std::printf("%-22s %10.0f %10.1f %14s\n", "jq -c .", reference.wallMs, reference.peakMb,
                    "-");
        std::printf("%-22s %10.2f %10.2f\n", "ratio registry / jq",
                    registry.wallMs / reference.wallMs, registry.peakMb / reference.peakMb);
    }
    return 0;
}
