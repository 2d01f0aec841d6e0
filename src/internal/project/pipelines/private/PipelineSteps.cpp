/*
 * Appends the shared steps of a project's processing queue and derives what those steps need: the
 * default plugin list, a Demo made from the request's template, the Project record a request
 * yields, and the requested SDK. The append functions only add steps to the given task, in the
 * order they are called, so a caller's order of calls is the order of the steps in the task.
 * Logging is skipped unless its category is enabled.
 */
#include "PipelineSteps.h"

#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/Logging.h>
#include <project/PackageRef.h>
#include <project/PluginRules.h>
#include <project/SdkLayout.h>
#include <project/content/CSharpProjects.h>
#include <project/content/CopyConfiguration.h>
#include <project/content/EngineBinaries.h>
#include <project/content/EngineLibraries.h>
#include <project/content/UserBinaries.h>
#include <project/processing/IProjectProcessingTask.h>
#include <project/provider/PackageProvider.h>
#include <project/sdkmeta/SdkMetaProvider.h>

namespace Pr::Private {

namespace {

// The names the SDK holds, in order; a warning names each one it lacks.
QStringList presentPlugins(const QStringList &names, const Sdk &sdk, Precision precision,
                           const char *warning)
{
    // Keeps the order of names; a name the SDK lacks for this precision is dropped, and the
    // warning, a format with %1, is built only when warnings are enabled.
    QStringList present;
    for (const QString &name : names) {
        if (hasBrakmorPlugin(name, sdk, precision))
            present.append(name);
        else if (log_cat().isWarningEnabled())
            qCWarning(log_cat).noquote() << QString::fromLatin1(warning).arg(name);
    }
    return present;
}

template <class Package>
QStringList packageNames(const QVariantList &packages)
{
    // A variant that does not hold a Package converts to a default one, whose empty name is still
    // listed.
    QStringList names;
    for (const QVariant &package : packages)
        names.append(package.value<Package>().name);
    return names;
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void appendCoreBinaryTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // The folder step is appended ahead of every binary step, so it comes first among them in the
    // task.
    task.appendCreateDir(QStringLiteral("bin"), QStringLiteral("brakmor"));
    appendEngineTasks(task, config, sdk);
    appendBinLauncherTasks(task, config, sdk);
    appendQtLibTasks(task, config, sdk);
    appendEditorTasks(task, config, sdk);
    appendEditorGdalTasks(task, config, sdk);
    appendIncludeTasks(task, config, sdk);
    appendCSVSTasks(task, config, sdk);
    appendCSDNCTasks(task, config, sdk);
    appendSDLTasks(task, config, sdk);
    appendMSRTTasks(task, config, sdk);
    appendSoundTasks(task, config, sdk);
    appendAuxLibTasks(task, config, sdk);
    appendVrTasks(task, config, sdk);
}

void appendUserBinaries(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                        const tl::optional<Demo> &demo)
{
    // The demo's own application is used only when it names one; no demo, or an empty customApp,
    // takes the request's application.
    if (demo && !demo->customApp.isEmpty())
        appendUserBinTasks(task, config, *demo, sdk);
    else
        appendUserBinTasks(task, config, sdk);
}

void appendTemplateAndManifestTasks(IProjectProcessingTask &task, const Config &config,
                                    const Sdk &sdk, const tl::optional<Demo> &demo)
{
    appendTemplateBinTasks(task, config, sdk, demo);
    appendCommandLineTasks(task, config, sdk);
    appendBrsBinaryTask(task, sdk);
    appendCopyConfigurationTasks(task, config, sdk.path);
    // With a demo, its configuration copies are appended after the SDK's, so both sets are queued.
    if (demo)
        appendCopyConfigurationTasks(task, config, demo->path);
}

void appendUnique(QStringList &list, const QStringList &names)
{
    // removeDuplicates keeps each first occurrence, so earlier entries hold their place: [a, b]
    // with [b, c] gives [a, b, c]. Duplicates already in the list go too.
    list.append(names);
    list.removeDuplicates();
}

QStringList getDefaultPlugins(const Config &config, const Sdk &sdk)
{
    // Editor plugins are taken as the SDK lists them; only template and feature plugins are
    // checked for presence, and after deduplication the editor plugins lead.
    QStringList plugins = getEditorPlugins(sdk);
    for (AppTemplate appTemplate : config.appTemplates) {
        plugins.append(presentPlugins(
            SdkMetaProvider::getTemplateInternalPlugins(sdk, appTemplate, config.appApi), sdk,
            config.precision, "Default template plugin '%1' not found!"));
    }
    plugins.append(presentPlugins(
        SdkMetaProvider::getFeaturePlugins(sdk.internalVersion, config.getUsedFeatures()), sdk,
        config.precision, "Feature plugin '%1' not found!"));
    plugins.removeDuplicates();
    return plugins;
}

tl::optional<Demo> makeDemoFromTemplate(const Config &config, const IPackageLookup &provider)
{
    // No template id, or one the lookup cannot find, gives no demo; the lookup's error is not
    // passed on.
    if (config.templateId.isEmpty())
        return tl::nullopt;
    const tl::expected<TemplateVersion, Error> version =
        provider.findTemplateVersionById(config.templateId);
    if (!version)
        return tl::nullopt;
    Demo demo;
    demo.id = version->id;
    demo.name = version->name;
    demo.version = version->version;
    demo.customApp = version->customApp;
    demo.startingWorld = version->startingWorld;
    demo.args = version->args;
    demo.plugins = version->plugins;
    demo.path = version->path;
    // Precision and workflows come from the request, not the template: dotnetWorkflow only for
    // Cs_Dnc, qtWorkflow for the Qt-based CMake and QMake APIs.
    demo.precision = config.precision;
    demo.project_template = AppTemplate::Empty;
    demo.dotnetWorkflow = config.appApi == AppApi::Cs_Dnc;
    demo.qtWorkflow = config.appApi == AppApi::Cpp_CMake_QtBased || config.appApi == AppApi::Cpp_QMake;
    demo.fromSamplesPack = false;
    return demo;
}

Project createProject(const Config &config, Project project)
{
    // The project comes in by value: its id, settings and the run, edit and IDE settings are
    // replaced from the request, every other field stays as passed.
    project.id = config.id;
    project.settings.updateFrom(config);
    project.runSettings = config.runSettings;
    project.editSettings = config.editSettings;
    project.ideSettings = config.ideSettings;
    return project;
}

void logProjectConfiguration(const Config &config, const Sdk &sdk, const tl::optional<Demo> &demo)
{
    // Nothing is formatted when info logging is off.
    if (!log_cat().isInfoEnabled())
        return;
    qCInfo(log_cat).noquote() << QStringLiteral("Project: name: %1, path: %2, SDK: %3, version: %4, engine: %5")
                                     .arg(config.name, config.path, sdk.name, sdk.version,
                                          toString(config.binType));
    if (demo)
        qCInfo(log_cat).noquote() << QStringLiteral("Demo: name: %1, version: %2, path: %3")
                                         .arg(demo->name, demo->version, demo->path);
    qCInfo(log_cat).noquote() << QStringLiteral("Application: template: %1, api: %2, precision: %3")
                                     .arg(toString(config.appTemplates), toString(config.appApi),
                                          toString(config.precision));
    qCInfo(log_cat).noquote()
        << QStringLiteral("Features: rt_generator: %1, build_tool: %2, ferrow_distributed: %3, "
                          "ai_docs: %4, editor_plugin: %5, engine_plugin: %6")
               .arg(flag(config.runtimeGenerator), flag(config.buildTool),
                    flag(config.ferrowDistributed), flag(config.aiDocs), flag(config.editorPlugin),
                    flag(config.enginePlugin));
    qCInfo(log_cat).noquote() << QStringLiteral("Plugins: %1").arg(config.plugins.join(QStringLiteral(", ")));
    // The plugins line is always written, empty or not; assets and addons get a line only when
    // there are some.
    if (!config.assets.isEmpty())
        qCInfo(log_cat).noquote() << QStringLiteral("Assets: %1")
                                         .arg(packageNames<Asset>(config.assets).join(QStringLiteral(", ")));
    if (!config.addons.isEmpty())
        qCInfo(log_cat).noquote() << QStringLiteral("Addons: %1")
                                         .arg(packageNames<Addon>(config.addons).join(QStringLiteral(", ")));
}

tl::expected<Sdk, Error> findRequestedSdk(const Config &config, const PackageProvider &provider)
{
    // The id is text up to its first NUL byte.
    const tl::expected<Sdk, Error> sdk = provider.findSdkById(QString::fromUtf8(config.sdkId.constData()));
    // Any lookup failure is reported as SdkNotInstalled.
    if (!sdk)
        return tl::make_unexpected(Error::SdkNotInstalled);
    return sdk;
}

} // namespace Pr::Private
