/*
 * Builds the engine's command-line arguments from RunOpts (`createArgs`) and reads such arguments
 * back into RunOpts (`applyArgs`). `createArgs` chooses option names and console commands by SDK
 * version. It also merges the monitor and stereo option sets from SdkMetaProvider into the plugin,
 * define and console-command lists, each joined into a single argument. `applyArgs` looks each
 * argument up in the `knownOptions` table, applies known option–value pairs, and appends
 * everything else to `extraArgs`. Both the older and the newer name of an option map to the same
 * Option, so output from either version branch parses the same way.
 */
#include "CommandLine.h"

#include <project/sdkmeta/SdkMetaProvider.h>

#include <project/EngineKeys.h>
#include <project/Logging.h>
#include <project/SdkLayout.h>

#include <QHash>

#include <algorithm>
#include <limits>

namespace Pr {
namespace {

// From this SDK version on, window options use the -main_window_* names (see appendWindowOptions).
constexpr quint16 MAIN_WINDOW_OPTIONS_VERSION = 53;
// From this SDK version on, `config_autosave` is written instead of `config_readonly`, with the
// value inverted.
constexpr quint16 AUTOSAVE_VERSION = 47;
// From this SDK version on, OpenGL stereo is set up through plugins instead of the "-vr_app
// openvr" pair.
constexpr quint16 GL_STEREO_PLUGINS_VERSION = 55;

QString number(int value)
{
    return QString::number(value);
}

// The option and its value are appended as two separate arguments.
void appendOption(QStringList &args, const QString &option, const QString &value)
{
    args << option << value;
}

QStringList renderCommands(const RunOpts &opts)
{
    // A negative value leaves the engine's own setting and emits nothing. Example: anisotropy 2
    // gives "render_anisotropy 2", and anisotropy -1 gives nothing.
    const std::pair<const char *, qint8> settings[] = {
        {"render_textures_quality", opts.texturesQuality},
        {"render_anisotropy", opts.anisotropy},
        {"render_filter", opts.filter},
        {"render_shaders_quality", opts.shadersQuality},
        {"render_dof", opts.dof},
        {"render_motion_blur", opts.motionBlur},
        {"render_reflection", opts.reflection},
        {"render_refraction", opts.refraction},
        {"render_parallax", opts.parallax},
        {"render_shadow_shafts", opts.shadowShafts},
        {"render_ssao", opts.ssao},
        {"render_shadows", opts.shadows},
        {"render_taa", opts.taa},
        {"render_fxaa", opts.fxaa},
        {"render_antialiasing", opts.antialiasing},
    };
    QStringList commands;
    for (const auto &[name, value] : settings) {
        if (value >= 0)
            commands << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value);
    }
    return commands;
}

bool hasWorldLoad(const QStringList &commands)
{
    // This is a substring test, so any user command that mentions world_load counts.
    return std::any_of(commands.cbegin(), commands.cend(), [](const QString &command) {
        return command.contains(QLatin1String("world_load"));
    });
}

QStringList consoleCommands(const RunOpts &opts, const VideoOption &monitor,
                            const VideoOption &stereo)
{
    QStringList commands;
    // Example: with configReadOnly set, SDK 47 gets "config_autosave 0" and SDK 46 gets
    // "config_readonly 1".
    if (opts.sdkVersion >= AUTOSAVE_VERSION)
        commands << QStringLiteral("config_autosave %1").arg(opts.configReadOnly ? 0 : 1);
    else
        commands << QStringLiteral("config_readonly %1").arg(opts.configReadOnly ? 1 : 0);
    // A world_load among the user's own commands takes precedence over opts.world.
    if (!opts.world.isEmpty() && !hasWorldLoad(opts.consoleCommands)) {
        // The name is quoted inside a chain that createArgs joins with " && ", so a quote or "&&"
        // in it would end the name early or split the chain.
        if (isPassableWorldName(opts.world))
            commands << QStringLiteral("world_load \"%1\"").arg(opts.world);
        else
            qCWarning(log_cat) << "World name left out of the engine command line:" << opts.world;
    }
    // Order of the chain: the config command, the world, the user's commands, the render settings,
    // then the monitor and stereo commands.
    commands << opts.consoleCommands << renderCommands(opts);
    if (!monitor.command.isEmpty())
        commands << monitor.command;
    if (!stereo.command.isEmpty())
        commands << stereo.command;
    return commands;
}

qint8 fullscreenValue(const RunOpts &opts)
{
    // Only the value 1 is adjusted; every other value passes through unchanged.
    if (opts.fullscreen != 1)
        return opts.fullscreen;
    // If any plugin lacks fullscreen support for this SDK version, 1 becomes 2.
    const bool unsupported = std::any_of(
        opts.plugins.cbegin(), opts.plugins.cend(), [&opts](const QString &plugin) {
            return !SdkMetaProvider::getPlugin(opts.sdkVersion, plugin).supportsFullscreen;
        });
    return unsupported ? 2 : 1;
}

void appendWindowOptions(QStringList &args, const RunOpts &opts)
{
    const qint8 fullscreen = fullscreenValue(opts);
    // Older SDKs take the -video_* names, and they get an explicit width and height only when
    // videoMode is -1.
    if (opts.sdkVersion < MAIN_WINDOW_OPTIONS_VERSION) {
        appendOption(args, QStringLiteral("-video_mode"), number(opts.videoMode));
        if (opts.videoMode == -1) {
            appendOption(args, QStringLiteral("-video_width"), number(opts.width));
            appendOption(args, QStringLiteral("-video_height"), number(opts.height));
        }
        appendOption(args, QStringLiteral("-video_resizable"), number(opts.resizable));
        appendOption(args, QStringLiteral("-video_fullscreen"), number(fullscreen));
        appendOption(args, QStringLiteral("-video_vsync"), number(opts.vsync));
        return;
    }
    // -main_window_size takes two values; the WindowSize branch of applyArgs reads both.
    args << QStringLiteral("-main_window_size") << number(opts.width) << number(opts.height);
    appendOption(args, QStringLiteral("-main_window_resizable"), number(opts.resizable));
    appendOption(args, QStringLiteral("-main_window_fullscreen"), number(fullscreen));
    appendOption(args, QStringLiteral("-render_vsync"), number(opts.vsync));
    appendOption(args, QStringLiteral("-video_offscreen"), number(opts.offscreen));
}

} // namespace

