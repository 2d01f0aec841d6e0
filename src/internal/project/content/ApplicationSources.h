#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Project.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

// The project's own sources: the component system, the include files of its application
// templates, the engine's documentation files, the sources and build and IDE files of the
// template or of the demo, the plugin templates' sources, and the regeneration of the build and
// IDE files when a project is reconfigured.
namespace Pr::Private {

class IProjectProcessingTask;

void appendCppCompSystemTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The include files of one application template.
void appendAppTemplateIncludeTasks(IProjectProcessingTask &task, AppTemplate appTemplate,
                                   const Config &config, const Sdk &sdk);
// The XML documentation files of the engine's C# and include folders.
void appendDocFileTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The template's sources with their build and IDE files.
void appendTemplateSourceTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// Whether the demo brings sources for the request; when not, the template's sources are used.
bool hasDemoSources(const Config &config, const Demo &demo);
void appendDemoTemplateTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                             const Demo &demo, bool reconfigure);
// The sources of the editor and engine plugin templates; the flags say which of the two the
// project had already, so that only the others are added.
void appendTemplatePluginSourcesTask(IProjectProcessingTask &task, const Config &config,
                                     const Sdk &sdk, bool hadEditorPlugin, bool hadEnginePlugin);
// Regenerates the build and IDE files of a reconfigured project; regenerateCsProject when the
// recorded C# project was given up and must be made again.
void appendProjFileTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                         const Project &project, const tl::optional<Demo> &demo,
                         bool regenerateCsProject);
// Regenerates the build files of a samples-pack project.
void appendSamplesPackProjFilesReconfigureTask(IProjectProcessingTask &task, const Config &config,
                                               const Sdk &sdk);

} // namespace Pr::Private
