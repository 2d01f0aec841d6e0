/*
 * Derives project facts: the IDE project file's path, migration skip arguments, split command
 * lines, whether the host can run the project, a config rebuilt from a project, and a demo's
 * world. No function keeps state between calls; only getDemoDefaultWorldName reads the file
 * system.
 */
#include "Rules.h"

#include <base/SoftAssert.h>
#include "AppApiKeys.h"

#include <fs/Utils.h>
#include <utils/Host.h>

#include <QDirIterator>
#include <QRegularExpression>

namespace Pr {

// Strips a fixed prefix once, case-sensitively; a name without that prefix is left unchanged.
void normalizePluginName(QString &name)
{
    const QLatin1String prefix("Brakmor");
    if (name.startsWith(prefix, Qt::CaseSensitive))
        name.remove(0, prefix.size());
}

QString getIdeProjectFilepath(const Project &project, const QString &projectFolder)
{
    const QString &name = project.settings.name;
    const QString source = Fs::join(projectFolder, QStringLiteral("source"));
    switch (project.settings.getApi()) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        // The Visual Studio kinds name the file after the project inside source; for example, name
        // Game gives source/Game.vcxproj.
        return Fs::join(source, Fs::appendExtension(name, u"vcxproj"));
    case AppApi::Cpp_GnuMake:
        return Fs::join(source, QStringLiteral("Makefile"));
    case AppApi::Cpp_QMake:
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return Fs::join(source, QStringLiteral("CMakeLists.txt"));
    case AppApi::Cs_Dnc:
        return Fs::join(projectFolder, Fs::appendExtension(name, u"csproj"));
    case AppApi::Cs_Vs:
        return Fs::join(source, Fs::appendExtension(name, u"csproj"));
    default:
        break;
    }
    // Any other API has no IDE project file here, so it asserts and returns an empty path.
    BASE_ASSERT(false, );
    return {};
}

QStringList migrationFlagsToCommandLineArgs(MigrationFlags flags)
{
    // Each flag that is not set adds a skip argument. For example, flags holding only Source give
    // --skip_vscode_paths and --skip_csproj_path, and no flags give all three.
    const int set = int(flags);
    QStringList args;
    if (!(set & int(MigrationFlags::Source)))
        args << QStringLiteral("--skip_source_paths");
    if (!(set & int(MigrationFlags::VsCode)))
        args << QStringLiteral("--skip_vscode_paths");
    if (!(set & int(MigrationFlags::CSProj)))
        args << QStringLiteral("--skip_csproj_path");
    return args;
}

QStringList toArgList(const QString &text)
{
    // Matches either a double-quoted run, which may hold spaces and whose quotes are not
    // backslash-escaped, or a run with no space or quote. The pattern is static, so it compiles
    // once.
    static const QRegularExpression argument(
        QStringLiteral(R"re((?<!\\)"(?:[^"]|\\")+(?<!\\)"|[^\s"]+)re"));
    const QChar quote(QLatin1Char('"'));
    QStringList args;
    auto matches = argument.globalMatch(text);
    while (matches.hasNext()) {
        QString arg = matches.next().captured();
        // Only the enclosing quotes are stripped, so `-a "b c"` gives -a and b c; a backslash
        // before an inner quote stays in the result.
        if (arg.startsWith(quote))
            arg.remove(0, 1);
        if (arg.endsWith(quote))
            arg.chop(1);
        args << arg;
    }
    return args;
}

CrossOsStatus getCrossOsStatus(const Project &project)
{
    const OsConfig &host = project.osConfig(Utils::Host::osType());
    // An empty SDK id for the host's OS yields OtherOs, and this test comes before the cross-OS
    // test.
    if (host.sdk.id.isEmpty())
        return CrossOsStatus::OtherOs;
    if (!project.isCrossOs())
        return CrossOsStatus::SingleOs;
    return host.upToDate ? CrossOsStatus::CrossOsUpToDate : CrossOsStatus::CrossOsNeedsUpgrade;
}

bool canRun(CrossOsStatus status)
{
    return status == CrossOsStatus::SingleOs || status == CrossOsStatus::CrossOsUpToDate;
}

Config makeConfigFromProject(const Config &config, const Project &project)
{
    const Settings &settings = project.settings;
    Config result = config;
    result.displayName = settings.displayName;
    result.appApi = settings.getApi();
    // An API that is unsupported on this platform falls back to Cs_Dnc for C# or to Cpp_CMake for
    // C++; one in neither family stays as it was.
    if (!isSupportedOnPlatform(result.appApi)) {
        if (isCsApi(result.appApi))
            result.appApi = AppApi::Cs_Dnc;
        else if (isCppApi(result.appApi))
            result.appApi = AppApi::Cpp_CMake;
    }
    result.precision = settings.precision;
    result.binType = settings.binType;
    result.appTemplates = settings.appTemplates;
    result.componentSystem = settings.componentSystem;
    result.runtimeGenerator = settings.runtimeGenerator;
    result.buildTool = settings.buildTool;
    result.ferrowDistributed = settings.ferrowDistributed;
    result.aiDocs = settings.aiDocs;
    result.editorPlugin = settings.editorPlugin;
    result.enginePlugin = settings.enginePlugin;
    result.editorPluginName = settings.editorPluginName;
    result.editorPluginVendor = settings.editorPluginVendor;
    result.enginePluginName = settings.enginePluginName;
    result.enginePluginVendor = settings.enginePluginVendor;
    result.plugins = settings.plugins;
    result.templateId = settings.templateId;
    result.templateName = settings.templateName;
    result.templateVersion = settings.templateVersion;
    result.samplesPackId = settings.samplesPackId;
    result.demoId = settings.demoId;
    // The request's own addons and assets are cleared, so the result carries only the project's,
    // each wrapped in a QVariant.
    result.addons.clear();
    for (const Addon &addon : settings.addons)
        result.addons << QVariant::fromValue(addon);
    result.assets.clear();
    for (const Asset &asset : settings.assets)
        result.assets << QVariant::fromValue(asset);
    return result;
}

tl::expected<QString, Error> getDemoDefaultWorldName(const Demo &demo)
{
    const QLatin1String load("world_load");
    // Looks at each &&-separated command; for example, `cd x && world_load main` gives main. A
    // first world_load command with no name ends this search and falls through to the file search.
    for (const QString &part : demo.command.split(QLatin1String("&&"))) {
        const QString command = part.trimmed();
        if (!command.startsWith(load))
            continue;
        const QString world = command.mid(load.size()).trimmed();
        if (!world.isEmpty())
            return world;
        break;
    }
    const QLatin1String extension(".world");
    // Otherwise, the first *.world file met below the demo folder, in the iterator's order, names
    // the world without its extension.
    QDirIterator files(demo.path, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        const QString name = files.fileName();
        if (name.endsWith(extension))
            return name.chopped(extension.size());
    }
    return tl::make_unexpected(Error::WorldNotFound);
}

} // namespace Pr
