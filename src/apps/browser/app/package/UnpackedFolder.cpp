/*
 * Removes a freshly unpacked package folder, then removes its parent only when the parent bears
 * the kind folder's name, is a directory and is empty.
 */
#include "UnpackedFolder.h"

#include <fs/IFileSystem.h>
#include <fs/Utils.h>

namespace App {

void discardUnpackedFolder(const Fs::IFileSystem &fs, const QString &folder, const QString &kindFolderName)
{
    // A failed removal leaves the parent untouched.
    if (folder.isEmpty() || !fs.removeDirRecursively(folder))
        return;
    const QString kindFolder = Fs::getPath(folder);
    if (Fs::getFilename(kindFolder) == kindFolderName && fs.isDir(kindFolder) && fs.isDirEmpty(kindFolder))
        fs.removeDir(kindFolder);
}

} // namespace App
