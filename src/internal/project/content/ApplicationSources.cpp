#include "ApplicationSources.h"

#include "ProjectFiles.h"

#include "private/QueuesNothing.h"

namespace Pr::Private {

void appendCppCompSystemTask(IProjectProcessingTask &, const Config &, const Sdk &)
{
    logQueuesNothing("appendCppCompSystemTask");
}

void appendAppTemplateIncludeTasks(IProjectProcessingTask &, AppTemplate, const Config &,
                                   const Sdk &)
{
    logQueuesNothing("appendAppTemplateIncludeTasks");
}

void appendDocFileTask(IProjectProcessingTask &, const Config &, const Sdk &)
{
    logQueuesNothing("appendDocFileTask");
}

// The template's sources are still to come; its build and IDE files come last, so that their
// filling lists every source queued before.
void appendTemplateSourceTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    logQueuesNothing("appendTemplateSourceTasks");
    appendProjFileTask(task, config, sdk);
}

bool hasDemoSources(const Config &, const Demo &)
{
    logQueuesNothing("hasDemoSources");
    return false;
}

void appendDemoTemplateTasks(IProjectProcessingTask &, const Config &, const Sdk &, const Demo &,
                             bool)
{
    logQueuesNothing("appendDemoTemplateTasks");
}

void appendTemplatePluginSourcesTask(IProjectProcessingTask &, const Config &, const Sdk &, bool,
                                     bool)
{
    logQueuesNothing("appendTemplatePluginSourcesTask");
}

void appendProjFileTasks(IProjectProcessingTask &, const Config &, const Sdk &, const Project &,
                         const tl::optional<Demo> &, bool)
{
    logQueuesNothing("appendProjFileTasks");
}

void appendSamplesPackProjFilesReconfigureTask(IProjectProcessingTask &, const Config &,
                                               const Sdk &)
{
    logQueuesNothing("appendSamplesPackProjFilesReconfigureTask");
}

} // namespace Pr::Private
