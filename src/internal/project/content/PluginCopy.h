#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

// The files of the plugins a project uses.
namespace Pr::Private {

class IProjectProcessingTask;

// Queues the copies of the configuration's plugins, then the demo's, each once, from the layout of
// the SDK's generation (see private/PluginStructure.h); a folder of the demo replaces the SDK's.
// What does not exist is left out. A name that is not one path component is skipped with a warning.
void appendPluginTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                       const tl::optional<Demo> &demo);

} // namespace Pr::Private
