/*
 * Finds package folders by listing a folder's subfolders and keeping each one in which the
 * manifest path is a file; when getSubdirs returns nothing, the list is empty.
 */
#include "PackageFolders.h"

#include <package/private/InstalledPackage.h>

#include <fs/IFileSystem.h>
#include <fs/Utils.h>

namespace Pk {

QStringList findPackages(const QString &folder, const Fs::IFileSystem &fs)
{
    QStringList packages;
    const auto subfolders = fs.getSubdirs(folder);
    if (!subfolders)
        return packages;
    for (const QString &subfolder : *subfolders) {
        if (fs.isFile(Fs::join(subfolder, QString::fromLatin1(Private::MANIFEST_FILENAME))))
            packages.append(subfolder);
    }
    return packages;
}

} // namespace Pk
