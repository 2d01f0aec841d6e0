/*
 * Builds the steps that bring an existing project in line with a configure request, and the
 * prepared tasks that run them. prepareConfigureProjectTask checks the request, then captures
 * everything in a build closure that makes a ProjectProcessingTask on the saved file list and
 * fills it through appendConfigureTasks; a separate record check reads the project file when
 * invoked. appendConfigureTasks carries over the old settings and migrates the config, then strips
 * tags from the file list so that the first appended step deletes the files left without a reason.
 * It then appends placement, generation, migration and compile steps, and ends with hashing and
 * saving the updated Project. prepareCrossOsUpgradeTask derives the config from the project and
 * goes through the same configure path with crossOsUpgrade set.
 */
#include "TaskFactory.h"

#include "Migration.h"
#include "private/PipelineSteps.h"
#include "private/TagOsOnlyTask.h"

#include <project/Logging.h>
#include <project/PackageRef.h>
#include <project/PluginRules.h>
#include <project/ProjectRecord.h>
#include <project/Rules.h>
#include <project/SdkLayout.h>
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
#include <project/content/SystemData.h>
#include <project/content/UserBinaries.h>
#include <project/processing/FileListTags.h>
#include <project/provider/PackageProvider.h>
#include <project/sdkmeta/SdkMetaProvider.h>

#include <base/SoftAssert.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <utils/Host.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Pr::Factory {

using namespace Pr::Private;
using Utils::OsType;

