#pragma once

#include "IFileSystem.h"

#include <QString>
#include <QStringList>
#include <QSet>

namespace Fs {

// The folders a removal must never take: "/", the home folder (the account's in the
// password database when HOME is empty), the user's configuration, data and cache folders, the
// user's own folders (desktop, documents, downloads, pictures, music, videos, templates, public
// share), the application's data, cache and documents locations, and every ancestor of these,
// under any name: a link, or a bind mount, which only the device and inode tell. A project
// file imported from such a folder would make it the project folder. The storage locations belong
// to the GUI thread, so they are named there; the guard is made there or from them, and asked on
// any thread.
class FolderRemovalGuard
{
public:
    explicit FolderRemovalGuard(const Fs::IFileSystem &fs);
    // From the folders named on the GUI thread (namedFolders), each looked at here: any thread.
    explicit FolderRemovalGuard(const QStringList &named);

    // The folders to protect as named now: only on the GUI thread. Reads only the desktop's list
    // of user folders; the guard looks at each folder, which takes several milliseconds.
    static QStringList namedFolders(const Fs::IFileSystem &fs);

    // False for an empty or relative path and for a protected folder, under any name.
    bool allows(const QString &folder) const;

private:
    void protect(const QString &location);

    // Paths, and keys of device and inode (Fs::placeKey).
    QSet<QString> m_protected;
};

} // namespace Fs
