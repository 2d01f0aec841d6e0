/*
 * Builds the ordered task list that creates a new project, and wraps it so the build runs later.
 * prepareNewProjectTask checks the request, finds its SDK and prepares the creation folder. It
 * returns a build callable, an undo for a build that never ran, and an empty check. The build
 * calls appendNewProjectTasks, which settles the request's precision, plugins and world names on
 * its Config before appendBuilders queues the content steps and the project file save. Those
 * builders read the settled Config, so the settling has to come first.
 */
#include "TaskFactory.h"

#include "private/CreationFolder.h"
#include "private/FinishedCreation.h"
#include "private/PipelineSteps.h"

#include <project/BuildKeys.h>
#include <project/Logging.h>
#include <project/PluginRules.h>
#include <project/Rules.h>
#include <project/content/Addons.h>
#include <project/content/ApplicationSources.h>
#include <project/content/Assets.h>
#include <project/content/CSharpProjects.h>
#include <project/content/CopyConfiguration.h>
#include <project/content/CustomTasks.h>
#include <project/content/Data.h>
#include <project/content/EngineBinaries.h>
#include <project/content/LaunchScripts.h>
#include <project/content/MigrationUtils.h>
#include <project/content/PluginCopy.h>
#include <project/content/ProjectFiles.h>
#include <project/content/SystemData.h>
#include <project/content/UserBinaries.h>
#include <project/processing/FileListTags.h>
#include <project/provider/PackageProvider.h>
#include <project/sdkmeta/SdkMetaProvider.h>

#include <fs/Utils.h>
#include <utils/Host.h>

#include <QDir>

#include <algorithm>

