#pragma once

#include <fs/ConfinedPath.h>

#include <tl/optional.hpp>

#include <QString>

// The one check between names that reach a project task from outside (manifests, metadata,
// requests: world, demo and add-on names, package paths) and the user's disk: every path a task
// writes, rewrites or removes stays in the project folder. Each check that refuses logs one
// warning naming the operation and the path; valid requests never meet it.
namespace Pr::Private {

// A copy, folder or archive destination relative to the root: refused when absolute or when the
// root joined with it leads out of the root. "" and "." stand for the root itself.
bool acceptsDestination(const QString &root, const QString &destination, const char *operation);
// A folder to remove or a file to rewrite, relative to the root: as acceptsDestination, and the
// root itself is refused too.
bool acceptsPathBelowRoot(const QString &root, const QString &relative, const char *operation);
// An absolute path that must lie below the root.
bool acceptsAbsolutePathBelowRoot(const QString &root, const QString &path, const char *operation);

// The checks above read the text of a path; this one, made by a step when it runs, reads the disk.
// The absolute path of `relative` below the root with every link on the way followed only while
// it stays in the project (see Fs::resolveInsideRoot); no value, with a warning naming the
// operation, when one leads out.
tl::optional<QString> placeInsideRoot(const QString &root, const QString &relative,
                                      Fs::LastLink last, const char *operation);

} // namespace Pr::Private
