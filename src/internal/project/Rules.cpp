#include "Rules.h"

#include <base/SoftAssert.h>
#include <fs/Utils.h>

namespace Pr {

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
    BASE_ASSERT(false, );
    return {};
}

QStringList migrationFlagsToCommandLineArgs(MigrationFlags flags)
{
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

} // namespace Pr
