#pragma once

#include <project/Error.h>
#include <utils/OsType.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QPair>
#include <QVector>

#include <functional>

namespace Pr::Private {

// The files and folders that the application generated inside a project folder, each with the
// reasons (tags) it is there, the systems it is needed for and a change stamp. Paths are relative
// to the project folder, "/"-separated and cleaned. The list works on text only and never touches
// the disk. Copies share storage until one is written.
class FileList
{
public:
    struct Node
    {
        // Empty: nothing claims the entry any more, it is to be deleted.
        QSet<QString> tags;
        // Stored without interpretation; empty when not set.
        QString hash;
        // The content's digest (Fs::contentDigest) taken with the stamp; empty when none was.
        QByteArray digest;
        Utils::OsSet os;
        // Read from a project file, where the program saves a stamp for every file and link it
        // records: one saved without a stamp is a folder's record.
        bool saved = false;
    };
    using Data = QHash<QString, Node>;

    // Whether the path stays inside the project folder: neither absolute ("/x", "\x", "C:/x")
    // nor holding a ".." segment. Project files may come from anywhere, and the deleting tasks
    // remove what the list names.
    static bool isInsideProject(QStringView path);

    // Lists the path untagged; a listed path stays as it is.
    void add(const QString &path);
    // Lists the path with the tag, or adds the tag to it; its parents are not touched.
    void add(const QString &path, const QString &tag);
    // Gives the tag to the path and every ancestor, listing those that are not.
    void addRecursively(const QString &path, const QString &tag);
    void appendTag(const QString &path, const QString &tag);
    // Adds the tag to the listed path, then to its ancestors as addRecursively does.
    void appendTagRecursively(const QString &path, const QString &tag);
    void removeTag(const QString &path, const QString &tag);
    // Makes the entry untagged; its stamp and systems stay.
    void removeTags(const QString &path);
    void purgeTag(const QString &tag);
    void purgeTags(const QStringList &tags);
    // Calls the function for every entry; it must not add or remove entries.
    void modifyTags(const std::function<void(const QString &path, QSet<QString> &tags,
                                             Utils::OsSet &os)> &modify);
    tl::expected<QSet<QString>, Error> getTags(const QString &path) const;
    // The tags of all entries.
    QSet<QString> getTags() const;

    // A digest belongs to the stamp it was taken with: a stamp set or cleared drops it.
    void setHash(const QString &path, QString stamp);
    void clearHash(const QString &path);
    void setDigest(const QString &path, QByteArray digest);
    // Empty for an unlisted path.
    QByteArray getDigest(const QString &path) const;
    tl::expected<QString, Error> getHash(const QString &path) const;
    // Whether the path's record was read from a project file (Node::saved).
    bool isSaved(const QString &path) const;

    void addOs(const QString &path, Utils::OsType os);
    // Marks the path and its ancestors up to the first one that is not listed.
    void addOsRecursively(const QString &path, Utils::OsType os);
    void addOsToAll(Utils::OsType os);
    tl::expected<Utils::OsSet, Error> getOs(const QString &path) const;

