#include <project/content/ProjectFiles.h>
#include <project/content/private/BuildFileEscaping.h>
#include <project/content/private/BuildFileFilling.h>

#include <fs/Utils.h>

#include <algorithm>
#include <iterator>

// A .NET project: its C# project file, then the files copied beside it, each filled as JSON or,
// for the solution, with the name as it is (the name rule keeps it writable there).
namespace Pr::Private {
namespace {

// The engine arguments of the editor's launch configuration, each its own JSON string; the
// engine plugin is never among them.
QString getLaunchJsonReplacements(const Config &config, const Sdk &sdk)
{
    QString text;
    const auto add = [&text](const QString &item) {
        if (!text.isEmpty())
            text += QLatin1String(", ");
        text += QLatin1Char('"') + escapeJsonString(item) + QLatin1Char('"');
    };
    add(QStringLiteral("-data_path"));
    add(QStringLiteral("../"));
    if (sdk.internalVersion <= 46) {
        add(QStringLiteral("-engine_config"));
        add(Fs::join({QStringLiteral("../data"), config.name, QStringLiteral("brakmor.cfg")}));
    }
    const QString world = getStartingWorld(config);
    if (!world.isEmpty()) {
        add(QStringLiteral("-console_command"));
        add(QStringLiteral("world_load \"%1\"").arg(world));
    }
    return text;
}

QByteArray jsonName(const Config &config)
{
    return escapeJsonString(config.name).toUtf8();
}

} // namespace

bool processCsDncProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                             const Sdk &sdk)
{
    if (!processCsVsProjectFile(root, relative, list, config, sdk))
        return false;
    const QByteArray name = QByteArrayLiteral("$(PROJECT_NAME)");
    const QByteArray debugCommand = QByteArrayLiteral("$(DEBUG_COMMAND)");
    const QString command = getDebugCommand(config, sdk, getDebugCommandDefaultPlugins(config));
    // Each file on its own: one refused leaves the others filled.
    const bool filled[] = {
        fillFile(root, besideFile(relative, QStringLiteral(".vscode/launch.json")), list,
                 {{name, jsonName(config)},
                  {debugCommand, getLaunchJsonReplacements(config, sdk).toUtf8()}}),
        fillFile(root, besideFile(relative, QStringLiteral(".vscode/tasks.json")), list,
                 {{name, jsonName(config)}}),
        fillFile(root, besideFile(relative, Fs::appendExtension(config.name, u"sln")), list,
                 {{name, config.name.toUtf8()}}),
        fillFile(root, besideFile(relative, QStringLiteral("Properties/launchSettings.json")), list,
                 {{debugCommand, escapeJsonString(command).toUtf8()}}),
    };
    return std::all_of(std::begin(filled), std::end(filled), [](bool done) { return done; });
}

} // namespace Pr::Private
