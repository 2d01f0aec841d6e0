#pragma once

#include "ConfinedPath.h"

#include <tl/optional.hpp>

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>

// A folder read through the descriptor it was opened by: every entry below it is reached from it,
// one component after the other, without following a link, so that what is read stays the folder
// that was opened whatever is renamed or swapped for a link meanwhile.
namespace Fs {

// Opens `relative` (components separated by "/") below the open folder, no link followed on the
// way nor at its end: openat2 beneath the folder where the kernel has it, else each component
// opened from the one before with O_NOFOLLOW. An empty path opens the folder again; one holding
// ".." is refused. Invalid, with errno set (ELOOP for a link, EXDEV for ".."), when it cannot.
Descriptor openBelow(int folder, const QString &relative, int flags);
// What openBelow does where the kernel has no openat2; tests hold both to the same cases.
Descriptor openBelowEachComponent(int folder, const QString &relative, int flags);

// Where the entry `relative` of the open folder is now, for the logs.
QString shownPathBelow(int folder, const QString &relative);

// The text of the link at `relative` below the open folder; no value when that is no link.
tl::optional<QByteArray> readLinkBelow(int folder, const QString &relative);

// The names of the links in the open folder, read through a descriptor of its own, by the kind the
// listing gives where it gives one; no value when the folder cannot be read whole.
tl::optional<QSet<QByteArray>> linksIn(int folder);

struct TreeEntry
{
    enum class Kind { Folder, File, Link };
    // Below the listed folder.
    QString relative;
    Kind kind;
};

struct TreeListing
{
    QVector<TreeEntry> entries;
    // Below the listed folder: the folders listed that could not be opened or read (unreadable,
    // swapped meanwhile), whose entries are then missing, and the entries whose names are not
    // text this system writes back as they are, which are not listed.
    QStringList unread;
};

// Breadth first, as IFileSystem::getDirsAndFilesRecursive lists: per folder its subfolders and
// links to folders, then its files and links to files, hidden ones included, each folder listed
// through a descriptor opened from the one above. Pipes, devices and links that lead nowhere are
// left out; links are never entered. The filter gets `shownPath` joined with the entry's path;
// what it refuses is left out and, if a folder, not entered.
TreeListing listTreeBelow(int folder, const QString &shownPath,
                                 const std::function<bool(QStringView)> &filter);

} // namespace Fs
