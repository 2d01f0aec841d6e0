#include <project/content/ProjectFiles.h>
#include <project/content/SourceClassifiers.h>
#include <project/content/private/BuildFileEscaping.h>
#include <project/content/private/BuildFileFilling.h>
#include <project/content/private/BuildFileSources.h>

#include <project/SdkLayout.h>

// The MSBuild files, C++ and C#: every text value goes in as XML, the paths of the item groups
// included; the paths and the values from outside (world names) go in with MSBuild's own escapes
// first, so that it takes none of their characters for a reference, separator or wildcard.
namespace Pr::Private {
namespace {

QByteArray toMsProjectIncludeItemGroup(const QString &itemType, const QVector<QString> &files)
{
    QString group = QStringLiteral("  <ItemGroup>\n");
    for (const QString &file : files)
        group += QStringLiteral("    <%1 Include=\"%2\" />\n").arg(itemType, escapeXml(escapeMsBuild(file)));
    group += QStringLiteral("  </ItemGroup>");
    return group.toUtf8();
}

// The files that every build file can list, the others left out, with the system's separator
// or, for C#, backslashes whatever the host: the C# tools read them on every system.
QVector<QString> listableItems(const QStringList &files, const QString &projectFile, bool backslashes = false)
{
    QStringList listable = toNativeSeparators(listableFiles(files, projectFile, QStringLiteral("MSBuild")));
    if (backslashes)
        listable.replaceInStrings(QStringLiteral("/"), QStringLiteral("\\"));
    return QVector<QString>(listable.cbegin(), listable.cend());
}

QStringList vcxIncludeFolders(const QDir &folder, AppApi api)
{
    QStringList folders;
    if (isDirExists(folder.filePath(QStringLiteral("include"))))
        folders << QStringLiteral("include");
    folders << QStringLiteral("../include");
    if (api == AppApi::Cpp_Sdl_Vs)
        folders << QStringLiteral("AppSDL") << QStringLiteral("../extern/include");
    folders << QStringLiteral("%(AdditionalIncludeDirectories)");
    return toNativeSeparators(folders);
}

Replacements xmlGenericPairs(const Config &config, const Sdk &sdk)
{
    const Replacements pairs =
        escapedValues(getGenericProjFileReplacements(config, sdk), escapeMsBuild,
                      {QByteArrayLiteral("$(WORLD_NAME)"), QByteArrayLiteral("$(DEBUG_COMMAND)")});
    return escapedValues(pairs, escapeXml);
}

} // namespace

bool processVcxProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                           const Sdk &sdk)
{
    const tl::optional<QString> path = placeFileToFill(root, relative);
    if (!path)
        return false;
    const QDir folder = buildFileFolder(*path);
    const QStringList files = filesBelow(folder);
    const QStringList headers = filtered(files, isCppHeaderFile);
    const QStringList sources = filtered(files, isCppSourceFile);
    const QString includes = vcxIncludeFolders(folder, config.appApi).join(QLatin1Char(';'));
    Replacements pairs = {
        {QByteArrayLiteral("$(INCLUDE_LIST)"), escapeXml(includes).toUtf8()},
        {QByteArrayLiteral("$(HEADER_LIST)"),
         toMsProjectIncludeItemGroup(QStringLiteral("ClInclude"), listableItems(headers, *path))},
        {QByteArrayLiteral("$(SOURCE_LIST)"),
         toMsProjectIncludeItemGroup(QStringLiteral("ClCompile"), listableItems(sources, *path))},
    };
    return fillFile(root, relative, list, pairs + xmlGenericPairs(config, sdk));
}

bool processCsVsProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                            const Sdk &sdk)
{
    const tl::optional<QString> path = placeFileToFill(root, relative);
    if (!path)
        return false;
    const QStringList sources = filtered(filesBelow(buildFileFolder(*path)), isCsSourceFile);
    Replacements pairs = {
        {QByteArrayLiteral("$(DEFAULT_PLATFORM)"), QByteArrayLiteral("x64")},
        {QByteArrayLiteral("$(SOURCE_LIST)"),
         toMsProjectIncludeItemGroup(QStringLiteral("Compile"), listableItems(sources, *path, true))},
    };
    return fillFile(root, relative, list, pairs + xmlGenericPairs(config, sdk));
}

} // namespace Pr::Private
