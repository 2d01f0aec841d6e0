#pragma once

// Rules about projects that the registry, the pages and the processing tasks share.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Error.h>
#include <project/Project.h>

#include <tl/expected.hpp>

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

// Splits at white space; a double-quoted run stays one argument without its quotes, and an
// escaped quote inside it stays as written, backslash included.
QStringList toArgList(const QString &text);

CrossOsStatus getCrossOsStatus(const Project &project);
bool canRun(CrossOsStatus status);

// The request that reconfigures the project: the given request keeps where and with which SDK,
// and takes every choice of the project's settings. An API this platform cannot build becomes
// the portable one of its language.
Config makeConfigFromProject(const Config &config, const Project &project);

// The world the demo's command loads, else the first world file in its folder; WorldNotFound.
tl::expected<QString, Error> getDemoDefaultWorldName(const Demo &demo);

} // namespace Pr
