#include "PluginCopy.h"

#include "private/QueuesNothing.h"

namespace Pr::Private {

void appendPluginTasks(IProjectProcessingTask &, const Config &, const Sdk &,
                       const tl::optional<Demo> &)
{
    logQueuesNothing("appendPluginTasks");
}

} // namespace Pr::Private
