#pragma once

#include "ConfinedPath.h"

#include <tl/optional.hpp>

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace Fs {

class IFileSystem;

// While it lives, the files that this thread removes through the service count into the given
// total instead of a log line each, and the folders it removes go unlogged too: whoever made it
// logs the whole tree as one line. Failures are still logged one by one. A scope made inside
// another counts for itself until it ends, and the outer one then counts again.
class TreeRemovalScope
{
public:
    explicit TreeRemovalScope(std::atomic<int> &files);
    ~TreeRemovalScope();
    TreeRemovalScope(const TreeRemovalScope &) = delete;
    TreeRemovalScope &operator=(const TreeRemovalScope &) = delete;

private:
    std::atomic<int> *m_outer;
};

// A folder opened once for its removal, with the folder that held it then and its name there, so
// that the removal takes what was checked on the descriptor, whatever is renamed into its place
// afterwards. A link at the path is held as the link: `folder` is then invalid, and the removal
// takes the link alone.
struct OpenedFolder
{
    Descriptor holder;
    QString name;
    Descriptor folder;
};

// The folder at the path, its last component not followed; no value when nothing is there or the
// entry is neither a folder nor a link. The folders on the way are followed. With no value,
// `failure` gets why: ENOENT alone says that nothing is there.
tl::optional<OpenedFolder> openForRemoval(const QString &path, int *failure = nullptr);

// Removes the opened folder and everything below it as removeTreeBelowWithProgress does, through
// its descriptor: the folder itself goes from its holder only while the entry of its name there
// is still that folder.
bool removeOpenedWithProgress(const IFileSystem &fs, const OpenedFolder &opened,
                              const std::function<void(int, int)> &progress);

namespace Private {

struct RemovedTree
{
    // Whether the folder itself went.
    bool removed = false;
    int files = 0;
};

// Removes the entry `name` of the open folder and, when it is a folder, everything below it,
// through descriptors: each folder opened from the one that holds it without following a link,
// each entry removed from its folder through the service (removeFileBelow, removeDirBelow), so
// that a subclass's take part and a folder renamed or swapped for a link meanwhile takes nothing
// outside with it. A link goes as the link. Near the top the folders are listed, and held open,
// until there are enough subtrees to share; several threads then remove the files found on the
// way and the subtrees whole, and the folders above them go last, deepest first. Goes on past
// failures, which the service logs one by one.
RemovedTree removeTreeBelow(const IFileSystem &fs, int folder, const QString &name);

// Removes the entry `name` of the open folder as removeTreeBelow does, but first every file and
// link, folder after folder from the top, then the folders deepest first, calling
// progress(removed, total) after each entry. Stops at the first failure, and at a folder that
// cannot be opened below the one that held it (made a link meanwhile, or unreadable).
bool removeTreeBelowWithProgress(const IFileSystem &fs, int folder, const QString &name,
                                 const std::function<void(int, int)> &progress);

// Removes the open `top`, a folder the program made and may have closed (read-only) itself, as the
// entry `name` of the open `folder` while that entry is still it, through its descriptor as
// removeOpenedWithProgress does; but each folder in it is opened up to its owner before it is
// emptied, and the removal goes on past failures, which are logged one by one. The program made
// only entries of this user: one of another account stays, named. No folder beyond the top's own
// mount is entered or opened up: one a mount shows there, the top included, stays with what it
// shows, and its place is named. The top's file `last`, where given, goes after everything else,
// right before the top: a removal cut short leaves it to tell what the rest is. True when
// everything went.
bool removeOwnOpened(const IFileSystem &fs, int folder, const QString &name, int top,
                     const QString &last = QString());

// Removes the entry `name` of the open folder, which `path` names, but leaves each of the kept
// folders below it with what they hold and the folders that lead to them. A kept folder is told by
// its device and inode, however its path spells it and wherever the walk meets it (a mount
// included), and also by its place below `path` as spelled; a folder of it that a mount shows
// below the folder stays at the mount's point. True when all else went; a kept folder
// that is the entry itself leaves everything.
bool removeTreeKeeping(const IFileSystem &fs, int folder, const QString &name, const QString &path,
                       const QStringList &kept);

// Counts a removed file for the tree removal under way on this thread; false when there is none,
// and the removal should then be logged on its own.
bool countForTree();
// Whether a tree removal is under way on this thread.
bool removingTree();

} // namespace Private
} // namespace Fs
