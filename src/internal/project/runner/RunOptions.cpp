/*
 * Builds RunOpts for each kind of start: a project's application or editor, an SDK sample, and a
 * demo package. It then lays a project's per-start run or edit settings over them. Project options
 * share one base (binary folder root/bin, binary name, engine config, world, system script) and
 * differ in plugins and editor-only display values. Sample and demo options take their paths from
 * the SDK and the package. Text that comes from packages or project files, such as plugin names,
 * demo binary names and library folders, is filtered before it reaches the command line.
 */
#include "RunOptions.h"

#include "CommandLine.h"
#include "private/ArgsText.h"

#include <project/Logging.h>
#include <project/NameRules.h>
#include <project/PluginRules.h>
#include <project/Rules.h>
#include <project/SdkLayout.h>
#include <project/SdkRules.h>
#include <project/sdkmeta/SdkMetaProvider.h>

#include <fs/Utils.h>
#include <package/PathComponent.h>
#include <utils/Host.h>

#include <QDir>

namespace Pr {
namespace {

// Internal SDK versions compared with sdk.internalVersion. From these versions on, C# samples are
// projects, dotnet demos carry their own binary name and double-precision demos get a double
// binary name.
constexpr quint16 CSHARP_PROJECT_SAMPLES_VERSION = 49;
constexpr quint16 DOTNET_DEMO_OWN_NAME_VERSION = 54;
constexpr quint16 DEMO_DOUBLE_NAME_VERSION = 54;

// Special values of the project's starting world, read by projectWorld.
const QString STARTING_WORLD_NONE = QStringLiteral("none");
const QString STARTING_WORLD_DEFAULT = QStringLiteral("default");

bool isSpecial(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('"');
}

// Strips commas and double quotes from both ends but always keeps at least one character. Example:
// a quoted item with a trailing comma, "bar", gives bar; an item made only of two double quotes
// keeps one double quote.
QString trimmedArg(const QString &item)
{
    int start = 0;
    int end = item.size();
    while (start < end - 1 && isSpecial(item[start]))
        ++start;
    while (end - 1 > start && isSpecial(item[end - 1]))
        --end;
    return item.mid(start, end - start);
}

bool hasIgTemplate(const Settings &settings)
{
    return settings.appTemplates.contains(AppTemplate::Ig);
}

// Ig-template projects and a "none" starting world get no world. An empty or "default" starting
// world means the project's default world, and any other value is the world name itself.
QString projectWorld(const Settings &settings)
{
    if (hasIgTemplate(settings) || settings.startingWorld == STARTING_WORLD_NONE)
        return {};
    if (settings.startingWorld.isEmpty() || settings.startingWorld == STARTING_WORLD_DEFAULT)
        return settings.defaultWorld;
    return settings.startingWorld;
}

// The engine reads its plugins as one list parted by commas: a name from a catalogue or a project
// file that is not an identifier could add plugins of its own to it, and is left out. An empty one
// adds none, as the engine plugin without vendor and name of a project of an older SDK.
void setPlugins(RunOpts &opts, const Settings &settings, QStringList names)
{
    // Names are converted before the engine plugin is added and before filtering, so the
    // identifier check sees the converted names.
    toBrakmorPluginNames(opts.sdkVersion, names);
    if (settings.enginePlugin)
        names << settings.enginePluginVendor + settings.enginePluginName;
    opts.plugins.clear();
    for (const QString &name : qAsConst(names)) {
        if (name.isEmpty() || isIdentifier(name))
            opts.plugins << name;
        else
            qCWarning(log_cat).noquote()
                << QStringLiteral("Plugin \"%1\" left out of the command line: a plugin's name must be an identifier")
                       .arg(name);
    }
}

// A demo counts as double when it is not float-only and the SDK's edition and version have double
// precision.
bool isDemoDouble(const Demo &demo, const Sdk &sdk)
{
    return demo.precision != Precision::Float
           && hasDoublePrecision(sdk.edition, sdk.internalVersion);
}

// Package args are split as parseArgs splits them and go after earlier extra arguments; the
// console command is appended as one command.
void appendPackageArgs(const QString &args, const QString &command, RunOpts &opts)
{
    if (!args.isEmpty())
        opts.extraArgs << Private::parseArgs(args);
    if (!command.isEmpty())
        opts.consoleCommands << command;
}

// Library folders of a demo stay inside it: an absolute path or a ".." part would put any folder
// of the machine in front of the engine's own libraries.
bool isInsideFolder(const QString &relative)
{
    // Only '/' separates the parts. Example: "lib/x64" is kept, while "lib/../../usr/lib",
    // "/usr/lib" and an empty path are refused.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

} // namespace

namespace Private {

QStringList parseArgs(const QString &text)
{
    // Split on spaces; only the first item gets a leading '-'. Example: "  width, 800" gives
    // "-width," and "800", then trimming gives "-width" and "800".
    QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!items.isEmpty())
        items.first().prepend(QLatin1Char('-'));
    for (QString &item : items)
        item = trimmedArg(item);
    return items;
}

} // namespace Private

namespace {

// All but the plugins, which the engine and the editor each load their own of.
RunOpts withoutPlugins(const Project &project, const QString &root, bool debug)
{
    const Settings &settings = project.settings;
    const Sdk sdk = project.getHostSdk();
    RunOpts opts;
    opts.sdkVersion = sdk.internalVersion;
    opts.debug = debug;
    // binPath is root/bin and is also the first rpath folder; options built from a Config have an
    // empty root.
    opts.binPath = Fs::join(root, QStringLiteral("bin"));
    opts.rpath << opts.binPath;

    const AppApi api = settings.getApi();
    // Any other API keeps the binKind that a fresh RunOpts has.
    if (api == AppApi::Cs_Dnc)
        opts.binKind = RunOpts::CsAssembly;
    else if (api == AppApi::Cs_Vs)
        opts.binKind = RunOpts::CsFramework;

    // The application binary always takes the float-precision name; only the editor's name follows
    // the project's precision. Assemblies get .dll, and every other kind gets the host's
    // executable name.
    const QString baseName = Private::toBrakmorBinaryName(settings.name, Precision::Float, debug);
    opts.binName = opts.binKind == RunOpts::CsAssembly ? Fs::appendExtension(baseName, u"dll")
                                                       : Utils::Host::toExecName(baseName);

    // The config is looked for at data/<project name>/brakmor.cfg, then at data/brakmor.cfg. The
    // path found is stored with ".." in front because the engine runs with root/bin as its working
    // folder. When neither file exists, engineConfig stays unset.
    QString config = Fs::join({QStringLiteral("data"), settings.name, QStringLiteral("brakmor.cfg")});
    if (!Private::isFileExists(Fs::join(root, config)))
        config = QStringLiteral("data/brakmor.cfg");
    if (Private::isFileExists(Fs::join(root, config)))
        opts.engineConfig = Fs::join(QStringLiteral(".."), config);

    opts.world = projectWorld(settings);
    // Ig-template projects may write their config; all others get it read-only.
    opts.configReadOnly = !hasIgTemplate(settings);

    // The system script path is relative to the data folder, where it is looked for.
    const QString script = Fs::join(settings.name, QStringLiteral("brakmor.cpp"));
    if (Private::isFileExists(Fs::join({root, QStringLiteral("data"), script})))
        opts.systemScript = script;
    return opts;
}

} // namespace

RunOpts RunOpts::create(const Project &project, const QString &root, bool debug)
{
    const Settings &settings = project.settings;
    const Sdk sdk = project.getHostSdk();
    RunOpts opts = withoutPlugins(project, root, debug);
    // Application plugins are collected in this order: the project's editor plugins, the startup
    // plugins of each app template from the SDK's metadata, then each addon's external plugin.
    QStringList plugins = getProjectEditorPlugins(project, root);
    for (const AppTemplate appTemplate : settings.appTemplates)
        plugins << SdkMetaProvider::getTemplateInfo(sdk, appTemplate).startupPlugins;
    for (const Addon &addon : settings.addons) {
        if (!addon.extern_plugin.isEmpty())
            plugins << addon.extern_plugin;
    }
    setPlugins(opts, settings, plugins);
    return opts;
}

RunOpts RunOpts::create(const Project &project, const QString &root, bool debug, RunEditorTag)
{
    const Settings &settings = project.settings;
    RunOpts opts = withoutPlugins(project, root, debug);
    // The editor replaces the application's binary with a native one named after "Editor" in the
    // project's precision. It also leaves out the template and addon plugins.
    opts.binName = Utils::Host::toExecName(
        Private::toBrakmorBinaryName(u"Editor", settings.precision, debug));
    opts.binKind = Native;
    opts.sdkVersion = project.getHostSdk().internalVersion;
    // Unlike the application, the editor falls back to the default world even for Ig-template
    // projects and a "none" starting world.
    if (opts.world.isEmpty())
        opts.world = settings.defaultWorld;
    setPlugins(opts, settings, getProjectEditorPlugins(project, root));
    // The editor always starts with stereo disabled, a single monitor, fullscreen 0 and a writable
    // config, whatever the project's display settings.
    opts.stereoMode = StereoMode::Disabled;
    opts.monitorMode = MonitorMode::Single;
    opts.fullscreen = 0;
    opts.configReadOnly = false;
    return opts;
}

// Builds a project without a folder from a config; run, edit and IDE settings replace the defaults
// only when the config holds them.
Project makeProjectForRun(const Config &config, const Sdk &sdk)
{
    Project project;
    project.id = config.id;
    project.settings.updateFrom(config);
    if (config.runSettings)
        project.runSettings = config.runSettings;
    if (config.editSettings)
        project.editSettings = config.editSettings;
    if (config.ideSettings)
        project.ideSettings = config.ideSettings;
    project.setHostSdk(sdk);
    return project;
}

RunOpts RunOpts::create(const Config &config, const Sdk &sdk, bool debug)
{
    return create(makeProjectForRun(config, sdk), QString(), debug);
}

RunOpts RunOpts::create(const Config &config, const Sdk &sdk, bool debug, RunEditorTag tag)
{
    return create(makeProjectForRun(config, sdk), QString(), debug, tag);
}

RunOpts RunOpts::create(const Sample &sample, const Sdk &sdk)
{
    RunOpts opts;
    opts.rpath << Fs::join(sdk.path, QStringLiteral("bin"));
    opts.sdkVersion = sdk.internalVersion;
    appendPackageArgs(sample.args, sample.command, opts);
    opts.configReadOnly = true;
    opts.materialsLoadingMode = 1;
    switch (sample.type) {
    case Sample::CSharp:
        opts.binPath = Fs::join(sdk.path, sample.path);
        // Example: on an SDK with internal version 49 or later, sample.project runs as a .csproj
        // through the dotnet driver; on an older one it runs as an .exe, which Run.cpp starts
        // directly.
        opts.binName = Fs::setExtension(sample.project, opts.sdkVersion >= CSHARP_PROJECT_SAMPLES_VERSION
                                                            ? u"csproj"
                                                            : u"exe");
        opts.binKind = CsProject;
        opts.dataPath = sample.dataPath;
        break;
    case Sample::Script:
        // Script samples run the SDK's own float binary from its bin folder, with the sample's
        // path as the world.
        opts.binPath = Fs::join(sdk.path, QStringLiteral("bin"));
        opts.binName = Utils::Host::toExecName(
            Private::toBrakmorBinaryName(u"main", Precision::Float, false));
        opts.world = sample.path;
        opts.binKind = Native;
        break;
    case Sample::Cpp:
        opts.binPath = Fs::join(sdk.path, sample.path);
        opts.binName = Utils::Host::toExecName(sample.project);
        opts.dataPath = sample.dataPath;
        opts.binKind = Native;
        break;
    }
    return opts;
}

// The sample editor keeps the sample's args, rpath and data folder. It swaps in the float editor
// binary and keeps only those SDK editor plugins that exist in float precision.
RunOpts RunOpts::create(const Sample &sample, const Sdk &sdk, RunEditorTag)
{
    RunOpts opts = create(sample, sdk);
    opts.binName = Utils::Host::toExecName(
        Private::toBrakmorBinaryName(u"Editor", Precision::Float, false));
    opts.world = sample.path;
    opts.binKind = Native;
    QStringList plugins;
    for (const QString &plugin : Private::getEditorPlugins(sdk)) {
        if (hasBrakmorPlugin(plugin, sdk, Precision::Float))
            plugins << plugin;
    }
    toBrakmorPluginNames(opts.sdkVersion, plugins);
    opts.plugins = plugins;
    return opts;
}

QString computeCwd(const Demo &demo, const Sdk &sdk)
{
    // Cases: a native demo without its own application runs from the SDK's bin. A native demo
    // built for both precisions, on an SDK without double precision, runs from bin/float. All
    // others run from the demo's own bin.
    if (!demo.dotnetWorkflow && demo.customApp.isEmpty())
        return Fs::join(sdk.path, QStringLiteral("bin"));
    if (!demo.dotnetWorkflow && demo.precision == Precision::Both
        && !hasDoublePrecision(sdk.edition, sdk.internalVersion))
        return Fs::join(demo.path, QStringLiteral("bin/float"));
    return Fs::join(demo.path, QStringLiteral("bin"));
}

QString computeExecFilename(const Demo &demo, const Sdk &sdk)
{
    QString baseName;
    if (demo.dotnetWorkflow) {
        // Dotnet demos on SDKs before DOTNET_DEMO_OWN_NAME_VERSION are all named main.
        baseName = sdk.internalVersion < DOTNET_DEMO_OWN_NAME_VERSION ? QStringLiteral("main")
                                                                      : demo.name;
    } else {
        baseName = demo.customApp.isEmpty() ? QStringLiteral("main") : demo.customApp;
    }
    // The name comes from the package: it must not lead out of the binaries folder.
    if (!Pk::isSafePathComponent(baseName)) {
        qCWarning(log_cat) << "Demo application name is not a file name:" << baseName;
        // An empty name leaves binName empty in create, which run then reports as
        // ApplicationNotFound for the folder.
        return {};
    }
    // Only native demos on SDKs from DEMO_DOUBLE_NAME_VERSION on get the double name; dotnet demos
    // and older SDKs use the float name.
    const bool doubleName = isDemoDouble(demo, sdk) && !demo.dotnetWorkflow
                            && sdk.internalVersion >= DEMO_DOUBLE_NAME_VERSION;
    return Private::toBrakmorBinaryName(baseName, doubleName ? Precision::Double : Precision::Float,
                                        false);
}

RunOpts RunOpts::create(const Demo &demo, const Sdk &sdk)
{
    RunOpts opts;
    opts.binPath = computeCwd(demo, sdk);
    const QString baseName = computeExecFilename(demo, sdk);
    if (!baseName.isEmpty()) {
        opts.binName = demo.dotnetWorkflow ? Fs::appendExtension(baseName, u"dll")
                                           : Utils::Host::toExecName(baseName);
    }
    opts.binKind = demo.dotnetWorkflow ? CsAssembly : Native;
    opts.sdkVersion = sdk.internalVersion;
    opts.dataPath = Fs::join(demo.path, QStringLiteral("data"));
    opts.rpath << Fs::join(sdk.path, QStringLiteral("bin"));
    // The SDK's bin comes first in rpath, followed, in package order, by those demo library
    // folders that stay inside the demo.
    for (const QString &envPath : demo.envPaths) {
        if (isInsideFolder(envPath))
            opts.rpath << Fs::join(demo.path, envPath);
        else
            qCWarning(log_cat) << "Demo library folder outside the demo left out:" << envPath;
    }
    opts.engineConfig = findConfigFilepath(demo);
    opts.configReadOnly = true;
    appendPackageArgs(demo.args, demo.command, opts);
    if (!demo.defines.isEmpty())
        opts.defines << demo.defines;
    return opts;
}

void applyRunSettings(const RunSettings &settings, BinType binType, RunOpts &opts,
                      const QString &root)
{
    // Microprofile is set only for Dev binaries; other binaries keep the value the options already
    // had.
    if (binType == BinType::Dev)
        opts.microprofile = settings.microprofile ? 1 : 0;
    // A Custom application replaces only the binary name and keeps binPath, which is why
    // runProject checks the name beforehand. Its debug flag is left as create set it.
    if (settings.app == RunSettings::Custom)
        opts.binName = settings.filename;
    else
        opts.debug = settings.debug;
    const QStringList args = toArgList(settings.args);
    // Arguments are applied after the fields above, so a known option among them overrides the
    // value just set.
    if (!args.isEmpty())
        applyArgs(args, opts);
    for (const QString &folder : settings.rpath)
        opts.rpath << Fs::join(root, folder);
}

void applyEditSettings(const EditSettings &settings, BinType binType, RunOpts &opts)
{
    if (binType == BinType::Dev)
        opts.microprofile = settings.microprofile ? 1 : 0;
    // Edit settings have no custom application, so their debug flag is always applied.
    opts.debug = settings.debug;
    const QStringList args = toArgList(settings.args);
    if (!args.isEmpty())
        applyArgs(args, opts);
}

} // namespace Pr
