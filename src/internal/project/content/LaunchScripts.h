#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

// The project's launch scripts and the run and edit settings a new project starts with.
namespace Pr::Private {

class IProjectProcessingTask;

void appendConsoleLauncherTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// Writes the default run and edit settings into the request, which the new project records.
void appendCreateDefaultSettings(IProjectProcessingTask &task, Config &config, const Sdk &sdk,
                                 const tl::optional<Demo> &demo);

} // namespace Pr::Private
