#pragma once

#include <project/FileList.h>
#include <project/processing/EntryOwner.h>
#include <utils/OsType.h>

#include <QString>

// A recorded file or link that the user changed stays theirs: a step that would write over it
// writes the program's version beside it instead, as package managers do with a changed
// configuration file. The place is looked at in its folder, opened by the door (`folder`), under
// the last name of its path relative to the root.
namespace Pr::Private {

// The stamp of an entry that was the user's from the first: no entry's own stamp, all digits, is it.
extern const char USERS_OWN_STAMP[];

// Whether the place holds an entry of the user's (ownerOf): the program's version then goes
// beside it.
bool isChangedByUser(int folder, const QString &relative, const FileList &list);

// Where the program's version of such an entry goes: "<file>.new", or, where that name already
// holds something that is not the program's own, "<file>.new.2", "<file>.new.3" and so on. Empty
// when no such name is free.
QString sideFileOf(int folder, const QString &relative, const FileList &list);

// Where a placement at the relative path writes: the path, or the side file of one the user
// changed. Empty, with a warning, when no side file is free.
QString placeOfCopy(int folder, const QString &relative, const FileList &list);

// Records a copy that went to the side file: the user's file stays recorded with the stamp it
// had, or one no file has where it had none, so that it reads as theirs later, and the run's
// later steps write the side file.
void recordKeptChange(FileList &list, const QString &relative, const QString &sideFile,
                      const QString &tag, Utils::OsType os);

// Whose the entry at the relative path is (ownerOf), looked at in its folder as the door opens it
// for a step that records it: the user's where that folder is refused.
Owner ownerAt(const QString &root, const QString &relative, const FileList &list, const char *operation);

// Records what a step found standing at the relative path and kept without writing it, as the
// judge (ownerOf) said whose it is: the program's keeps its record, and gets the tag; the user's
// is recorded as theirs, as a kept change is, and named with the run's kept changes. Nothing is
// recorded where nothing stands.
void recordStanding(FileList &list, const QString &relative, Owner owner, const QString &tag, Utils::OsType os);

} // namespace Pr::Private
