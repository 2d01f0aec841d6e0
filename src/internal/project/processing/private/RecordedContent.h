#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// What a recorded file's stamp and digest tell of it. The stamp (time and size) changes with every
// copy, restore or touch; only where it changed is the content read and compared with the digest
// taken with the stamp, so that a file still holding what the program placed stays the program's.
namespace Pr::Private {

struct StampAndDigest
{
    QString stamp;
    // Of a regular file only; empty where it could not be read.
    QByteArray digest;
};

// The stamp of the file or link at the path, its last component not followed, and the digest of
// a regular file's content, both taken from the descriptor opened to read it. Empty for anything
// else.
StampAndDigest stampAndDigestOf(const QString &path);

// Whether the entry `name` of the open folder, whose status lstat gave, is no longer what the
// program recorded with the stamp and digest: its stamp differs, and, where it is a regular file
// with a recorded digest, its content differs too. Without a stamp nothing tells a change.
bool isChangedSince(int folder, const QString &name, const struct stat &status, const QString &stamp,
                    const QByteArray &digest);

// The present stamp of the regular file at the path (last component not followed) when it holds
// the recorded content under a stamp other than the recorded one; empty otherwise.
QString renewedStamp(const QString &path, const QString &stamp, const QByteArray &digest);

// The digest of the regular file at the path (last component not followed) while it still matches
// the recorded stamp: a file of the program's recorded by an earlier version, which took none.
// Empty otherwise.
QByteArray digestOfUnchanged(const QString &path, const QString &stamp);

} // namespace Pr::Private