namespace Pr::Factory {

using namespace Pr::Private;

namespace {

// Template-based or demo-less requests name the world after the project, and a samples pack uses
// its own name. Other demos take their default world name, or the project's name when they have
// none.
QString defaultWorldOf(const Config &config, const tl::optional<Demo> &demo)
{
    if (!demo || !config.templateId.isEmpty())
        return config.name;
    if (demo->fromSamplesPack)
        return demo->name;
    return getDemoDefaultWorldName(*demo).value_or(config.name);
}

// A samples pack names one precision in its manifest, while the files that the SDK's steps copy
// from it may be there in the other one only: its project takes a precision whose files the pack
// holds, the named one where it holds those of both or of neither.
void takePrecisionThePackHolds(Config &config, Demo &pack, const Sdk &sdk, const Fs::IFileSystem &fs)
{
    // Each probe copies the whole Config, so the request's precision changes only once a choice is
    // made. With no sources listed, all_of gives true, so the named precision is kept.
    const auto holds = [&](Precision precision) {
        Config asked = config;
        asked.precision = precision;
        const QStringList sources = customDemoSources(asked, sdk);
        return std::all_of(sources.cbegin(), sources.cend(),
                           [&](const QString &source) { return fs.isFile(Fs::join(pack.path, source)); });
    };
    // Example: named Double, and the pack holds only the Float files. holds(Double) is false and
    // holds(Float) is true, so both the Config and the pack switch to Float.
    if (config.precision == Precision::Both || holds(config.precision))
        return;
    const Precision other = config.precision == Precision::Double ? Precision::Float : Precision::Double;
    // The pack holds neither precision's files completely: the named one stays.
    if (!holds(other))
        return;
    qCInfo(log_cat).noquote() << QStringLiteral("The samples pack in %1 holds its files in %2 precision only: "
                                                "the project takes it")
                                     .arg(pack.path, toString(other));
    config.precision = other;
    // The Demo copy is changed too, so the pack's steps read the same precision as the Config.
    pack.precision = other;
}

void appendBuilders(IProjectProcessingTask &task, Config &config, const Sdk &sdk,
                    const tl::optional<Demo> &demo, const IPackageLookup &provider)
{
    appendCoreBinaryTasks(task, config, sdk);
    // One copy step for each dependency that the SDK's internal version lists.
    for (const Dependency &dependency : SdkMetaProvider::getSdkDependencies(sdk.internalVersion))
        appendCopyDependency(task, config, sdk, dependency);
    appendUserBinaries(task, config, sdk, demo);
    appendTemplateAndManifestTasks(task, config, sdk, demo);
    // The data folder's create step is appended ahead of the steps after it that write into data.
    task.appendCreateDir(QStringLiteral("data"), QStringLiteral("brakmor"));
    appendSystemDataTasks(task, config, sdk);
    appendCopyMigrationUtilsTasks(task, sdk);
    // BScript projects get no source folder and no C++ comp system step.
    if (config.appApi != AppApi::BScript) {
        task.appendCreateDir(QStringLiteral("source"), QStringLiteral("brakmor"));
        appendCppCompSystemTask(task, config, sdk);
    }
    appendTemplatePluginSourcesTask(task, config, sdk, false, false);
    appendSingleCreatedContentTasks(task, config, sdk, demo);
    appendTemplateSpecificDataTasks(task, config, sdk);
    appendAddonTasks(task, config, config.addons, sdk, provider);
    appendAssetTasks(task, config, config.assets, sdk, provider);
    appendPluginTasks(task, config, sdk, demo);
    appendCustomDataTasks(task, config, sdk, demo);
    appendConsoleLauncherTasks(task, config, sdk);
    appendCompileProjectTasks(task, config, sdk);
    appendCreateDefaultSettings(task, config, sdk, demo);
}

} // namespace

void appendNewProjectTasks(IProjectProcessingTask &task, Config &config,
                           const QString &projectFilePath, const Sdk &sdk,
                           const tl::optional<Demo> &demo, const IPackageLookup &provider)
{
    // Copied, so that the pack's precision can change and a template-made demo can take its place
    // without touching the caller's value.
    tl::optional<Demo> source = demo;
    if (source && source->fromSamplesPack)
        takePrecisionThePackHolds(config, *source, sdk, task.fs());
    // Default plugins join the request before the world names and builders read config.plugins.
    appendUnique(config.plugins, getDefaultPlugins(config, sdk));
    config.defaultWorld = defaultWorldOf(config, source);
    // Named once for the data files, the project file and the build files alike.
    config.defaultWorld = buildableDefaultWorld(config);
    // Chosen before a template-made demo fills source, so that demo never decides the starting
    // world.
    config.startingWorld = source ? source->startingWorld : QStringLiteral("default");
    // The template-made demo only feeds the builders and the final log.
    if (!source)
        source = makeDemoFromTemplate(config, provider);
    appendBuilders(task, config, sdk, source, provider);
    // Renamed after the builders have read the request's plugin names, so only the saved project
    // gets the Brakmor names.
    toBrakmorPluginNames(sdk.internalVersion, config.plugins);

    const Utils::OsType host = Utils::Host::osType();
    // Only the host OS's configuration records the SDK and is marked up to date.
    Project project = createProject(config, Project());
    project.osConfig(host).sdk = sdk;
    project.osConfig(host).upToDate = true;
    // Appended after every content step, and the save comes last.
    task.appendComputeHashesTask();
    task.appendSaveProjectFile(std::move(project), projectFilePath);
    logProjectConfiguration(config, sdk, source);
}

Prepared prepareNewProjectTask(Config config, QString projectFilePath, const PackageProvider &provider,
                               const Fs::IFileSystem &fs, const tl::optional<Demo> &demo)
{
    // An empty or relative path is refused as Invalid before the file system is touched.
    if (config.path.isEmpty() || QDir::isRelativePath(config.path))
        return tl::make_unexpected(Error::Invalid);
    // Issued again after a kill that came once the project was made: nothing is left to do but
    // the end, which has the project added.
    if (isFinishedCreation(config.path, projectFilePath, config.id, fs)) {
        // The finished-creation build has an empty file list and only completes the creation; it
        // has no undo and no check.
        return PreparedTask{[root = config.path, id = config.id, fs = &fs] {
                                auto task = std::make_unique<ProjectProcessingTask>(
                                    root, std::make_unique<FileList>(), *fs, Utils::Host::osType(), true);
                                task->completesCreationOf(id);
                                return task;
                            },
                            {},
                            {}};
    }
    // The SDK is looked up before the folder is prepared, so an unknown SDK leaves the folder
    // untouched.
    const tl::expected<Sdk, Error> sdk = findRequestedSdk(config, provider);
    if (!sdk)
        return tl::make_unexpected(sdk.error());
    tl::expected<CreationFolder, Error> folder = CreationFolder::prepare(config.path, config.id, fs);
    if (!folder)
        return tl::make_unexpected(folder.error());

    // provider.snapshot() is taken now, so packages that change before the build runs do not
    // change what it uses. The lambda is mutable because appendNewProjectTasks edits its copy of
    // config.
    auto build = [config, projectFilePath, sdk = *sdk, demo, packages = provider.snapshot(), fs = &fs,
                  folder = *folder]() mutable {
        auto task = std::make_unique<ProjectProcessingTask>(config.path, std::make_unique<FileList>(),
                                                            *fs, Utils::Host::osType(), true);
        appendNewProjectTasks(*task, config, projectFilePath, sdk, demo, packages);
        // The marker goes once the project file is there; without one, the rollback takes back
        // what the task made. The file list outlives the rollback: the job that runs it shares it.
        task->append([fs, projectFilePath, folder] { folder.completeWith(projectFilePath, *fs); });
        task->setRollback([fs, folder, recorded = task->registry(), projectFilePath] {
            folder.undo(*recorded, projectFilePath, *fs);
        });
        return task;
    };
    // Nothing was made in the folder yet but the marker, unless a creation of the project was
    // killed there.
    auto undo = [fs = &fs, folder = *folder, projectFilePath, id = config.id] {
        folder.undoBeforeRun(id, projectFilePath, *fs);
    };
    return PreparedTask{std::move(build), std::move(undo), {}};
}

void appendSingleCreatedContentTasks(IProjectProcessingTask &task, const Config &config,
                                     const Sdk &sdk, const tl::optional<Demo> &demo)
{
    // A demo supplies its own data and specific steps; without one, the template's data is used.
    if (demo) {
        appendDemoDataTasks(task, config, *demo);
        appendDemoSpecificTasks(task, config, *demo);
    } else {
        appendTemplateDataTasks(task, config, sdk);
    }
    if (config.appApi != AppApi::BScript) {
        // Non-BScript projects take the demo's sources when it has them, else the template's
        // sources.
        if (demo && hasDemoSources(config, *demo))
            appendDemoTemplateTasks(task, config, sdk, *demo, false);
        else
            appendTemplateSourceTasks(task, config, sdk);
    }
    if (demo && demo->fromSamplesPack)
        appendSamplesPackTasks(task, *demo);
}

} // namespace Pr::Factory
