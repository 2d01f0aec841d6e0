#pragma once

// Rules about projects that the registry, the pages and the processing tasks share.

#include <project/Enums.h>
#include <project/Project.h>

#include <QString>
#include <QStringList>

namespace Pr {

// Removes one leading "Brakmor" (letter case counts) in place.
void normalizePluginName(QString &name);

// The file an IDE opens for the project: by its API, in its "source" folder or beside the project
// file. Empty, after a soft assertion, for a script-only project or an unknown API.
QString getIdeProjectFilepath(const Project &project, const QString &projectFolder);

// The options of the SDK's upgrade script that skip each source migration the flags leave out.
QStringList migrationFlagsToCommandLineArgs(MigrationFlags flags);

} // namespace Pr
