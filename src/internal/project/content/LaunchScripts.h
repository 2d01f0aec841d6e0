#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Sdk.h>
#include <project/processing/FileOperations.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>

// The project's launch scripts and the run and edit settings a new project starts with.
namespace Pr::Private {

class IProjectProcessingTask;

// launch_release.sh, launch_debug.sh and launch_editor.sh in the project's root, copied from the
// SDK's templates and filled with the engine command line the program itself would use. A project
// name that cannot be written into a file gets none of them.
void appendConsoleLauncherTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The release and debug scripts, filled with the pairs and then the command line.
void appendApplicationLauncherTask(IProjectProcessingTask &task, const Config &config,
                                   const Sdk &sdk, const QString &templatesPath,
                                   const Replacements &pairs);
// launch_editor.sh, from the template launch_editor_app.sh.
void appendEditorLauncherTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                              const QString &templatesPath, const Replacements &pairs);
// The driver a .NET C# project starts through, and its program's extension; empty otherwise.
QByteArray getRunner(bool dotnet);
QByteArray getExectutableExtenstion(bool dotnet);

// Writes the default run and edit settings into the request, which the new project records.
// Queues nothing.
void appendCreateDefaultSettings(IProjectProcessingTask &task, Config &config, const Sdk &sdk,
                                 const tl::optional<Demo> &demo);

} // namespace Pr::Private
