#pragma once

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// What a recorded file's stamp and digest tell of it. The stamp (time and size) changes with every
// copy, restore or touch; only where it changed is the content read and compared with the digest
// taken with the stamp, so that a file still holding what the program placed stays the program's.
// Entries are looked at in their folder, opened by the caller, under their last name.
namespace Pr::Private {

struct StampAndDigest
{
    QString stamp;
    // Of a regular file only; empty where it could not be read.
    QByteArray digest;
};

// What the end of a run records for the entry `name` of the open folder, recorded with the stamp
// and digest: for an entry without a stamp, its present stamp and a regular file's digest (the one
// the run took as it wrote the file, where it took one); for a
// file whose stamp changed but that holds the recorded content, its present stamp; for a file still
// matching a stamp recorded without a digest, its digest. Both taken from the descriptor opened to
// read it, and nothing where the file changed while it was read. An entry without a stamp that
// no longer is as the run placed it, with the stamp `placed`, was changed since by someone else:
// it is recorded as the run left it, which it no longer matches, with the digest the run took as
// it wrote it, if any, so that the next run keeps it as the user's change. An empty stamp where
// nothing is to be recorded. No value for a regular file larger than `largest` bytes that would be
// read: the caller reads those apart, a few at a time.
tl::optional<StampAndDigest> stampToRecord(int folder, const QByteArray &name, const QString &stamp,
                                           const QByteArray &digest, const QString &placed, qint64 largest);

// Whether the entry `name` of the open folder, whose status lstat gave, is no longer what the
// program recorded with the stamp and digest: its stamp differs, and, where it is a regular file
// with a recorded digest, its content differs too, or it changed while it was read. Without a
// stamp nothing tells a change.
bool isChangedSince(int folder, const QString &name, const struct stat &status, const QString &stamp,
                    const QByteArray &digest);

} // namespace Pr::Private
