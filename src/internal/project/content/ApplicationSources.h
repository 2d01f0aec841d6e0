#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Project.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

// The project's own sources: the component system, the include files of its application
// templates, the engine's documentation files, the sources and build and IDE files of the
// template (ApplicationSources.cpp) or of the demo (DemoSources.cpp), the plugin templates'
// sources (PluginSources.cpp), and the build and IDE files of a reconfigured project
// (ProjectFileReconfiguration.cpp). Each only queues; the copies run later on the worker thread.
namespace Pr::Private {

class IProjectProcessingTask;

// Up to internal version 47, when the configuration asks for it.
void appendCppCompSystemTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The include files of one application template, for the C++ APIs.
void appendAppTemplateIncludeTasks(IProjectProcessingTask &task, AppTemplate appTemplate,
                                   const Config &config, const Sdk &sdk);
// The XML documentation files of the engine's C# and include folders, from internal version 47.
void appendDocFileTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The templates' includes and logic, the API's main files once, the documentation files and
// last the build and IDE files.
void appendTemplateSourceTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// Whether the demo brings sources for the request; when not, the template's sources are used.
bool hasDemoSources(const Config &config, const Demo &demo);
// The demo's build file under the project's name, processed, and unless buildFileOnly its
// sources; a demo without a build file for the API falls back to the template's. Nothing for a
// project name that cannot become file names.
void appendDemoTemplateTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                             const Demo &demo, bool buildFileOnly);
// The sources of the editor and engine plugin templates with the SDK's plugin samples; the flags
// say which of the two the project had already, so that only the others are added and, of
// those, only a missing build file is made again. A plugin whose name or vendor is not an
// identifier gets nothing, with a warning.
void appendTemplatePluginSourcesTask(IProjectProcessingTask &task, const Config &config,
                                     const Sdk &sdk, bool hadEditorPlugin, bool hadEnginePlugin);
// A build file on disk is processed again and its SDK paths and .NET generation rewritten;
// a missing one comes from the demo when it has sources, else from the SDK's template, as it
// does always with regenerateCsProject (the recorded C# project was given up).
void appendProjFileTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                         const Project &project, const tl::optional<Demo> &demo,
                         bool regenerateCsProject);
// Processes the other build files in a samples-pack project's "source" folder, each with its
// tool's processor, and adds the debugger views when a Visual Studio project is among them.
void appendSamplesPackProjFilesReconfigureTask(IProjectProcessingTask &task, const Config &config,
                                               const Sdk &sdk);

} // namespace Pr::Private