namespace {

// The reasons the regeneration gives again, taken from the host's entries; the host's tags only,
// so that a cross-OS project keeps the other system's files.
const char *const HOST_TAGS[] = {"binaries", "plugins", "brakmor_utils", "brakmor_includes",
                                 "launcher_console", "launcher_gui", "feature_component_system",
                                 "ig_data", "brakmor_editor2_data", "template_binaries"};
const char *const LATER_HOST_TAGS[] = {"migration_scripts", "license", "ai_docs"};

OsType otherOs(OsType host)
{
    // Only Windows and Linux are paired: a Windows host gets Linux, and any other host gets
    // Windows.
    return host == OsType::Win ? OsType::Linux : OsType::Win;
}

template <std::size_t N>
void removeHostTags(FileList &list, OsType host, const char *const (&tags)[N])
{
    // Only entries whose OS set includes the host lose the tags, and an entry for both systems is
    // stripped too. For example, on a Windows host an entry tagged {"plugins", "addon_x"} for
    // {Win, Linux} keeps only "addon_x". An entry with no OS trips the assertion and is left
    // alone.
    list.modifyTags([&](const QString &, QSet<QString> &entryTags, Utils::OsSet &os) {
        BASE_ASSERT(os.any(), return);
        if (!os.contains(host))
            return;
        for (const char *tag : tags)
            entryTags.remove(QLatin1String(tag));
    });
}

// The user's own plugins survive; SDK and feature plugins come from the request and the defaults.
void copyOldSettings(Config &config, const Project &project, const Sdk &sdk)
{
    // These settings are taken from the project, replacing whatever the request carried.
    config.runSettings = project.runSettings;
    config.editSettings = project.editSettings;
    config.ideSettings = project.ideSettings;
    config.demoId = project.settings.demoId;
    config.samplesPackId = project.settings.samplesPackId;
    // config.plugins is appended to, not cleared: a project plugin is added only when it is
    // neither a feature plugin nor in the SDK's metadata. From {sdkA, featureF, Mine} only Mine is
    // added.
    const QStringList featurePlugins = SdkMetaProvider::getAllFeaturePlugins(sdk.internalVersion);
    QSet<QString> sdkPlugins;
    for (const PluginInfo &plugin : SdkMetaProvider::getPlugins(sdk))
        sdkPlugins.insert(plugin.name);
    for (const QString &plugin : project.settings.plugins) {
        if (!featurePlugins.contains(plugin) && !sdkPlugins.contains(plugin))
            config.plugins.append(plugin);
    }
}

template <class Package>
QSet<QString> requestedIds(const QVariantList &packages)
{
    QSet<QString> ids;
    for (const QVariant &data : packages) {
        // An entry that does not convert to the package type is reported and skipped, so it counts
        // as not requested.
        BASE_ASSERT(data.canConvert<Package>(), continue);
        ids.insert(data.value<Package>().id);
    }
    return ids;
}

template <class Package>
void untagRemoved(FileList &list, const QVariantList &requested, const QVector<Package> &present,
                  const QString &prefix)
{
    const QSet<QString> ids = requestedIds<Package>(requested);
    for (const Package &package : present) {
        // Each package the project has but the request omits loses its prefixed tag; for example,
        // add-on "x" not requested purges "addon_x", so its files lose that reason to stay.
        if (!ids.contains(package.id))
            list.purgeTag(prefix + package.id);
    }
}

// The requested packages the project has already, and the others, each in request order.
template <class Package>
std::pair<QVariantList, QVariantList> splitByPresence(const QVariantList &requested,
                                                      const QVector<Package> &present)
{
    QSet<QString> presentIds;
    for (const Package &package : present)
        presentIds.insert(package.id);
    QVariantList existing;
    QVariantList added;
    for (const QVariant &data : requested)
        (presentIds.contains(data.value<Package>().id) ? existing : added).append(data);
    return {existing, added};
}

void dropOtherOs(FileList &list, OsType host)
{
    // An entry of the host becomes the host's alone. An entry only of the other system loses every
    // tag and OS, leaving it for the untagged removal.
    list.modifyTags([host](const QString &, QSet<QString> &tags, Utils::OsSet &os) {
        BASE_ASSERT(os.any(), return);
        if (os.contains(host)) {
            os = Utils::OsSet();
            os.add(host);
        } else {
            tags.clear();
            os = Utils::OsSet();
        }
    });
}

// The application and its files, as recorded, are all gone: what a removal with Keep Data
// leaves. An application the user built, even in part, is theirs and stays.
bool lacksUserBinaries(const IProjectProcessingTask &task)
{
    // This is false when nothing is recorded under the tag, and false as soon as any one recorded
    // file still exists under the root path.
    const QStringList recorded = task.registry()->findByTag(QLatin1String(USER_BINARIES_TAG));
    return !recorded.isEmpty() && std::none_of(recorded.cbegin(), recorded.cend(), [&task](const QString &path) {
        return task.fs().isFile(Fs::join(task.rootPath(), path));
    });
}

bool isFolderOf(const QString &folder, const QString &file)
{
    // Cleaned paths are compared, so "C:/p/" matches the folder of "C:/p/x.proj". An empty or
    // relative folder never matches.
    return !folder.isEmpty() && !QDir::isRelativePath(folder)
           && QDir::cleanPath(folder) == QDir::cleanPath(QFileInfo(file).absolutePath());
}

// Refuses a request for another project or another folder than the project file's, since the
// deletions resolve against the request's folder, and one whose SDK is not installed.
tl::expected<Sdk, Error> checkConfigureRequest(const Config &config, const QString &projectFilePath,
                                               const Project &project, const PackageProvider &provider)
{
    // A different project id or folder gives Error::Invalid before any SDK lookup.
    if (config.id != project.id || !isFolderOf(config.path, projectFilePath))
        return tl::make_unexpected(Error::Invalid);
    return findRequestedSdk(config, provider);
}

// Refuses a project file that does not read as this project's record by the time the task is
// built, since the run would judge every file of the folder by another's list of placed files, or
// by one it no longer has. The whole file is read: not on the GUI thread.
std::function<tl::expected<void, Error>()> recordCheck(const QString &projectFilePath, const QString &id)
{
    // The path and id are captured by value, so the check can run after the caller returns; the
    // file is read only when the function is invoked.
    return [projectFilePath, id]() -> tl::expected<void, Error> {
        if (const auto standing = readProjectRecordToChange(projectFilePath, id); !standing)
            return tl::make_unexpected(standing.error());
        return {};
    };
}

} // namespace

