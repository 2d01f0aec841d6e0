#include "LaunchScripts.h"

#include "private/QueuesNothing.h"

namespace Pr::Private {

void appendConsoleLauncherTasks(IProjectProcessingTask &, const Config &, const Sdk &)
{
    logQueuesNothing("appendConsoleLauncherTasks");
}

void appendCreateDefaultSettings(IProjectProcessingTask &, Config &, const Sdk &,
                                 const tl::optional<Demo> &)
{
    logQueuesNothing("appendCreateDefaultSettings");
}

} // namespace Pr::Private
