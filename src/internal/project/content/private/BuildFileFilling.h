#pragma once

// The filling of build files as steps of a project task (CheckedStep). Build files lie in the
// user's project: a filling rewrites a file only where it stays in the project, links inside
// followed, and a rewrite refused for a link leading out, or one that does not reach the disk,
// makes its step a failed one.

#include <project/FileList.h>
#include <project/processing/FileOperations.h>

#include <tl/optional.hpp>

#include <QString>

namespace Pr::Private {

// The absolute path of the file below the root, with every link on the way followed while it
// stays in the project; none, with a warning naming the file, when one leads out.
tl::optional<QString> placeFileToFill(const QString &root, const QString &relative);
// Replaces in the file placed so, through the door (replaceInProjectFile): a file the user changed
// keeps its content and the filled text goes to its side file. False when it was refused or could
// not be rewritten. A missing file is logged and left, as the template files an SDK lacks.
bool fillFile(const QString &root, const QString &relative, FileList &list, const Replacements &pairs);
// The file of that name in the folder of another, both relative to the root.
QString besideFile(const QString &relative, const QString &name);

} // namespace Pr::Private
