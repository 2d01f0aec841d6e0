#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

// The files of the plugins a project uses.
namespace Pr::Private {

class IProjectProcessingTask;

void appendPluginTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                       const tl::optional<Demo> &demo);

} // namespace Pr::Private
