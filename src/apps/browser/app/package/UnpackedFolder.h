#pragma once

#include <QString>

namespace Fs {
class IFileSystem;
}

namespace App {

// Takes back a package folder that an unpacking has just made and that no registry took: the
// folder goes, and so does the kind's folder above it (`kindFolderName`, the service's own) when
// nothing else is left in it. The unpacking never writes into a folder that was there before, so
// nothing of the user's is below.
void discardUnpackedFolder(const Fs::IFileSystem &fs, const QString &folder, const QString &kindFolderName);

} // namespace App
