#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Building and reading small folder trees in tests.
namespace Fakes {

// Creates entries below the root, each given by its relative path: "a/b/" is a folder,
// "a/l -> t" a symbolic link to t (below the root unless t is absolute; a t that begins with "./"
// or "../" is written into the link as it stands, relative to the link's folder), "a/p |" a named
// pipe "a/p", anything else a file holding its own relative path. Missing parent folders are created. False when anything fails.
bool makeTree(const QString &root, const QStringList &entries);
// Every entry below the root, hidden ones included and links never followed, as relative paths
// in name order; folders end with "/".
QStringList listTree(const QString &root);
// Every entry below the root, hidden ones included and links never followed, one line each in
// name order: the relative path, then "folder" or "file" with the permission bits in octal (and
// for a file the SHA-256 of its content), "pipe" with the permission bits (never opened), or
// "link" with its target. Equal snapshots mean trees that are the same in all a user could see.
QStringList snapshotTree(const QString &root);
// Ends the wait of whatever is blocked on opening a named pipe below the root (links not
// followed). A test calls it after a bounded wait, so that code that waits on a pipe fails the
// test instead of hanging it.
void releasePipes(const QString &root);
// Creates or replaces the file, with its parent folders.
bool writeFile(const QString &path, const QByteArray &content);
// Adds the bytes at the end of an existing file, as a user's edit does.
bool appendFile(const QString &path, const QByteArray &bytes);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString &path);
// The permission bits of the entry (links followed), such as 0644; -1 when it cannot be read.
int modeOf(const QString &path);

} // namespace Fakes
