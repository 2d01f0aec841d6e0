#pragma once

#include <fs/ConfinedPath.h>

#include <tl/optional.hpp>

#include <QString>

namespace Pk::Private {

// The folders of one unpacking, each opened once: the storage root, as its path led there, and its
// download folder (".tmp"), opened from it without following a link. The download folder holds the
// archive and the extraction folder; the package goes into the kind's folder of the root. The
// unpacking reaches all of them through these descriptors, so that a folder swapped for a link
// after they were opened takes nothing outside with it.
struct UnpackingFolders
{
    Fs::Descriptor root;
    Fs::Descriptor downloads;
    // In the download folder.
    QString archive;
    // The kind's folder in the root.
    QString kind;
    // The package folder in the kind's folder, and the extraction folder in the download folder.
    QString package;
};

// Opens the folders of the unpacking of `archivePath` into `destination`, which lies in the kind's
// folder of a root whose download folder holds the archive. No value when the paths are not laid
// out so, or the root or its download folder cannot be opened (that one a link, or missing).
tl::optional<UnpackingFolders> openUnpackingFolders(const QString &archivePath, const QString &destination);
// The same with the root alone opened, and the download folder left closed.
tl::optional<UnpackingFolders> openUnpackingRoot(const QString &archivePath, const QString &destination);
// Opens the download folder of the open root, without following a link; false when it cannot.
bool openDownloadFolder(UnpackingFolders &folders);

} // namespace Pk::Private
