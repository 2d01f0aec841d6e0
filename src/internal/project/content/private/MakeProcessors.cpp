#include <project/content/ProjectFiles.h>
#include <project/content/SourceClassifiers.h>
#include <project/content/private/BuildFileEscaping.h>
#include <project/content/private/BuildFileFilling.h>
#include <project/content/private/BuildFileSources.h>

// The make file and the qmake project: their lists are continued lines of one variable each.
namespace Pr::Private {
namespace {

const QByteArray MAKE_NAME_PLACEHOLDER = QByteArrayLiteral("$(PROJECT_NAME)");

// A Direct3D 11 file has no place in a qmake build; the test looks below the project only, so
// the folder the project lies in does not count.
bool isForQMake(QStringView relativePath)
{
    return !relativePath.contains(QLatin1String("D3D11"));
}

} // namespace

bool processMakeProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                            const Sdk &sdk)
{
    const tl::optional<QString> path = placeFileToFill(root, relative);
    if (!path)
        return false;
    QString sources = QStringLiteral("SRCS =");
    const QStringList files = filtered(filesBelow(buildFileFolder(*path)), isCppSourceFile);
    for (const QString &source : listableFiles(files, *path, QStringLiteral("make")))
        sources += QLatin1String("\\\n\t") + escapeMakeWord(source);
    Replacements pairs = {
        {MAKE_NAME_PLACEHOLDER, escapeMakeWord(config.name).toUtf8()},
        {QByteArrayLiteral("$(INCLUDE_LIST)"), QByteArrayLiteral(" -I\"../include\" ")},
        {QByteArrayLiteral("$(SOURCE_LIST)"), sources.toUtf8()},
    };
    Replacements generic =
        escapedValues(getGenericProjFileReplacements(config, sdk), escapeMakeWord,
                      {MAKE_NAME_PLACEHOLDER, QByteArrayLiteral("$(WORLD_NAME)")});
    // Its blanks separate the engine's arguments.
    generic = escapedValues(generic, escapeMakeValue, {QByteArrayLiteral("$(DEBUG_COMMAND)")});
    return fillFile(root, relative, list, pairs + generic);
}

bool processQMakeProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                             const Sdk &sdk)
{
    const tl::optional<QString> path = placeFileToFill(root, relative);
    if (!path)
        return false;
    const QStringList files = filesBelow(buildFileFolder(*path));
    const auto render = [](const QString &variable, const QStringList &entries) {
        QString text = variable + QLatin1String(" += ");
        for (const QString &entry : entries)
            text += QLatin1String(" \\\n\t") + entry;
        return text.toUtf8();
    };
    const auto escaped = [&path](const QStringList &files) {
        QStringList entries = listableFiles(files, *path, QStringLiteral("qmake"));
        for (QString &entry : entries)
            entry = escapeQMakeEntry(entry);
        return entries;
    };
    // qmake writes an entry into its rules as it reads it, escaping blanks only: an absolute one
    // would hand the shell the project's folder, whatever it holds. An entry relative to this
    // file names only what lies between it and the SDK, and qmake moves it to any build folder.
    const QStringList includes = {QStringLiteral("AppQt"),
                                  QStringLiteral("$$relative_path($$BRAKMR_SDK_PATH/include, $$PWD)")};
    const QStringList headers = filtered(files, [](QStringView file) {
        return isCppHeaderFile(file) && isForQMake(file);
    });
    const QStringList sources = filtered(files, [](QStringView file) {
        return isCppSourceFile(file) && isForQMake(file);
    });
    Replacements pairs = {
        {QByteArrayLiteral("$(INCLUDE_LIST)"), render(QStringLiteral("INCLUDEPATH"), includes)},
        {QByteArrayLiteral("$(HEADER_LIST)"), render(QStringLiteral("HEADERS"), escaped(headers))},
        {QByteArrayLiteral("$(SOURCE_LIST)"), render(QStringLiteral("SOURCES"), escaped(sources))},
        {QByteArrayLiteral("$(FORM_LIST)"),
         render(QStringLiteral("FORMS"), escaped(filtered(files, isQtFormFile)))},
    };
    // The values from outside (the world, the debug command's world) may hold "$" or "#".
    return fillFile(root, relative, list,
                    pairs + escapedValues(getGenericProjFileReplacements(config, sdk), escapeQMakeValue,
                                          {QByteArrayLiteral("$(PROJECT_NAME)"), QByteArrayLiteral("$(WORLD_NAME)"),
                                           QByteArrayLiteral("$(DEBUG_COMMAND)")}));
}

} // namespace Pr::Private
