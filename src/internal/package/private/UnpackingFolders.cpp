/*
 * Checks that an archive path and a destination lie as root/kind/package, with the archive in the
 * root's ".tmp" folder. It then opens the root by its path, and the download folder from the
 * root's descriptor without following a link. openUnpackingFolders does both steps.
 * openUnpackingRoot stops after the root.
 */
#include "UnpackingFolders.h"

#include <fs/Utils.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>

namespace Pk::Private {

namespace {

constexpr char DOWNLOADS_NAME[] = ".tmp";

// A name of an entry in a folder: opened from the folder, "." and ".." would be other folders.
bool isEntryName(const QString &name)
{
    // An empty name is refused as well.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

tl::optional<UnpackingFolders> openUnpackingFolders(const QString &archivePath, const QString &destination)
{
    tl::optional<UnpackingFolders> opened = openUnpackingRoot(archivePath, destination);
    if (!opened || !openDownloadFolder(*opened))
        return tl::nullopt;
    return opened;
}

tl::optional<UnpackingFolders> openUnpackingRoot(const QString &archivePath, const QString &destination)
{
    UnpackingFolders opened;
    opened.package = Fs::getFilename(destination);
    const QString kindFolder = Fs::getPath(destination);
    opened.kind = Fs::getFilename(kindFolder);
    const QString root = Fs::getPath(kindFolder);
    opened.archive = Fs::getFilename(archivePath);
    const QString downloads = Fs::join(root, QString::fromLatin1(DOWNLOADS_NAME));
    // The archive's folder is compared after cleaning, so paths such as "r/./.tmp" and "r/.tmp/"
    // still match.
    if (!isEntryName(opened.package) || !isEntryName(opened.kind) || !isEntryName(opened.archive) || root.isEmpty()
        || QDir::cleanPath(Fs::getPath(archivePath)) != QDir::cleanPath(downloads))
        return tl::nullopt;
    // Links on the root's own path are followed. Only ".tmp", opened below it, refuses a link.
    opened.root.reset(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.root.get() < 0)
        return tl::nullopt;
    return opened;
}

bool openDownloadFolder(UnpackingFolders &folders)
{
    folders.downloads.reset(
        ::openat(folders.root.get(), DOWNLOADS_NAME, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return folders.downloads.get() >= 0;
}

} // namespace Pk::Private
