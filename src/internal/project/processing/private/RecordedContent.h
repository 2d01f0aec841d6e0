#pragma once

#include <project/FileList.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>

// What the end of a run records of each entry, so that the next run's judge (EntryOwner.h) knows
// what the program placed: a stamp (time and size), which changes with every copy, restore or
// touch, and the identity (digest) of the content placed, which only the content changes.
namespace Pr::Private {

struct StampAndDigest
{
    QString stamp;
    // A regular file's content digest, or a link's text digest; empty where none was taken.
    QByteArray digest;
};

// What is recorded now of a path's entry, `name` of the open folder.
struct RecordedEntry
{
    QString stamp;
    QByteArray digest;
    // The record was read from the project file (FileList::isSaved).
    bool saved = false;
    // What this run placed there, as its journal knows it; empty where it placed nothing.
    FileList::Placed placed;
    // The journal knows all this run placed, and the list names what the program placed before
    // (FileList::keepsJournal, isUnlisted): a record of this run without a stamp that it did not
    // place is not the program's.
    bool placedOnly = false;
};

// What the end of a run records for the entry `name` of the open folder:
// - placed by this run: its present stamp with the identity of what was placed, while it is as
//   placed; once changed since by someone else, the stamp and identity it was placed with, which it
//   no longer matches, so that the next run keeps it as the user's change;
// - recorded by this run without a placement: the user's stamp where it is `placedOnly`, else its
//   present stamp and identity, read from the descriptor opened to read it;
// - a file or link whose stamp changed but that holds the recorded content: its present stamp;
//   one still matching a stamp recorded without an identity: its identity.
// An empty stamp where nothing is to be recorded: a folder, an entry that is gone, a saved record
// without a stamp (a folder's, whatever stands there now). No value for a regular file larger than
// `largest` bytes that would be read: the caller reads those apart, a few at a time.
tl::optional<StampAndDigest> stampToRecord(int folder, const QByteArray &name, const RecordedEntry &recorded,
                                           qint64 largest);

} // namespace Pr::Private
