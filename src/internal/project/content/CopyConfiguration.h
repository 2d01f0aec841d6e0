#pragma once

#include <project/Config.h>
#include <project/Demo.h>

#include <QString>

// The copies that an SDK's or a demo's copy manifest describes, and the content of a samples
// pack that a project starts from.
namespace Pr::Private {

class IProjectProcessingTask;

// The copies listed by the XML file "manifest" in the folder (see private/CopyManifest.h). A
// missing or unreadable manifest queues nothing and says nothing.
void appendCopyConfigurationTasks(IProjectProcessingTask &task, const Config &config,
                                  const QString &folder);
void appendSamplesPackTasks(IProjectProcessingTask &task, const Demo &demo);
// "<name>.sample" from the samples pack's folder into the project's root.
void appendSamplesPackCopyMetaTask(IProjectProcessingTask &task, const Demo &demo);

} // namespace Pr::Private