bool isPassableWorldName(const QString &world)
{
    // Control characters are also rejected by the check below.
    if (world.contains(QLatin1Char('"')) || world.contains(QLatin1String("&&")))
        return false;
    return std::none_of(world.cbegin(), world.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

QStringList createArgs(const RunOpts &opts)
{
    const quint16 v = opts.sdkVersion;
    // When no monitor options exist, an empty VideoOption is used and contributes nothing.
    const VideoOption monitor =
        SdkMetaProvider::getMonitorOptions(v, opts.monitorMode).value_or(VideoOption{});
    const VideoOption stereo = SdkMetaProvider::getStereoOptions(v, opts.stereoMode);

    QStringList args;
    appendOption(args, QStringLiteral("-video_app"), toString(opts.videoApp));
    appendOption(args, QStringLiteral("-video_refresh"), number(opts.videoRefresh));
    // A negative multisample value leaves the option out.
    if (opts.videoMultisample >= 0)
        appendOption(args, QStringLiteral("-video_multisample"), number(opts.videoMultisample));
    appendOption(args, QStringLiteral("-video_debug"), number(opts.videoDebug));
    appendWindowOptions(args, opts);
    appendOption(args, QStringLiteral("-sound_app"), toString(opts.soundApp));
    appendOption(args, QStringLiteral("-data_path"), opts.dataPath);
    for (const QString &package : opts.externPackages)
        appendOption(args, QStringLiteral("-extern_package"), package);
    for (const QString &path : opts.extraDataPaths)
        appendOption(args, QStringLiteral("-data_path"), path);
    for (const QString &path : opts.pluginPaths)
        appendOption(args, QStringLiteral("-plugin_path"), path);
    // Emitted only for SDK versions above 46, when the value is set to something other than -1,
    // and never in debug runs.
    if (v > 46 && opts.microprofile != -1 && !opts.debug)
        appendOption(args, QStringLiteral("-microprofile_enabled"), number(opts.microprofile));

    // Path and name options; each is left out when its value is empty.
    const std::pair<const char *, const QString *> paths[] = {
        {"-cache_path", &opts.cachePath},       {"-engine_config", &opts.engineConfig},
        {"-engine_log", &opts.engineLog},       {"-system_script", &opts.systemScript},
        {"-editor_script", &opts.editorScript}, {"-gui_path", &opts.guiPath},
        {"-project_name", &opts.projectName},
    };
    for (const auto &[option, value] : paths) {
        if (!value->isEmpty())
            appendOption(args, QLatin1String(option), *value);
    }

    // The raw monitor and stereo args go in here; the OpenGL branch below may remove some of them
    // again.
    args << monitor.args << stereo.args;

    QStringList plugins = opts.plugins;
    if (!monitor.plugin.isEmpty())
        plugins << Private::toBrakmorPluginName(v, monitor.plugin);
    if (!stereo.plugin.isEmpty())
        plugins << Private::toBrakmorPluginName(v, stereo.plugin);
    if (v >= GL_STEREO_PLUGINS_VERSION && opts.videoApp == VideoApp::OpenGL) {
        // `removeOne` drops the first "-vr_app" and the first "openvr" anywhere in `args`,
        // whichever source put them there.
        args.removeOne(QStringLiteral("-vr_app"));
        args.removeOne(QStringLiteral("openvr"));
        if (opts.stereoMode == StereoMode::Oculus)
            plugins << Private::toBrakmorPluginName(v, u"Oculus");
        else if (opts.stereoMode == StereoMode::Vive)
            plugins << Private::toBrakmorPluginName(v, u"OpenVR");
    }
    // All plugins are joined into one comma-separated argument, which applyArgs splits on commas.
    if (!plugins.isEmpty())
        appendOption(args, QStringLiteral("-extern_plugin"), plugins.join(QLatin1Char(',')));

    QStringList defines = opts.defines;
    if (!monitor.defines.isEmpty())
        defines << monitor.defines;
    if (!stereo.defines.isEmpty())
        defines << stereo.defines;
    if (!defines.isEmpty())
        appendOption(args, QStringLiteral("-extern_define"), defines.join(QLatin1Char(',')));

    if (opts.materialsLoadingMode != -1 && v > 46)
        appendOption(args, QStringLiteral("-materials_loading_mode"),
                     number(opts.materialsLoadingMode));

    const QStringList commands = consoleCommands(opts, monitor, stereo);
    // The whole chain travels as one argument; applyArgs splits it on "&&".
    if (!commands.isEmpty())
        appendOption(args, QStringLiteral("-console_command"), commands.join(QLatin1String(" && ")));
    // User-supplied args come last, unchanged.
    args << opts.extraArgs;
    return args;
}

namespace {

// Non-numeric text gives 0; out-of-range values are clamped. Example: "300" as qint8 gives 127,
// and "-5000" gives -128.
template<typename T>
T clampedInteger(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return 0;
    return static_cast<T>(std::clamp<qlonglong>(value, std::numeric_limits<T>::min(),
                                                 std::numeric_limits<T>::max()));
}

enum class Option {
    DataPath,
    PluginPath,
    ExternPackage,
    GuiPath,
    EngineConfig,
    EngineLog,
    ProjectName,
    SystemScript,
    EditorScript,
    VideoApp,
    SoundApp,
    VideoDebug,
    VideoMode,
    Resizable,
    Fullscreen,
    Offscreen,
    Vsync,
    Width,
    Height,
    WindowSize,
    Refresh,
    Gamma,
    ConsoleCommand,
    Defines,
    Plugins,
    Microprofile,
};

const QHash<QString, Option> &knownOptions()
{
    // Built once on first use. "-extern_path" is read as a data path.
    static const QHash<QString, Option> options = {
        {QStringLiteral("-data_path"), Option::DataPath},
        {QStringLiteral("-extern_path"), Option::DataPath},
        {QStringLiteral("-plugin_path"), Option::PluginPath},
        {QStringLiteral("-extern_package"), Option::ExternPackage},
        {QStringLiteral("-gui_path"), Option::GuiPath},
        {QStringLiteral("-engine_config"), Option::EngineConfig},
        {QStringLiteral("-engine_log"), Option::EngineLog},
        {QStringLiteral("-project_name"), Option::ProjectName},
        {QStringLiteral("-system_script"), Option::SystemScript},
        {QStringLiteral("-editor_script"), Option::EditorScript},
        {QStringLiteral("-video_app"), Option::VideoApp},
        {QStringLiteral("-sound_app"), Option::SoundApp},
        {QStringLiteral("-video_debug"), Option::VideoDebug},
        {QStringLiteral("-video_mode"), Option::VideoMode},
        {QStringLiteral("-video_resizable"), Option::Resizable},
        {QStringLiteral("-main_window_resizable"), Option::Resizable},
        {QStringLiteral("-video_fullscreen"), Option::Fullscreen},
        {QStringLiteral("-main_window_fullscreen"), Option::Fullscreen},
        {QStringLiteral("-video_offscreen"), Option::Offscreen},
        {QStringLiteral("-video_vsync"), Option::Vsync},
        {QStringLiteral("-render_vsync"), Option::Vsync},
        {QStringLiteral("-video_width"), Option::Width},
        {QStringLiteral("-video_height"), Option::Height},
        {QStringLiteral("-main_window_size"), Option::WindowSize},
        {QStringLiteral("-video_refresh"), Option::Refresh},
        {QStringLiteral("-video_gamma"), Option::Gamma},
        {QStringLiteral("-console_command"), Option::ConsoleCommand},
        {QStringLiteral("-extern_define"), Option::Defines},
        {QStringLiteral("-extern_plugin"), Option::Plugins},
        {QStringLiteral("-microprofile_enabled"), Option::Microprofile},
    };
    return options;
}

// Repeated path options accumulate here and are moved into `opts` only after the walk.
struct Collected
{
    QStringList dataPaths;
    QStringList pluginPaths;
    QStringList packages;
};

void applyOption(Option option, const QString &value, RunOpts &opts, Collected &collected)
{
    switch (option) {
    case Option::DataPath: collected.dataPaths << value; return;
    case Option::PluginPath: collected.pluginPaths << value; return;
    case Option::ExternPackage: collected.packages << value; return;
    case Option::GuiPath: opts.guiPath = value; return;
    case Option::EngineConfig: opts.engineConfig = value; return;
    case Option::EngineLog: opts.engineLog = value; return;
    case Option::ProjectName: opts.projectName = value; return;
    case Option::SystemScript: opts.systemScript = value; return;
    case Option::EditorScript: opts.editorScript = value; return;
    // An unrecognised name keeps the current value.
    case Option::VideoApp: opts.videoApp = toVideoApp(value).value_or(opts.videoApp); return;
    case Option::SoundApp: opts.soundApp = toSoundApp(value).value_or(opts.soundApp); return;
    case Option::VideoDebug: opts.videoDebug = clampedInteger<qint8>(value); return;
    case Option::VideoMode: opts.videoMode = clampedInteger<qint8>(value); return;
    case Option::Resizable: opts.resizable = clampedInteger<qint8>(value); return;
    case Option::Fullscreen: opts.fullscreen = clampedInteger<qint8>(value); return;
    case Option::Offscreen: opts.offscreen = clampedInteger<qint8>(value); return;
    case Option::Vsync: opts.vsync = clampedInteger<qint8>(value); return;
    case Option::Width: opts.width = clampedInteger<qint16>(value); return;
    case Option::Height: opts.height = clampedInteger<qint16>(value); return;
    case Option::Refresh: opts.videoRefresh = clampedInteger<qint8>(value); return;
    // Text that is not a number gives 0.
    case Option::Gamma: opts.videoGamma = value.toFloat(); return;
    case Option::ConsoleCommand:
        // The whole list is replaced, and empty pieces are dropped. Example: "a&&&&b" gives ["a",
        // "b"].
        opts.consoleCommands = value.split(QLatin1String("&&"), Qt::SkipEmptyParts);
        return;
    case Option::Defines: opts.defines = value.split(QLatin1Char(','), Qt::SkipEmptyParts); return;
    case Option::Plugins: {
        // New names are checked against the list as it stood before this option, so a name
        // repeated within one value is added each time.
        const QStringList before = opts.plugins;
        for (const QString &plugin : value.split(QLatin1Char(','))) {
            if (!before.contains(plugin))
                opts.plugins << plugin;
        }
        return;
    }
    case Option::Microprofile: opts.microprofile = clampedInteger<qint8>(value); return;
    case Option::WindowSize: return; // takes two values, handled by the walk
    }
}

} // namespace

void applyArgs(const QStringList &args, RunOpts &opts)
{
    Collected collected;
    QStringList kept;
    const auto &options = knownOptions();
    // Example: ["-video_mode", "3", "-foo", "-video_width"] sets videoMode to 3 and keeps "-foo"
    // and "-video_width", since the last one has no value after it.
    for (int i = 0; i < args.size();) {
        const auto known = options.constFind(args[i]);
        // An unknown argument, or a known option with no value after it, is kept as it is.
        if (known == options.cend() || i + 1 >= args.size()) {
            kept << args[i];
            ++i;
            continue;
        }
        if (*known == Option::WindowSize) {
            // Without both values only the option itself is kept; the walk moves one step, so its
            // single value is then looked at as an argument of its own.
            if (i + 2 >= args.size()) {
                kept << args[i];
                ++i;
                continue;
            }
            opts.width = clampedInteger<qint16>(args[i + 1]);
            opts.height = clampedInteger<qint16>(args[i + 2]);
            i += 3;
            continue;
        }
        applyOption(*known, args[i + 1], opts, collected);
        i += 2;
    }
    // The first collected data path becomes the main one, and the rest are appended to the
    // existing extra paths. Plugin paths and packages replace their lists instead.
    if (!collected.dataPaths.isEmpty()) {
        opts.dataPath = collected.dataPaths.takeFirst();
        opts.extraDataPaths << collected.dataPaths;
    }
    if (!collected.pluginPaths.isEmpty())
        opts.pluginPaths = collected.pluginPaths;
    if (!collected.packages.isEmpty())
        opts.externPackages = collected.packages;
    // Unrecognised arguments are appended after any extraArgs already present.
    opts.extraArgs << kept;
}

} // namespace Pr