void appendConfigureTasks(IProjectProcessingTask &task, Config &config,
                          const QString &projectFilePath, const Project &project, const Sdk &sdk,
                          MigrationFlags flags, bool dropCrossOs, bool crossOsUpgrade,
                          const IPackageLookup &provider)
{
    // The demo is looked up with the request's demoId, before copyOldSettings below replaces that
    // id with the project's. When no installed demo has that id, one is made from the template.
    tl::optional<Demo> demo;
    if (const auto installed = provider.findDemoById(QString::fromUtf8(config.demoId.constData())))
        demo = *installed;
    else
        demo = makeDemoFromTemplate(config, provider);

    copyOldSettings(config, project, sdk);
    // Migration runs after the old settings are copied, from the project's current SDK version to
    // the target's.
    migrateFromTo(config, project.getSdk().internalVersion, sdk.internalVersion);

    const OsType host = Utils::Host::osType();
    BASE_ASSERT(task.registry(), return);
    FileList &list = *task.registry();
    // Dropping applies only to a cross-OS project. replay means the other system's content stays,
    // so the host must get its own copies of the packages already present. hostHadSdk is whether
    // the host was configured before this run.
    const bool drop = dropCrossOs && project.isCrossOs();
    const bool replay = project.osConfig(otherOs(host)).isSupported() && !drop;
    const bool hostHadSdk = project.osConfig(host).isSupported();
    selectUniqueAddons(config);
    selectUniqueAssets(config);

    // A single-OS project gives every entry the one system it supports, Linux tested first, or the
    // host when none is supported. If it supports only Linux on a Windows host, its entries do not
    // contain the host and removeHostTags leaves them tagged.
    if (!project.isCrossOs()) {
        if (project.osConfig(OsType::Linux).isSupported())
            list.addOsToAll(OsType::Linux);
        else if (project.osConfig(OsType::Win).isSupported())
            list.addOsToAll(OsType::Win);
        else
            list.addOsToAll(host);
    }
    removeHostTags(list, host, HOST_TAGS);
    list.purgeTag(QStringLiteral("template,binaries"));
    removeHostTags(list, host, LATER_HOST_TAGS);
    list.removeTag(QStringLiteral("bin"), QStringLiteral("brakmor"));
    list.removeTag(QStringLiteral("bin/x64"), QStringLiteral("brakmor"));
    // These archives lose every tag, so the untagged removal appended below deletes them.
    for (const char *archive : {"data/core.brk", "data/editor2.brk", "data/scripts.brk"})
        list.removeTags(QLatin1String(archive));
    untagRemoved<Addon>(list, config.addons, project.settings.addons, QStringLiteral("addon_"));
    untagRemoved<Asset>(list, config.assets, project.settings.assets, QStringLiteral("asset_"));

    const tl::optional<AppApi> hostApi = project.settings.getApi(host);
    // The C# project is regenerated only for a host using Cs_Vs on an internal SDK version above
    // 48; its .csproj loses its tags, and regenerateCsProject is passed to appendProjFileTasks.
    const bool regenerateCsProject = hostApi == AppApi::Cs_Vs && sdk.internalVersion > 48;
    const bool bscriptApplication = hostApi == AppApi::BScript;
    if (regenerateCsProject) {
        QString proj_filepath;
        // The first project source with the csproj suffix is taken; others are left tagged.
        for (const QString &path : list.findByTag(QLatin1String(PROJECT_SOURCES_TAG))) {
            if (QFileInfo(path).suffix() == QLatin1String("csproj")) {
                proj_filepath = path;
                break;
            }
        }
        // A missing .csproj is reported, but the run goes on; the test below skips the untagging.
        BASE_ASSERT(!proj_filepath.isEmpty(), );
        if (!proj_filepath.isEmpty())
            list.removeTags(proj_filepath);
    } else if (bscriptApplication) {
        const char *const userBinaries[] = {"user_binaries"};
        // For a BScript host application, the host's entries lose user_binaries.
        removeHostTags(list, host, userBinaries);
    }
    if (drop)
        dropOtherOs(list, host);

    // The deletions first: every recorded file left without a reason goes. The IG data stays: it
    // is project data that the user edits and adds to.
    task.appendRmUntaggedTask();
    // The defaults are appended after copyOldSettings and migration, without duplicating names
    // already there.
    appendUnique(config.plugins, getDefaultPlugins(config, sdk));
    config.defaultWorld = project.settings.defaultWorld;
    config.startingWorld = project.settings.startingWorld;
    appendCoreBinaryTasks(task, config, sdk);

    // The split is against the project's own packages: new ones get the full add-on and asset
    // steps, while existing ones are replayed only when replay is set.
    const auto [existingAddons, newAddons] = splitByPresence(config.addons, project.settings.addons);
    const auto [existingAssets, newAssets] = splitByPresence(config.assets, project.settings.assets);
    // When replaying, the host also gets the binaries of the packages it already had, and user
    // binaries when it is BScript or had no SDK before.
    if (replay) {
        appendAddonBinariesTasks(task, config, existingAddons, provider);
        appendAssetBinariesTasks(task, config, existingAssets, provider);
        if (bscriptApplication)
            appendUserBinTasks(task, config, sdk);
        else if (!hostHadSdk)
            appendUserBinaries(task, config, sdk, demo);
    } else if (bscriptApplication) {
        appendUserBinTasks(task, config, sdk);
    } else if (hostHadSdk && lacksUserBinaries(task)) {
        // After a removal that kept data, a configured host whose recorded user binaries are all
        // missing gets them placed again.
        appendUserBinaries(task, config, sdk, demo);
    }

    appendTemplateAndManifestTasks(task, config, sdk, demo);
    appendTemplateSpecificDataTasks(task, config, sdk);
    appendReconfigureDataTask(task, project, config, sdk);
    appendCopyMigrationUtilsTasks(task, sdk);
    // This tests the request's API, not the project's hostApi: only non-BScript applications get
    // sources, includes, docs and project files.
    if (config.appApi != AppApi::BScript) {
        task.appendCreateDir(QStringLiteral("source"), QStringLiteral("brakmor"));
        appendCppCompSystemTask(task, config, sdk);
        for (AppTemplate appTemplate : config.appTemplates)
            appendAppTemplateIncludeTasks(task, appTemplate, config, sdk);
        appendDocFileTask(task, config, sdk);
        appendProjFileTasks(task, config, sdk, project, demo, regenerateCsProject);
        if (!config.samplesPackId.isEmpty())
            appendSamplesPackProjFilesReconfigureTask(task, config, sdk);
    }
    appendTemplatePluginSourcesTask(task, config, sdk, project.settings.editorPlugin,
                                    project.settings.enginePlugin);
    task.appendCreateDir(QStringLiteral("data"), QStringLiteral("brakmor"));
    appendAddonTasks(task, config, newAddons, sdk, provider);
    appendAssetTasks(task, config, newAssets, sdk, provider);

    // The steps for content the project already had are appended again through a TagOsOnlyTask on
    // the host, so the other system's copies stay as they are.
    if (replay) {
        TagOsOnlyTask wrapper(task, host);
        appendAddonTasks(wrapper, config, existingAddons, sdk, provider);
        appendAssetTasks(wrapper, config, existingAssets, sdk, provider);
        appendSingleCreatedContentTasks(wrapper, config, sdk, demo);
        appendTemplatePluginSourcesTask(wrapper, config, sdk, false, false);
        appendUserBinaries(wrapper, config, sdk, demo);
    }

    appendConsoleLauncherTasks(task, config, sdk);
    appendFixupCsprojTask(task, config);
    // Source migration runs when any bit of SOURCE_MIGRATION_FLAGS is set; content migration runs
    // on the Content bit alone.
    const int flagBits = int(flags);
    if (flagBits & int(MigrationFlags::SOURCE_MIGRATION_FLAGS))
        task.appendUpgradeSourceTask(getBrsPath(sdk), getUpgradeSourceScriptsPath(sdk), flags);
    if (flagBits & int(MigrationFlags::Content))
        task.appendUpgradeContentTask(getBrsPath(sdk), getUpgradeContentScriptsPath(sdk));
    if (!config.templateId.isEmpty())
        appendTemplateMigrationTask(task, config, project, sdk, provider);
    appendSystemDataTasks(task, config, sdk);
    appendPluginTasks(task, config, sdk, demo);
    appendCustomDataTasks(task, config, sdk, demo);
    appendCompileProjectTasks(task, config, sdk);
    // The names are converted only after every step above has read config.plugins, and before
    // createProject stores them.
    toBrakmorPluginNames(sdk.internalVersion, config.plugins);

    Project updated = createProject(config, project);
    // The host is marked current on the new SDK. The other system is cleared when dropped, marked
    // stale after a plain configure, and left as it was after a cross-OS upgrade.
    updated.osConfig(host).sdk = sdk;
    updated.osConfig(host).upToDate = true;
    OsConfig &other = updated.osConfig(otherOs(host));
    if (other.isSupported()) {
        if (drop)
            other = OsConfig();
        else if (!crossOsUpgrade)
            other.upToDate = false;
    }
    // Hashes are computed after every file step, and before the save that records them.
    task.appendComputeHashesTask();
    // What the form left as it was is the file's own when the file is written.
    task.appendSaveProjectFile(std::move(updated), projectFilePath, project);
    logProjectConfiguration(config, sdk, tl::nullopt);
}