    // Where this run wrote the program's version of a recorded file that the user changed: the
    // file itself stays theirs, and the steps after the copy write the side file. Known to this
    // run only; never saved.
    void divert(const QString &path, const QString &sideFile);
    // The run's version goes to the path itself again: its side file is gone, the file there
    // holding just that version.
    void undivert(const QString &path);
    // The path the run writes for the recorded path: its side file once diverted.
    QString writtenPath(const QString &path) const;
    // Each diverted path with its side file, sorted by path.
    QVector<QPair<QString, QString>> diversions() const;
    // A recorded path the run would have removed that is the user's: it stays where it is, and the
    // run names it with the changes it kept. Known to this run only; never saved.
    void keepInPlace(const QString &path);
    // Those paths, sorted.
    QStringList keptInPlace() const;
    // A path where a step that keeps what stands there found the user's entry: it stays theirs,
    // recorded as theirs, and the run names it with the changes it kept. Known to this run only;
    // never saved.
    void keepUsersEntry(const QString &path);
    // Those paths, sorted.
    QStringList keptUsersEntries() const;
    // A folder this run made where nothing stood: the program's, recorded or not. Known to this run
    // only; never saved.
    void noteMadeFolder(const QString &path);
    bool isMadeFolder(const QString &path) const { return made_folders_.contains(path); }
    // A path that a later step of this run places anew: the untagged removal leaves it, so that
    // what stands there stays until its new version lands. Known to this run only; never saved.
    void keepUntilPlaced(const QString &path);
    const QSet<QString> &keptUntilPlaced() const { return kept_until_placed_; }
    // Journals a path with the temporary name beside it that its entry is written under: before
    // the entry is written there (Writing), and again before it is renamed to the path (Written),
    // then with the digest of what was written where the writer took one. Given by the run that
    // keeps a journal, called on any thread. Never saved. A folder only may have stood already
    // where the run went to make it (Stood): the user's.
    enum class PlacementStage { Writing, Written, Stood };
    struct Placement
    {
        QString path;
        QString temporary;
        QByteArray digest;
        // The folder the temporary is written in, as the door opened it (-1: none given): the
        // journal looks at what was written through it, not along the path again.
        int folder = -1;
        // The file outside the project that it is a copy of, where it is one: a journal that comes
        // with a copy of the folder is believed only where that file, while it stands, holds what
        // the journal says was placed.
        QString source;
    };
    using PlacementJournal = std::function<void(PlacementStage stage, const QString &path, const QString &temporary)>;
    void setPlacementJournal(PlacementJournal journal);
    // Several paths in one write of the journal; where the run gives no such journal, each path
    // goes to the one above in turn.
    using PlacementsJournal = std::function<void(PlacementStage stage, const QVector<Placement> &placements)>;
    void setPlacementsJournal(PlacementsJournal journal);
    // Journals a folder the run makes at the path: before it is made (Writing), and once made
    // (Written), with the folder that holds it as the door opened it, so that a run killed after
    // it leaves the folder the program's for the next; or that one stood there already (Stood). Given by the run that keeps a journal,
    // called on any thread. Never saved.
    using FolderJournal = std::function<void(PlacementStage stage, const QString &path, int holder)>;
    void setFolderJournal(FolderJournal journal);
    void journalFolder(PlacementStage stage, const QString &path, int holder = -1) const;
    void journalPlacements(PlacementStage stage, const QVector<Placement> &placements) const;
    void journalPlacement(PlacementStage stage, const QString &path, const QString &temporary,
                          const QByteArray &digest = QByteArray(), int folder = -1) const;
    // What this run last placed at the path, as its journal knows it: the stamp it had then (one
    // that differs was changed since, by someone else, also before the run writes it again) and
    // the digest of what was placed (a file's bytes, a link's text), where the run took one. Given
    // by the run that keeps a journal, safe on several threads at once. Never saved; empty without
    // a journal or a placement.
    struct Placed
    {
        QString stamp;
        QByteArray digest;
        // Told by a journal that came with a copy of the folder about a path the record does not
        // name: nobody's word to believe, so what stands there is the program's only for a
        // placement that writes the same content over it, or a copy that does not replace whose
        // source holds that content (takeClaim).
        bool claimed = false;
        // The entry as it stood once placed (its device, inode and time to the nanosecond), where
        // the journal knows it: another entry put in its place within the same millisecond keeps
        // the stamp but not the inode, and a change in place keeps the time to the nanosecond
        // only where the file system's clock stood still since the placing.
        struct Standing
        {
            quint64 device = 0;
            quint64 inode = 0;
            qint64 seconds = 0;
            qint64 nanoseconds = 0;
        };
        tl::optional<Standing> standing;
    };
    using PlacedIdentity = std::function<Placed(const QString &path)>;
    void setPlacedIdentity(PlacedIdentity identity);
    // Whether the run keeps a journal of what it places (setPlacedIdentity): what it did not
    // place is then none of its own.
    bool keepsJournal() const { return bool(placed_identity_); }
    Placed placed(const QString &path) const;
    QString placedStamp(const QString &path) const { return placed(path).stamp; }
    // Takes what a journal that came with a copy of the folder claims at the path
    // (Placed::claimed) as this run's own placement: a step that places that very content there
    // found it standing and kept it. It is then the program's while it holds that content, and
    // the claim is not carried on. Given by the run that keeps a journal, safe on several threads
    // at once. Never saved.
    using ClaimTaking = std::function<void(const QString &path)>;
    void setClaimTaking(ClaimTaking take);
    void takeClaim(const QString &path) const;
    // A list read from a project file that has none, as an earlier program saved it: it recorded
    // nothing, so an entry at a place it does not name tells nothing of whose it is.
    void markUnlisted() { unlisted_ = true; }
    bool isUnlisted() const { return unlisted_; }

    QStringList findUntagged() const;
    QStringList findByTag(const QString &tag) const;

    bool isEmpty() const { return data_.isEmpty(); }
    int size() const { return data_.size(); }
    Data::const_iterator begin() const { return data_.cbegin(); }
    Data::const_iterator end() const { return data_.cend(); }

    // InvalidFormat for an element that is not an object or has no "file"; a later element of the
    // same path replaces an earlier one. Paths outside the project are left out with a warning.
    static tl::expected<FileList, Error> fromJson(const QJsonArray &array);
    // The tagged entries, sorted by path.
    static QJsonArray toJson(const FileList &list);
    // Appends the text of toJson's array in an indented document, the array's own line indented
    // `level` times, written straight: the document's writer takes most of a second over a list
    // of some ten thousand entries.
    static void appendIndentedJson(QByteArray &json, const FileList &list, int level);

private:
    Data data_;
    QHash<QString, QString> diverted_;
    QSet<QString> kept_until_placed_;
    QSet<QString> kept_in_place_;
    QSet<QString> kept_users_entries_;
    QSet<QString> made_folders_;
    PlacementJournal placement_journal_;
    PlacementsJournal placements_journal_;
    FolderJournal folder_journal_;
    PlacedIdentity placed_identity_;
    ClaimTaking claim_taking_;
    bool unlisted_ = false;
};

} // namespace Pr::Private
