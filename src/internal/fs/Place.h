#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <tl/optional.hpp>

// Where paths lead on disk, so that one folder or file is known under any of its names: through
// a link, "..", a doubled or trailing separator, or a bind mount that shows it at another path.
namespace Fs {

struct Mount;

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

// Whether a path is a folder or lies below it, as far as can be told.
enum class Nesting {
    Inside,
    Elsewhere,
    // A folder on the way could not be looked at: the path may lie inside.
    Unknown,
};

// Paths compared by place for one check: the mount table is read once, and each path is walked up
// once however many others it is compared with. Nothing is looked up by name on the way, so no
// link is followed and no automount set off.
class PlaceCheck
{
public:
    PlaceCheck();
    ~PlaceCheck();
    PlaceCheck(const PlaceCheck &) = delete;
    PlaceCheck &operator=(const PlaceCheck &) = delete;

    // Whether the path is the folder or lies below it, under any names of the two and wherever a
    // mount shows them. A folder that is not there is known by its path.
    Nesting nesting(const QString &path, const QString &folder);
    // Whether a mount below the folder shows the folder at the path or one inside it: a removal of
    // the folder would reach into it there.
    bool isPartShownBelow(const QString &path, const QString &folder);
    // Whether where the path lies can be told: what exists of it opens, and the way up from there
    // reaches the root. Not so on a disk of another machine, in a folder made private, on a dead
    // network mount.
    bool canBeLookedAt(const QString &path);

    struct Within;
    struct Met;
    struct Walk;

private:
    const QVector<Mount> &mounts();
    const Walk &walked(const QString &path);

    tl::optional<QVector<Mount>> m_mounts;
    QHash<QString, Walk> m_walks;
};

// The same for one pair.
Nesting nesting(const QString &path, const QString &folder);
// Whether the path is the folder or lies below it by their resolved paths alone, as a folder that
// cannot be looked at is known.
Nesting nestingByPath(const QString &path, const QString &folder);
// The same for the open folder, wherever a mount shows it.
Nesting nestingOf(int descriptor, const QString &folder);
// Whether a mount shows the open folder where it is met, or may.
bool isMountRoot(int descriptor);
// Where the path lies below the folder, by place: its path relative to the folder, "." for the
// folder itself; none when it lies elsewhere or a folder on the way cannot be listed. A folder
// that exists and is shown below the folder by a mount there (bound inside) lies where that mount
// shows it; one of which only a folder is bound inside, at that mount's point.
tl::optional<QString> placeBelow(const QString &path, const QString &folder);

} // namespace Fs
