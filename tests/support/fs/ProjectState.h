#pragma once

#include <QString>
#include <QStringList>

namespace Fakes {

// What a user could see of a project folder, comparable between two fillings of the same request:
// the snapshot of the tree (FileTree.h) with the GUID that every filling of a build file makes
// anew masked, and the project file (the file `projectFile` below the root) without its change
// stamps, which follow the files' times (the mark of an entry recorded as the user's stays), each
// content digest told only as matching the file's content or not, with the root's path written as
// "<root>" and each of `otherTexts` (ids that differ between two requests) as "<text>".
QStringList projectState(const QString &root, const QString &projectFile,
                         const QStringList &otherTexts = {});

} // namespace Fakes
