#pragma once

#include <project/FileList.h>
#include <utils/OsType.h>

#include <QString>

// A recorded file that the user changed stays theirs: a step that would write over it writes the
// program's version beside it instead, as package managers do with a changed configuration file.
namespace Pr::Private {

// Whether the recorded place holds a change of the user's: anything there that is not a regular
// file, or a file that no longer matches its stamp. A file with no stamp tells nothing and is the
// program's.
bool isChangedByUser(const QString &root, const QString &relative, const FileList &list);

// Where the program's version of such a file goes: "<file>.new", or, where that name already holds
// something that is not the program's own, "<file>.new.2", "<file>.new.3" and so on. Empty when
// no such name is free.
QString sideFileOf(const QString &root, const QString &relative, const FileList &list);

// Where a copy to the relative destination writes: the destination, or the side file of one the
// user changed. Empty, with a warning, when no side file is free.
QString placeOfCopy(const QString &root, const QString &relative, const FileList &list);

// Records a copy that went to the side file: the user's file stays recorded with the stamp it
// had, so that it reads as theirs later, and the run's later steps write the side file.
void recordKeptChange(FileList &list, const QString &relative, const QString &sideFile,
                      const QString &tag, Utils::OsType os);

} // namespace Pr::Private
