#pragma once

#include <project/FileList.h>

#include <fs/IFileSystem.h>

#include <QHash>

#include <functional>

namespace Pr::Private {

// Whether a recorded path may be deleted below the root: a relative path of plain segments
// (none empty, "." or "..") whose parent folder, links resolved, lies inside the root. Project
// files travel between users, so their records must not steer a deletion out of the project.
// The verdict on each parent folder is kept in parents for the records that follow: a removal,
// which only deletes, cannot change it.
bool isDeletableRecord(const QString &canonicalRoot, const QString &relative, QHash<QString, bool> &parents);

// Deletes what the list records without a tag, save what the run keeps until it is placed anew,
// longest path first, so that recorded contents go before their folder: the files on the copy workers, then the links and folders in order. A file
// the user changed since its stamp stays, as the user's own. A folder goes only when empty: the
// user's own files keep it, which is no failure. A link goes as the link. Records that are not
// deletable are refused with a warning. Each folder tree logs one line with its files deleted and
// the time taken; each failure is logged on its own. progress(done, total) follows each entry as
// it is done, done counted from 0, one call at a time from any of the workers. Returns the
// recorded paths that should have gone and are still there: a file or link that could not be
// deleted, an empty folder that stayed. `kept`, when given, gets the recorded paths that stayed as
// the user's.
QStringList removeUntagged(const QString &root, const FileList &list, const Fs::IFileSystem &fs,
                           const std::function<void(int done, int total)> &progress = {},
                           QStringList *kept = nullptr);

} // namespace Pr::Private
