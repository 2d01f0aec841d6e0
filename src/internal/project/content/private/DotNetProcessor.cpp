#include <project/content/ProjectFiles.h>
#include <project/content/private/BuildFileEscaping.h>
#include <project/content/private/BuildFileSources.h>

#include <fs/Utils.h>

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

void processCsDncProjectFile(const QString &path, const Config &config, const Sdk &sdk)
{
    processCsVsProjectFile(path, config, sdk);
    const QDir folder = buildFileFolder(path);
    const QByteArray name = QByteArrayLiteral("$(PROJECT_NAME)");
    const QByteArray debugCommand = QByteArrayLiteral("$(DEBUG_COMMAND)");
    replaceInFile(folder.filePath(QStringLiteral(".vscode/launch.json")),
                  {{name, jsonName(config)},
                   {debugCommand, getLaunchJsonReplacements(config, sdk).toUtf8()}});
    replaceInFile(folder.filePath(QStringLiteral(".vscode/tasks.json")), name, jsonName(config));
    replaceInFile(folder.filePath(Fs::appendExtension(config.name, u"sln")), name,
                  config.name.toUtf8());
    const QString command = getDebugCommand(config, sdk, getDebugCommandDefaultPlugins(config));
    replaceInFile(folder.filePath(QStringLiteral("Properties/launchSettings.json")), debugCommand,
                  escapeJsonString(command).toUtf8());
}

} // namespace Pr::Private
