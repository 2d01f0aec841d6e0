#pragma once

// The engine's own data in every project, below its "data" folder: "core" and "scripts", the
// editor's "editor2" and the root mount file. Each data folder comes as the archive the SDK ships,
// else, with the SDK's packer, packed into an archive (or copied from the SDK's archive cache
// when an archive of the same content was packed before), else as a plain folder.

#include <project/Config.h>
#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>

namespace Pr::Private {

// Reads the SDK folder to decide (existence tests and the cache key's walk of the folders to
// pack) and writes nothing.
void appendSystemDataTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);

} // namespace Pr::Private
