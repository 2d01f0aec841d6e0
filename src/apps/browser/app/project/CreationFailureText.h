#pragma once

#include <browser/app/project_creator/CreationFailure.h>

#include <tl/optional.hpp>

#include <QString>

namespace App::Private {

// What the user reads when a project request ended without its task: why, by the creator's reason.
// `newProject` tells a creation from a change of an existing project. No reason at all reads as an
// unknown package.
QString mapCreationFailure(const tl::optional<CreationFailure> &failure, bool newProject);

} // namespace App::Private
