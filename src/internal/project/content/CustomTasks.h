#pragma once

// The file steps that the SDK metadata of each engine generation describes: folders to create
// and SDK or demo files to copy, each under conditions on edition, API, precision, OS, plugins
// and features.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>
#include <project/sdkmeta/SdkMetaRecords.h>

#include <tl/optional.hpp>

namespace Pr::Private {

// Every step of the SDK's tree whose conditions hold for the project, in the tree's order. A
// step whose conditions fail is left out with everything below it; a demo step without a demo is
// left out alone. Sources are not looked at: a missing one fails when its subtask runs.
void appendCustomDataTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                           const tl::optional<Demo> &demo);
// What those steps copy from the demo, relative to the demo's folder, in the tree's order.
QStringList customDemoSources(const Config &config, const Sdk &sdk);
// One node of such a tree and, when its conditions hold, the nodes below it.
void executeCustomTask(IProjectProcessingTask &task, const CustomTask &node, const Sdk &sdk,
                       const Config &config, const tl::optional<Demo> &demo);

} // namespace Pr::Private