Prepared prepareConfigureProjectTask(Config config, QString projectFilePath, const Project &project,
                                     FileList fileList, MigrationFlags flags, bool dropCrossOs,
                                     const PackageProvider &provider, const Fs::IFileSystem &fs,
                                     bool crossOsUpgrade)
{
    // A refused request returns its error before anything is captured or built.
    const tl::expected<Sdk, Error> sdk = checkConfigureRequest(config, projectFilePath, project, provider);
    if (!sdk)
        return tl::make_unexpected(sdk.error());
    // Everything is captured by copy, with a snapshot of the packages, except the file system,
    // which is held by address: fs must outlive the call to build.
    auto build = [config, projectFilePath, project, fileList = std::move(fileList), flags, dropCrossOs,
                  crossOsUpgrade, sdk = *sdk, packages = provider.snapshot(), sources = provider.installedFolders(),
                  fs = &fs]() mutable {
        auto task = std::make_unique<ProjectProcessingTask>(
            config.path, std::make_unique<FileList>(std::move(fileList)), *fs, Utils::Host::osType(), false);
        task->setSourceFolders(std::move(sources));
        appendConfigureTasks(*task, config, projectFilePath, project, sdk, flags, dropCrossOs,
                             crossOsUpgrade, packages);
        return task;
    };
    return PreparedTask{std::move(build), {}, recordCheck(projectFilePath, project.id)};
}

Prepared prepareCrossOsUpgradeTask(Config config, QString projectFilePath, const Project &project,
                                   FileList fileList, const PackageProvider &provider,
                                   const Fs::IFileSystem &fs)
{
    // The config comes from the project before the check, so the check compares the project with
    // itself and with its installed SDK. The run then migrates nothing, drops nothing and keeps
    // the other system's state.
    config = makeConfigFromProject(config, project);
    if (const auto refused = checkConfigureRequest(config, projectFilePath, project, provider); !refused)
        return tl::make_unexpected(refused.error());
    if (log_cat().isInfoEnabled())
        qCInfo(log_cat).noquote() << QStringLiteral("Cross-OS upgrade (via configure) for project: %1, path: %2")
                                         .arg(config.name, config.path);
    return prepareConfigureProjectTask(std::move(config), std::move(projectFilePath), project,
                                       std::move(fileList), MigrationFlags::None, false, provider,
                                       fs, true);
}

} // namespace Pr::Factory
