#pragma once

// The project's build or IDE project file: copied from the SDK's IDE template folder and then
// filled in, which replaces the template's "$(NAME)" placeholders with the project's sources
// rendered in the build tool's syntax and with the values all build files share (the generic
// pairs: GUID, name, world, precision defines, the engine command line for debugging).

#include <project/Config.h>
#include <project/Demo.h>
#include <project/FileList.h>
#include <project/Sdk.h>
#include <project/processing/FileOperations.h>

#include <fs/IFileSystem.h>

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Pr::Private {

class IProjectProcessingTask;

// Whether the project's name may become its build files' names; when not, says so in a warning.
bool acceptsProjectFileName(const Config &config);
// Queues the copies of the API's template files and, after them, the filling of the build file.
// A name that cannot become the project's file names queues nothing, with a warning.
void appendProjFileTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The extra build files of a project that takes its sources from a demo: the demo's CMake
// folder with the SDK's variables file over it, or the demo's Visual Studio filters file.
void appendAdditionalProjFilesTask(IProjectProcessingTask &task, const Config &config,
                                   const Demo &demo, const Sdk &sdk);
// The build file of a plugin project.
QString getPluginProjectFilename(const Config &config, const QString &baseName);
// The build file relative to the project root; empty for an API without one.
QString get_proj_rel_filepath(const Config &config);
// "CMakeLists.txt", or a Visual Studio project or filters file.
bool is_build_file(QStringView path);

// Fills the copied build file, relative to the project root, with the processor of the
// configuration's API; for .NET also the Visual Studio Code files, the solution and the launch
// profile beside it. Runs on the worker thread. Every file is rewritten only where it stays in
// the project (see placeFileToFill), through the door that keeps a file the user changed and
// records the write as the run's (see fillFile): false when one was refused for a link leading out or could
// not be read or rewritten. A missing file is logged and left.
bool processProjectFile(const QString &root, const QString &relative, FileList &list,
                        const Config &config, const Sdk &sdk, const Fs::IFileSystem &fs);
// One processor per build tool; each lists the sources below the build file's folder.
bool processVcxProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                           const Sdk &sdk);
bool processMakeProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                            const Sdk &sdk);
bool processQMakeProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                             const Sdk &sdk);
bool processCMakeProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                             const Sdk &sdk, const Fs::IFileSystem &fs);
bool processCMakeQtBasedProjectFile(const QString &root, const QString &relative, FileList &list,
                                    const Config &config, const Sdk &sdk, const Fs::IFileSystem &fs);
bool processCsDncProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                             const Sdk &sdk);
bool processCsVsProjectFile(const QString &root, const QString &relative, FileList &list, const Config &config,
                            const Sdk &sdk);
// Queues the filling of the build file as a step of its own, which fails when a rewrite was
// refused; the values are copied now.
void appendProjectFileProcessing(IProjectProcessingTask &task, const QString &relative,
                                 const Config &config, const Sdk &sdk);

// The nine pairs every build file gets after its own, unescaped (each file format escapes what
// it needs): "$(PROJECT_GUID)" a fresh GUID at every call, "$(PROJECT_NAME)", "$(WORLD_NAME)",
// "$(SDK_PATH)", "$(EXTRA_DEFINES)", "$(DOUBLE)", "$(DOUBLE_PRECISION)", "$(MOC_DOUBLE)" and
// "$(DEBUG_COMMAND)" with the given plugins, or with the default ones.
Replacements getGenericProjFileReplacements(const Config &config, const Sdk &sdk,
                                            const QStringList &plugins);
Replacements getGenericProjFileReplacements(const Config &config, const Sdk &sdk);
// The engine plugin, vendor and name run together, when the project has one and both are
// identifiers; otherwise none, with a warning.
QStringList getDebugCommandDefaultPlugins(const Config &config);
// The engine arguments for debugging the project's application, as one text.
QString getDebugCommand(const Config &config, const Sdk &sdk, const QStringList &plugins);
// Whether the world name may stand in the build files and in the engine's console command: one
// that the engine's rule passes (isPassableWorldName: no quote, no "&&", no control character,
// so no line break), that cannot end a CMake bracket argument (no "]" followed by "]" or "="),
// and that holds nothing a shell expands inside double quotes ("$", "`", "\").
bool isBuildableWorldName(const QString &world);
// The project's default world as everything made for the project names it (the data files, the
// project file, the build files, the debug command): the project's name when there is none, and
// in place of a name isBuildableWorldName refuses, with a warning.
QString buildableDefaultWorld(const Config &config);
// The world the application loads at start; empty for none. A starting world whose name cannot
// go inside the engine's console command or a build file is none too, with a warning.
QString getStartingWorld(const Config &config);

} // namespace Pr::Private
