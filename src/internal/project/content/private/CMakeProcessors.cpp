/*
 * Fills a CMake list template. The list file is first placed inside the project, and the C++
 * sources below its folder are gathered through the given file system. These go into a single
 * fillFile call together with the project name, the precision and the generic replacements. The Qt
 * variant also fills the three Qt placeholders with the find block, the link expressions and the
 * SDK's Qt main sources; the plain variant fills them with empty text so that no placeholder text
 * is left behind.
 */
#include <project/content/ProjectFiles.h>
#include <project/content/SourceClassifiers.h>
#include <project/content/private/BuildFileEscaping.h>
#include <project/content/private/BuildFileFilling.h>
#include <project/content/private/BuildFileSources.h>

#include <project/SdkLayout.h>

#include <fs/Utils.h>

// The CMake list file, with or without Qt. Its own sources are listed through the task's file
// system.
namespace Pr::Private {
namespace {

const QByteArray EXTRA_SOURCES = QByteArrayLiteral("$(EXTRA_SOURCES)");
const QByteArray FIND_QT = QByteArrayLiteral("$(FIND_QT)");
const QByteArray LINK_QT = QByteArrayLiteral("$(LINK_QT)");

// The text for $(FIND_QT). It prefers Qt 6 and falls back to Qt 5, stops configuration when
// neither is found, and turns on CMake's automatic moc, uic and rcc; on Unix it also requires X11.
const QByteArray QT_BLOCK = QByteArrayLiteral(
    "\n"
    "# Qt.\n"
    "find_package(Qt6 QUIET COMPONENTS Core Widgets Gui)\n"
    "if (NOT Qt6_FOUND)\n"
    "\tfind_package(Qt5 QUIET COMPONENTS Core Gui Widgets)\n"
    "endif ()\n"
    "\n"
    "if (Qt6_FOUND)\n"
    "\tmessage(STATUS \"${PROJECT_NAME} configured with Qt version ${Qt6_VERSION}.\")\n"
    "elseif (Qt5_FOUND)\n"
    "\tmessage(STATUS \"${PROJECT_NAME} configured with Qt version ${Qt5_VERSION}.\")\n"
    "else ()\n"
    "\tmessage(FATAL_ERROR \"${PROJECT_NAME} configured with errors: Qt not found\")\n"
    "endif ()\n"
    "\n"
    "set(CMAKE_AUTOMOC TRUE)\n"
    "set(CMAKE_AUTOUIC TRUE)\n"
    "set(CMAKE_AUTORCC TRUE)\n"
    "\n"
    "if (UNIX)\n"
    "\tfind_package(X11 REQUIRED)\n"
    "endif()\n");

// The text for $(LINK_QT): generator expressions that expand to the Qt 6 or the Qt 5 targets,
// whichever was found, plus X11 on Unix.
const QByteArray QT_LINK_BLOCK =
    QByteArrayLiteral("\n\t$<$<BOOL:${Qt6_FOUND}>:Qt6::Core Qt6::Gui Qt6::Widgets>"
                      "\n\t$<$<BOOL:${Qt5_FOUND}>:Qt5::Core Qt5::Gui Qt5::Widgets>"
                      "\n\t$<$<BOOL:${UNIX}>:X11::X11>");

// The files as arguments of the list file's lists, those CMake cannot hold as text left out.
QByteArray cmakeSourceList(const QStringList &relativePaths, const QString &listFile)
{
    QString list;
    // One entry per line, indented by two tabs. Names that listableFiles refuses are dropped with
    // its warning.
    for (const QString &path : listableFiles(relativePaths, listFile, QStringLiteral("CMake")))
        list += QLatin1String("\t\t") + cmakeListEntry(path) + QLatin1Char('\n');
    return list.toUtf8();
}

// The SDK's Qt main files that the build takes from there, its own "main_qt.cpp" aside.
QByteArray qtExtraSources(const Config &config, const Sdk &sdk, const QString &listFile)
{
    const QDir mainFolder(getAppMainPath(sdk, config.appApi));
    // An SDK without this folder adds no extra sources.
    if (!mainFolder.exists())
        return {};
    // These paths are relative to the SDK's main folder, and only C++ files other than
    // "main_qt.cpp" are kept.
    const QStringList files = filtered(
        relativeSortedFiles(mainFolder, Fs::getFilesRecursively(mainFolder.absolutePath())),
        [](QStringView file) {
            return Fs::getFilename(file) != QLatin1String("main_qt.cpp") && isCppFile(file);
        });
    return cmakeSourceList(files, listFile);
}

// Every placeholder, the Qt ones with the others, in one pass over the template's text.
bool fillCMakeList(const QString &root, const QString &relative, FileList &list, const Config &config,
                   const Sdk &sdk, const Fs::IFileSystem &fs, bool withQt)
{
    const tl::optional<QString> path = placeFileToFill(root, relative);
    // A refused placement fails the step before any file is listed.
    if (!path)
        return false;
    const QDir folder = buildFileFolder(*path);
    // Lists the folder of the placed path, so links followed during placement decide which folder
    // is listed. A missing folder gives an empty source list.
    const QStringList files =
        folder.exists() ? relativeSortedFiles(folder, fs.getFilesRecursive(folder.absolutePath()))
                        : QStringList();
    QString name = config.name;
    name.replace(QLatin1Char(' '), QLatin1String("\\ "));
    Replacements pairs = {
        {QByteArrayLiteral("$(PROJECT_NAME)"), name.toUtf8()},
        {QByteArrayLiteral("$(SOURCE_LIST)"), cmakeSourceList(filtered(files, isCppFile), *path)},
        {QByteArrayLiteral("$(DOUBLE_PRECISION)"),
         config.precision == Precision::Double ? QByteArrayLiteral("1") : QByteArrayLiteral("0")},
    };
    pairs += getGenericProjFileReplacements(config, sdk);
    if (withQt) {
        pairs += Replacements{{EXTRA_SOURCES, qtExtraSources(config, sdk, *path)},
                              {FIND_QT, QT_BLOCK},
                              {LINK_QT, QT_LINK_BLOCK}};
    } else {
        // Empty values, so that a project without Qt keeps none of these placeholders.
        pairs += Replacements{{EXTRA_SOURCES, {}}, {FIND_QT, {}}, {LINK_QT, {}}};
    }
    // fillFile places the file again and rewrites it through replaceInProjectFile.
    return fillFile(root, relative, list, pairs);
}

} // namespace

bool processCMakeProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                             const Sdk &sdk, const Fs::IFileSystem &fs)
{
    return fillCMakeList(root, relative, list, config, sdk, fs, false);
}

bool processCMakeQtBasedProjectFile(const QString &root, const QString &relative, FileList &list,
                                    const Config &config, const Sdk &sdk, const Fs::IFileSystem &fs)
{
    return fillCMakeList(root, relative, list, config, sdk, fs, true);
}

} // namespace Pr::Private
