#pragma once

#include <fs/ConfinedPath.h>
#include <fs/IFileSystem.h>

#include <QString>

namespace Pr::Private {

// Copies the folder's tree to the destination, complete or not at all: the source is listed
// before anything is created (the destination may lie inside it), the copy is made in a new
// sibling "<destination>.partial-<random>" and moved into place after the last entry; a failure
// removes the partial folder and leaves the destination as it was. A folder or entry of the
// source that cannot be read is such a failure, and its warning names it. What an interrupted
// backup left beside the destination is removed first, where it is this user's folder holding the
// partial copy's first entry, its mark, naming this source; anything else of such a name stays,
// named in the log, and so does whatever a mount shows in such a copy. Until
// the folders get their modes, just before the copy is moved into place, only this user may enter
// it; a copy that by then holds anything but the entries made in it (one moved, replaced or added)
// fails the backup, which names it. A destination that holds anything is refused, unless it is
// the finished backup of this source (see finishedBackupMark), looked for in the folder the copy
// is made in: that counts as done. One that is a link is refused: the link is the user's. Links
// are copied as links with their target unchanged, modes are kept (set through the copy's
// descriptor, never through a link), fifos, sockets and devices are left out with a warning.
bool backupFolder(const QString &source, const QString &destination, const Fs::IFileSystem &fs);

// The mark of the finished backup of the source in the open folder, opened; invalid when the
// folder is no such backup. The copy gets the mark, BACKUP_MARK naming the source, as its last
// file, renamed in it from the partial copy's: so only a folder of this user holding a regular
// file of this user of that name, made in it and naming the source, is one.
Fs::Descriptor finishedBackupMark(int folder, const QString &source);

} // namespace Pr::Private
