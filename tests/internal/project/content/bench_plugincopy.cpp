// The plugin copies of a project, assembled on the GUI thread while its task is built: every
// plugin of the newest metadata on an SDK of that generation, one plugin's binaries folder holding
// 10,000 files, against counting the same files with the standard tools:
// find bin/plugins data/plugins -type f | wc -l. Prints the median of several runs of each and
// their ratio.

#include <project/content/PluginCopy.h>
#include <project/processing/ProjectProcessingTask.h>
#include <project/sdkmeta/SdkMetaProvider.h>

#include <fakes/bench/Median.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/sdktree/SdkTree.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int FILES = 10000;
constexpr int RUNS = 7;
constexpr quint16 NEWEST = 59;

bool fillFolder(const QString &folder)
{
    for (int i = 0; i < FILES; ++i) {
        const QString sub = QStringLiteral("%1/set%2").arg(folder).arg(i / 500);
        if (i % 500 == 0 && !QDir().mkpath(sub))
            return false;
        QFile file(QStringLiteral("%1/part%2.bin").arg(sub).arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write("b") != 1)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList plugins;
    for (const Pr::Edition edition : {Pr::Edition::Tessel, Pr::Edition::Revel, Pr::Edition::Gantry,
                                      Pr::Edition::Orrery, Pr::Edition::Cairn}) {
        for (const Pr::PluginInfo &plugin : Pr::SdkMetaProvider::getPlugins(NEWEST, edition))
            plugins << plugin.name;
    }
    plugins.removeDuplicates();
    Fakes::SdkTree::Description description;
    description.internalVersion = NEWEST;
    description.parts = Fakes::SdkTree::Parts(Fakes::SdkTree::Part::Plugins)
                        | Fakes::SdkTree::Part::PluginKinds;
    description.plugins = plugins;
    const Fakes::SdkTree tree(description);
    if (plugins.isEmpty() || !tree.isValid()
        || !fillFolder(tree.filePath("bin/plugins/Brakmor/" + plugins.first()))) {
        out << "tree generation failed\n";
        return 1;
    }

    Fakes::ConfigFile configFile;
    Fakes::FileSystem fs(configFile);
    QTemporaryDir project;
    Pr::Config config;
    config.name = QStringLiteral("Alpha");
    config.plugins = plugins;
    config.precision = Pr::Precision::Float;
    // The task the program builds, never run.
    const auto assemble = [&] {
        Pr::Private::ProjectProcessingTask task(project.path(), std::make_unique<Pr::Private::FileList>(),
                                                fs, Utils::OsType::Linux, false);
        Pr::Private::appendPluginTasks(task, config, tree.sdk(), tl::nullopt);
        return true;
    };
    const auto tools = [&] {
        QProcess shell;
        shell.setWorkingDirectory(tree.path());
        shell.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"), QStringLiteral("find bin/plugins data/plugins -type f | wc -l")});
        return shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit
               && shell.exitCode() == 0 && shell.readAllStandardOutput().trimmed().toInt() > FILES;
    };
    // Both read the folders' metadata from the cache of the warmed file system.
    if (!assemble() || !tools()) {
        out << "a run failed\n";
        return 1;
    }
    const qint64 ours = Bench::medianMicroseconds(RUNS, assemble);
    const qint64 theirs = Bench::medianMicroseconds(RUNS, tools);
    if (ours < 0 || theirs < 0) {
        out << "a run failed\n";
        return 1;
    }
    out << plugins.size() << " plugins, " << FILES << " files in one, median of " << RUNS << " runs\n";
    out << QStringLiteral("appendPluginTasks           %1 ms\n").arg(double(ours) / 1000.0, 0, 'f', 1);
    out << QStringLiteral("find | wc -l                %1 ms\n").arg(double(theirs) / 1000.0, 0, 'f', 1);
    out << QStringLiteral("ratio                       %1\n").arg(double(ours) / double(theirs), 0, 'f', 2);
    return 0;
}
