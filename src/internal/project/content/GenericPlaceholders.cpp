#include "ProjectFiles.h"

#include <project/Logging.h>
#include <project/NameRules.h>
#include <project/SdkLayout.h>
#include <project/runner/CommandLine.h>

#include <fs/Utils.h>

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace Pr::Private {
namespace {

// Always the full braced form in capitals, which every IDE version reads.
QByteArray newProjectGuid()
{
    return QUuid::createUuid().toByteArray(QUuid::WithBraces).toUpper();
}

// "]]", "]=": the end of a CMake bracket argument, which no escape can keep inside one, or the
// start of an end that the template's own closer after the name completes.
bool closesBracketArgument(const QString &world)
{
    static const QRegularExpression closer(QStringLiteral("\\][=\\]]"));
    return closer.match(world).hasMatch();
}

// The make template's run rule hands the debug command to the shell, where "$", "`" and "\"
// still expand inside the double quotes around the world.
bool expandsInShellQuotes(const QString &world)
{
    return std::any_of(world.cbegin(), world.cend(), [](QChar c) {
        return c == QLatin1Char('$') || c == QLatin1Char('`') || c == QLatin1Char('\\');
    });
}

QByteArray extraDefines(const Config &config)
{
    if (config.precision != Precision::Double)
        return {};
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
    case AppApi::Cs_Dnc:
    case AppApi::Cs_Vs:
        return QByteArrayLiteral("BRAKMOR_DOUBLE;");
    case AppApi::Cpp_GnuMake:
        return QByteArrayLiteral(" -DBRAKMOR_DOUBLE ");
    case AppApi::Cpp_QMake:
        return QByteArrayLiteral("BRAKMOR_DOUBLE");
    default:
        return {};
    }
}

} // namespace

Replacements getGenericProjFileReplacements(const Config &request, const Sdk &sdk,
                                            const QStringList &plugins)
{
    // Checked once for the world's pair and the debug command: a refused name, one warning.
    Config config = request;
    config.defaultWorld = buildableDefaultWorld(request);
    const bool isDouble = config.precision == Precision::Double;
    return {
        {QByteArrayLiteral("$(PROJECT_GUID)"), newProjectGuid()},
        {QByteArrayLiteral("$(PROJECT_NAME)"), config.name.toUtf8()},
        {QByteArrayLiteral("$(WORLD_NAME)"), config.defaultWorld.toUtf8()},
        {QByteArrayLiteral("$(SDK_PATH)"), QByteArrayLiteral("../")},
        {QByteArrayLiteral("$(EXTRA_DEFINES)"), extraDefines(config)},
        {QByteArrayLiteral("$(DOUBLE)"), getPrecisionSuffix(config)},
        {QByteArrayLiteral("$(DOUBLE_PRECISION)"), isDouble ? QByteArrayLiteral("1") : QByteArrayLiteral("0")},
        {QByteArrayLiteral("$(MOC_DOUBLE)"), isDouble ? QByteArrayLiteral("-DBRAKMOR_DOUBLE") : QByteArray()},
        {QByteArrayLiteral("$(DEBUG_COMMAND)"), getDebugCommand(config, sdk, plugins).toUtf8()},
    };
}

Replacements getGenericProjFileReplacements(const Config &config, const Sdk &sdk)
{
    return getGenericProjFileReplacements(config, sdk, getDebugCommandDefaultPlugins(config));
}

QStringList getDebugCommandDefaultPlugins(const Config &config)
{
    if (!config.enginePlugin)
        return {};
    // From a project file or a saved request they come unchecked, and the debug command stands
    // in double quotes where a make file's shell still expands "$" and "`".
    if (!isIdentifier(config.enginePluginVendor) || !isIdentifier(config.enginePluginName)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Engine plugin \"%1\" of the vendor \"%2\" left out of the debug command line: "
                              "both must be identifiers")
                   .arg(config.enginePluginName, config.enginePluginVendor);
        return {};
    }
    return {config.enginePluginVendor + config.enginePluginName};
}

QString getDebugCommand(const Config &config, const Sdk &sdk, const QStringList &plugins)
{
    QString command = QStringLiteral("-data_path ../");
    const QString world = getStartingWorld(config);
    if (!world.isEmpty())
        command += QStringLiteral(" -console_command \"world_load \\\"%1\\\"\"").arg(world);
    if (sdk.internalVersion <= 46) {
        const QString engineConfig =
            Fs::join({QStringLiteral("../data"), config.name, QStringLiteral("brakmor.cfg")});
        command += QStringLiteral(" -engine_config \"%1\"").arg(engineConfig);
    }
    if (!plugins.isEmpty())
        command += QStringLiteral(" -extern_plugin \"%1\"").arg(plugins.join(QLatin1Char(',')));
    return command;
}

bool isBuildableWorldName(const QString &world)
{
    // The control characters that the engine's rule refuses include the line breaks.
    return isPassableWorldName(world) && !closesBracketArgument(world) && !expandsInShellQuotes(world);
}

QString buildableDefaultWorld(const Config &config)
{
    if (config.defaultWorld.isEmpty())
        return config.name;
    if (isBuildableWorldName(config.defaultWorld))
        return config.defaultWorld;
    qCWarning(log_cat).noquote()
        << QStringLiteral("World name \"%1\" replaced by the project name \"%2\": build files and the "
                          "engine's command line cannot hold it")
               .arg(config.defaultWorld, config.name);
    return config.name;
}

QString getStartingWorld(const Config &config)
{
    const QString &starting = config.startingWorld;
    if (starting == QLatin1String("none"))
        return {};
    const QString world = starting.isEmpty() || starting == QLatin1String("default")
                              ? buildableDefaultWorld(config)
                              : starting;
    if (isBuildableWorldName(world))
        return world;
    qCWarning(log_cat).noquote()
        << QStringLiteral("World name left out of the debug command line: %1").arg(world);
    return {};
}

} // namespace Pr::Private
