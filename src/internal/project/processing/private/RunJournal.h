#pragma once

#include <project/FileList.h>
#include <project/processing/Task.h>

#include <fs/ConfinedPath.h>

#include <tl/optional.hpp>

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// What a run of a project task placed, kept in the project folder until its project file is saved.
// A run killed before that leaves it behind with the stamps of the files it wrote unsaved; the
// next run of the project takes it over. Each entry names a path and what the run left there, so
// that a file or link still as the run left it is known as the program's, and one that differs as
// the user's change. The journal names the project and the folder it was made for: one that came
// with a copied or unpacked folder changes nothing.
namespace Pr::Private {

extern const char RUN_JOURNAL[];

// What was left at a path: enough to tell the same file from another or a changed one.
struct PlacedState
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    // The state of the regular file or the link at the path, links not followed; nothing for
    // anything else.
    static tl::optional<PlacedState> of(const QString &path);
    // The same of the name in the open folder.
    static tl::optional<PlacedState> in(int folder, const QByteArray &name);
    // The change stamp a file or a link in this state has.
    QString stamp() const;

    friend bool operator==(const PlacedState &lhs, const PlacedState &rhs);
};

class RunJournal
{
public:
    // The root as given to the run; the id of the project whose file the run saves; the folders
    // its steps copy from (the installed SDKs and packages), the only places where a file a copied
    // journal names as a copy's source tells what the program placed.
    RunJournal(QString root, QString projectId, QStringList sourceFolders = {});

    // Applies what an earlier run that did not end placed to the file list, and starts this run's
    // journal with those entries, so that a kill of this run too loses none of them. The folders it
    // made (noteFolder) that stand as it made them are the program's, recorded untagged where the
    // list does not hold them. A path is judged by the last of its entries that landed (one still
    // under its temporary name did not). A file or link still as that run left it is the program's:
    // it loses its stamp (it is stamped anew at the end), and one the list does not hold, such as a
    // side file, is added to it untagged. One that differs gets the stamp and digest of what the
    // run left: touched or copied, it is the program's while it holds that content, else the user's
    // change. A journal made in another folder or for another project id (the folder copied, and
    // imported beside the original under a new id) tells by content alone: at the places the
    // project file records, unless the file it names as the copy's source holds other content;
    // where it records none, as the program's where that source, in one of the folders steps copy
    // from, still holds what the entry holds, else as this run's own placement; and the folders it
    // made as the program's where they hold only the program's entries. A journal of an earlier
    // form made elsewhere (paths alone and a damaged first line included), or one that cannot be
    // read as a regular file of a sane size, changes no stamp and adds no entry, with a warning.
    // The new journal is made under a name of its own (O_EXCL, no link followed) and renamed over
    // whatever file or link held the name, which is never written through. The temporaries that a
    // kill left, the journal's own included, are removed. False, with a message, when this run can
    // keep no journal: something else holds its name, or it cannot be written. Then the run must
    // write nothing.
    bool takeOver(FileList &list);
    // Adds each path with the temporary name beside it in one write: that its entry is about to
    // be written there, so that the next run removes one a kill left (Writing); or, once written
    // and about to be renamed to the path, the state of the file or link there with the digest of
    // what was written, where the writer took one (Written). Safe on several threads at once.
    // Only after takeOver; a journal that cannot be written is logged once.
    void notePlacements(FileList::PlacementStage stage, const QVector<FileList::Placement> &placements);
    // Adds that a folder is about to be made at the path (Writing), or, once made, which folder it
    // is (Written), read in the folder that holds it (`holder`, opened by the door); or that one
    // stood there when the run went to make it (Stood), which is the user's. A folder so named that
    // still stands as it was made (device, inode and birth time), or one named before it was made
    // that stands empty, is what the next run takes over as the program's; where the file system
    // keeps no birth time, one made only while it holds something the run left as it left it (an
    // inode given again would make the user's folder the run's); and none inside a folder so named
    // that is not the run's. Safe on several threads at once. Only after takeOver.
    void noteFolder(FileList::PlacementStage stage, const QString &path, int holder);
    // The stamp and digest of what this run last placed at the path, the program's files it took
    // over from a killed run included; empty for one it did not place. Safe on several threads at
    // once.
    FileList::Placed placed(const QString &path);
    // Takes what the copied journal claims at the path as this run's own placement
    // (FileList::takeClaim): close carries it no more. A kill before that leaves the claim on
    // record, for the next run to take the same way. Safe on several threads at once.
    void takeClaim(const QString &path);
    // The paths this run placed that the step's programs may rewrite (Task::programsMayRewrite)
    // and that are no longer as it placed them: changed by someone else before those programs
    // start, which cannot tell their rewrites from such a change. Only these are looked at: the
    // others are never retaken.
    QSet<QString> changedSincePlaced(const Task &step);
    // Takes what is now at each path this run placed that the step's programs may rewrite
    // (Task::programsMayRewrite) as what it placed there, with the identity of its content, but
    // for the paths `changedBefore`. Journaled, for a kill after them.
    void retakePlaced(const QSet<QString> &changedBefore, const Task &step);
    // The places, relative to the root, where the earlier run was writing when it was killed: the
    // temporaries that takeOver removed, which only the folders holding them tell of now.
    const QStringList &cutShort() const { return m_cutShort; }
    // The run ended with its project file saved, or is taken back: its writes are on record there,
    // or go. What it placed is still told by placed(). What a journal that came with a copy of the
    // folder claims at places this run neither wrote nor took (takeClaim) stays claimed for the
    // next run (Carried), as the copy's word: a later run that writes the same there takes it, as
    // this one would have. A run taken back leaves nothing (Dropped).
    enum class Claims { Carried, Dropped };
    void close(Claims claims = Claims::Carried);

private:
    // What was placed at a path: its state, and the digest of its content where one was taken.
    struct Identity
    {
        PlacedState state;
        QByteArray digest;
        // Only a copied journal's word (FileList::Placed::claimed).
        bool claimed = false;
        // The file it is a copy of, where it is one.
        QString source;
    };
    // Writes the lines, and notes what they say was placed at each path for placed().
    bool append(const QByteArray &lines, const QVector<QPair<QString, Identity>> &placed = {});
    // The temporary file or link a "writing" line names, when a kill left it there.
    tl::optional<QString> leftTemporary(const QByteArray &line) const;
    // Removes the journals that a kill left half-written under their temporary names.
    void removeLeftJournals() const;
    // What holds the journal's name: nothing (or a link, which the new journal replaces), a
    // file, or anything else, which leaves the run without a journal.
    enum class Holder { Nothing, File, Other };
    Holder holderOfName() const;
    void warnOnce(const QString &text);
    QByteArray header() const;

    QString m_root;
    QString m_path;
    QString m_projectId;
    QStringList m_sourceFolders;
    QMutex m_mutex;
    // The journal this run made, written through this descriptor only.
    Fs::Descriptor m_file;
    bool m_warned = false;
    // What this run last placed at each path, for placed().
    QHash<QString, Identity> m_placed;
    QStringList m_cutShort;
};

} // namespace Pr::Private
