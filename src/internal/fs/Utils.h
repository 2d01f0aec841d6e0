#pragma once

#include "Error.h"

#include <tl/expected.hpp>

#include <QString>
#include <QStringView>
#include <QVector>

#include <functional>

// Helpers on path strings and small folder scans. Functions that take a path apart treat both "/"
// and "\" as separators; joining inserts "/". Extensions are given and returned without the dot.
namespace Fs {

// The cleaned "first/second"; an empty first part gives the second part unchanged.
QString join(const QString &first, const QString &second);
// All parts, also empty ones, joined by "/" and cleaned: {"", "b"} gives "/b".
QString join(const QVector<QString> &parts);

// The text before the last separator, or the whole path when it has none.
QString getPath(QStringView path);
// The text after the last separator, or the whole path when it has none.
QString getFilename(QStringView path);

// The text after the last dot of the last path component; empty when that component has no dot
// ("a/b.tar.gz" gives "gz", ".profile" gives "profile", "dir/file" gives "").
QStringView getExtension(QStringView path);
QString getExtensionLower(QStringView path);
// Compares getExtension with the extension, ignoring case.
bool hasExtension(QStringView path, QStringView extension);
// Replaces the extension of the last component, or adds one when it has none.
QString setExtension(const QString &path, QStringView extension);
// "path.extension", keeping any extension the path has.
QString appendExtension(const QString &path, QStringView extension);

// The path below the base without leading separators; the path unchanged when the base is not
// one of its leading folders ("/a/bc" stays as it is relative to "/a/b").
QString relativeTo(QStringView path, QStringView base);

// True when the path is relative and, with both separators and after cleaning, stays below the
// folder it is taken from: "a/../b" does, "", "..", "a/../../b", "/a" and "\\a" do not.
bool staysBelow(QStringView path);

// Paths of the plain, non-hidden files of the folder, unsorted.
QVector<QString> getFiles(const QString &folder);
// The same through the whole tree; hidden folders and links to folders are not entered.
QVector<QString> getFilesRecursively(const QString &folder);
// The first file of the tree that the predicate accepts. A missing folder gives an empty path,
// no file accepted gives SourceNotFound.
tl::expected<QString, Error> findFileRecursively(const QString &folder,
                                                 const std::function<bool(const QString &)> &predicate);

// The user's text for the error; empty for a value outside the enumeration.
QString mapCopyError(Error code);

// Makes room for a new log "<base>_0.log" in the folder and returns its path: of the files
// matching "<base>_*.log" the newest count - 1 are renamed "<base>_1.log", "<base>_2.log", ...
// (newest first) and the others removed. Creates the folder; never fails.
QString prepareLogFile(const QString &folder, const QString &base, int count);

} // namespace Fs
