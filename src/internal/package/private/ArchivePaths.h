#pragma once

#include <tl/expected.hpp>

#include <QByteArray>
#include <QString>

// Where the entries of a package archive land. A package archive holds one top-level folder whose
// contents become the contents of the extraction folder, so an entry's first path component is
// dropped and the rest is taken relative to that folder. Names stay the archive's bytes: nothing
// is decoded or re-encoded on the way.
namespace Pk::Private {

// The entry name relative to the extraction folder ("." for the top-level folder itself), or why
// the name is refused: it is empty, absolute, or has a ".." component.
tl::expected<QByteArray, QString> mapEntryPath(const QByteArray &name);

// Whether a symbolic link placed at `linkPath` (as mapEntryPath gives it) with the stored target
// resolves inside the extraction folder whatever the other links of the folder point to: the
// target is relative, its ".." components come first and climb no higher than the link's own
// folder. A ".." after a named component could climb out of a link's target, so it is refused.
bool isLinkTargetInside(const QByteArray &linkPath, const QByteArray &target);

} // namespace Pk::Private
