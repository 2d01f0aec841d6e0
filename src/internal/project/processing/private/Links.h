#pragma once

#include <tl/optional.hpp>

#include <QString>

// Symbolic links taken as they are written, never followed.
namespace Pr::Private {

// The text stored in the link; no value when the path is not a link.
tl::optional<QString> readLink(const QString &path);
// Creates a link holding the target text unchanged.
bool makeLink(const QString &target, const QString &path);
// Whether a link stored in the folder with this target names something inside the root, judged
// on the text alone: a relative target without a way out of the root.
bool linksInside(const QString &linkFolder, const QString &target, const QString &root);

} // namespace Pr::Private
