#pragma once

#include <project/FileList.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// Whose an entry of a project folder is. Every step that writes or removes one asks here, and
// nowhere else: an entry is the program's only where its kind and its content are what the program
// last placed there (a file by the digest of the bytes placed, a link by its text, a folder as a
// folder), as the record or this run's journal holds it. Everything else is the user's: it stays
// as it is, and the program's version goes beside it.
namespace Pr::Private {

enum class Owner {
    Nobody,  // nothing stands there
    Program, // what the program last placed there
    User,    // anything else
};

// What identifies an entry as placed: the digest of a regular file's bytes, or of a link's text;
// empty for anything else, or where it could not be read whole and unchanged. The entry is `name`
// of the open folder, whose status lstat gave.
QByteArray identityOf(int folder, const QByteArray &name, const struct stat &status);
// The identity of a link holding the text.
QByteArray linkIdentity(const QByteArray &target);

// Whether the file or link is the very entry this run placed, unchanged since: its stamp, and,
// where the journal knows them, its device, inode and time to the nanosecond.
bool standsAsPlaced(const struct stat &status, const FileList::Placed &placed);

// Whether the file or link at the relative path below the root, looked at through its folder with
// no link followed, holds what a run placed there (as this run's journal holds it, or a killed
// run's that it takes over): the very entry placed, or one holding what was placed.
bool holdsWhatARunPlaced(const QString &root, const QString &relative, const FileList::Placed &placed);
// The same of `name` of the open folder, whose status lstat gave.
bool holdsWhatARunPlaced(int folder, const QByteArray &name, const struct stat &status, const FileList::Placed &placed);
// The same by content alone, in a copy of the folder that holds the killed run's journal: no state
// of an entry there is this folder's, and an inode number the copy was given again, with the
// times it kept, is no witness of the entry placed.
bool holdsWhatACopiedRunPlaced(const QString &root, const QString &relative, const FileList::Placed &placed);

// Whose the entry of the recorded (or unrecorded) relative path is, looked at under its last name
// in the open folder that holds it, no link followed. A project file read without a list of files
// (an earlier program's) recorded nothing: what stands at a place it does not name is taken for
// the program's, as that program took it.
Owner ownerOf(int folder, const QString &relative, const FileList &list);
Owner ownerOf(int folder, const QString &relative, const struct stat &status, const FileList &list);

// Whether the list records an entry below the folder at the relative path. Such a folder, where
// the list does not record it, was made on the way to what the program recorded: it is the
// program's, as usersEntries takes it.
bool leadsToRecorded(const QString &folder, const FileList &list);

// The identity a copied journal claims for the unrecorded relative path (FileList::Placed::claimed)
// where the entry there holds it, by its content read through the folder, never by its stamp;
// empty otherwise. Such an entry is the user's for every judge: a
// placement may take the place only when what it wrote has this very identity, and a copy that does
// not replace may take the entry only when its source has it.
QByteArray claimedIdentity(int folder, const QString &relative, const FileList &list);

// Whether the folder at the relative path below the root holds entries that hold what a copied
// journal claims of them (claimedIdentity), and nothing else but folders on the way to such
// entries: the folder a killed run made for what it placed, come with the copy of the project.
// Such a folder, where a step makes it, is the program's. No link is followed, on the way or below.
bool leadsOnlyToClaimed(const QString &root, const QString &folder, const FileList &list);
// Whether the folder at the relative path below the root holds entries that are the program's
// (ownerOf), and nothing else but folders on the way to such entries. No link is followed.
bool leadsOnlyToProgramsEntries(const QString &root, const QString &folder, const FileList &list);

// Whether the way to the relative path below the root passes through a link that is the user's
// (a link the program did not place, or a link where the program had placed a folder): nothing is
// written, read for the record or removed through such a link.
bool leadsThroughUsersLink(const QString &root, const QString &relative, const FileList &list);
// The same for the folder at the relative path, which itself may be such a link.
bool folderLeadsThroughUsersLink(const QString &root, const QString &folder, const FileList &list);

// The user's entries below the root, relative to it and sorted: every entry that is not the
// program's (files, links, pipes, devices, names that are no text), and the user's folders that
// hold nothing of the program's, once each (what such a folder holds is not named apart). Links
// are never entered. The names in `left` (such as the project file and the run's own records) are
// not counted.
QStringList usersEntries(const QString &root, const FileList &list, const QStringList &left = {});

} // namespace Pr::Private
