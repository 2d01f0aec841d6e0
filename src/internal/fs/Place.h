#pragma once

#include <QString>

#include <tl/optional.hpp>

// Where paths lead on disk, so that one folder or file is known under any of its names: through
// a link, "..", a doubled or trailing separator, or a bind mount that shows it at another path.
namespace Fs {

// The absolute, cleaned path with the links of its longest existing part resolved; the rest, which
// does not exist, follows as written. Empty for an empty path.
QString resolvedPath(const QString &path);

// One text per place: the device and inode of what exists at the path, else its resolved path.
// The key of an existing place never starts with "/", so the two kinds never meet.
QString placeKey(const QString &path);

// What stands at the path, taken as itself when it is a link, for as long as it exists: its device,
// inode and birth time. A folder made again at the path may get the inode of the one that went,
// never its birth time. Empty when nothing is there or the file system keeps no birth time.
QString identityKey(const QString &path);
// The same two keys of what the open descriptor holds, whatever path leads to it by now.
QString placeKeyOf(int descriptor);
QString identityKeyOf(int descriptor);

// Whether the two paths name one place.
bool isSamePlace(const QString &first, const QString &second);

// Whether the path is the folder or lies below it, under any names of the two and wherever a mount
// shows them.
bool isSameOrInside(const QString &path, const QString &folder);
// Where the path lies below the folder, by place: its path relative to the folder, "." for the
// folder itself; none when it lies elsewhere. A folder that exists and is shown below the folder
// by a mount there (bound inside) lies where that mount shows it.
tl::optional<QString> placeBelow(const QString &path, const QString &folder);

} // namespace Fs
