#include "CopyConfiguration.h"

#include "private/QueuesNothing.h"

namespace Pr::Private {

void appendCopyConfigurationTasks(IProjectProcessingTask &, const Config &, const QString &)
{
    logQueuesNothing("appendCopyConfigurationTasks");
}

void appendSamplesPackTasks(IProjectProcessingTask &, const Demo &)
{
    logQueuesNothing("appendSamplesPackTasks");
}

} // namespace Pr::Private
