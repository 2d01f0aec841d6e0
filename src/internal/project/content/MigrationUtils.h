#pragma once

// The SDK's migration scripts ("utils/upgrade"), copied into projects: into the project's own
// "utils/upgrade" from internal version 56 on, and, for internal versions 52 to 55, their version
// folders into the editor's data folder.

#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>

namespace Pr::Private {

// From internal version 56 on; the SDK's old interpreter stays out.
void appendCopyMigrationUtilsTasks(IProjectProcessingTask &task, const Sdk &sdk);
// For internal versions 52 to 55: the version folders from 2.8 on, with all they hold, into
// "data/editor2/upgrade"; the main script and the other top-level files stay out.
void appendEditor2MigrationTasks(IProjectProcessingTask &task, const Sdk &sdk);

} // namespace Pr::Private
