#pragma once

#include <project/FileList.h>

#include <QString>

// A recorded file that the user changed stays theirs: a step that would write over it writes the
// program's version beside it instead, as package managers do with a changed configuration file.
namespace Pr::Private {

// Whether the recorded regular file holds a change of the user's: it has a stamp, and what is on
// disk no longer matches it. A file with no stamp tells nothing and is the program's.
bool isChangedByUser(const QString &root, const QString &relative, const FileList &list);

// Where the program's version of such a file goes: "<file>.new", or, where that name already holds
// something that is not the program's own, "<file>.new.2", "<file>.new.3" and so on. Empty when
// no such name is free.
QString sideFileOf(const QString &root, const QString &relative, const FileList &list);

} // namespace Pr::Private
