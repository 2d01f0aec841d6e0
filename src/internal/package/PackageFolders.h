#pragma once

#include <QString>
#include <QStringList>

namespace Fs {
class IFileSystem;
}

namespace Pk {

// The immediate subfolders of the folder that hold an entry named "manifest", in the order the
// file system lists them; none when the folder does not exist. Nothing is read or parsed.
QStringList findPackages(const QString &folder, const Fs::IFileSystem &fs);

} // namespace Pk
