#pragma once

// How a request follows the engine's changes when its project moves to an SDK of another internal
// version, and how the project's application template gets its own migration script queued.

#include <project/Config.h>
#include <project/Project.h>
#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>
#include <project/provider/IPackageLookup.h>

#include <tl/optional.hpp>

#include <QString>

namespace Pr {

// Applies, in increasing order, the step of every internal version v with from < v <= to; a move
// to an older or the same SDK changes nothing.
void migrateFromTo(Config &config, unsigned short from, unsigned short to);
// Internal version 54: the run settings' plugin names, when there are run settings.
void migrateTo_2_17(Config &config);
// Rewrites the request's plugins named after "-extern_plugin" in the run arguments to their
// names for internal version 54. The arguments come back joined by single blanks.
void migrateRunSettingsTo_2_17(Config &config);
// Internal version 55 has no VR template: the first one of the request goes.
void migrateTo_2_18(Config &config);

// Records the installed template version's name and version in the request and, when the project
// changes templates, queues the template's migration script from the project's template version
// (or one derived from its SDK's version). A template that is not installed, a missing script or
// an underivable version queue nothing.
void appendTemplateMigrationTask(Private::IProjectProcessingTask &task, Config &config,
                                 const Project &project, const Sdk &newSdk,
                                 const IPackageLookup &provider);

// The template version a project of the SDK version started with: "2.16.1-rc2_5" gives
// "2.16.1_1", "2.18" gives "2.18.0_1"; no value when the version has no parts or one of its first
// three is not a plain decimal number.
tl::optional<QString> to_zero_revision_template_version(const QString &sdkVersion);

} // namespace Pr
