#pragma once

#include <tl/optional.hpp>

#include <QString>

// Symbolic links as they are written.
namespace Pr::Private {

// The text stored in the link; no value when the path is not a link.
tl::optional<QString> readLink(const QString &path);
// Whether the link at the relative path below the folder stays in it wherever it is recreated
// with the same text beside the same entries: its target is relative, and the path, resolved
// component by component with every link on the way followed, never leaves the folder.
bool linkStaysInside(const QString &folder, const QString &relative);

} // namespace Pr::Private
