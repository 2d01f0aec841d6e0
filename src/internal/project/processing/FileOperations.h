#pragma once

#include <project/FileList.h>
#include <project/processing/EntryOwner.h>

#include <fs/ConfinedPath.h>
#include <fs/IFileSystem.h>
#include <utils/OsType.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringView>
#include <QVector>

#include <functional>
#include <memory>

// The file work under every file subtask of a project task. A destination is the project root
// plus a path relative to it, which is what the file list records; a link on its way is followed
// only while it stays in the project, and one leading out refuses the step (placeInsideRoot).
// Failures are a false result and one log line: the user sees none of them.
namespace Pr::Private {

// A file or folder that a copy reads. Given with the folder it is copied from (an SDK, a template,
// a demo or a pack), it stays in that folder on disk: a source that a link on its way, at any
// level, leads out of it is refused, and so is its copy. What is checked is what is read: the copy
// reads through the folders the check opened, never through the path again. A path alone is taken
// as it is, links followed.
class CopySource
{
public:
    // Explicit: a source that nothing confines is always meant so, never a path passed on.
    explicit CopySource(QString path);
    CopySource(const QString &folder, const QString &relative);
    // A path of the folder given whole, as the folder's layout names it.
    static CopySource within(const QString &folder, const QString &path);

    // The absolute path, as the logs and filters name it.
    const QString &path() const { return m_path; }
    // The folder it is copied from; empty for a path alone.
    const QString &folder() const { return m_folder; }
    // Where the copy reads it: the folder holding it, opened from the folder it is copied from one
    // component at a time, links on the way followed while they stay in that folder, and its name
    // there. Nothing, with a warning naming the operation, when a link leads out or a folder on
    // the way is missing.
    tl::optional<Fs::FoundEntry> find(const char *operation) const;
    // Whether a link on its way leads out of the folder it is copied from.
    bool leadsOut() const;

private:
    QString m_path;
    QString m_folder;
    QString m_relative;
};

// Takes an entry's absolute path; false leaves the entry (and a folder's contents) out.
using PathFilter = std::function<bool(QStringView)>;
// Search and replacement bytes; where the search bytes of several pairs begin at one place, the
// first pair wins.
using Replacements = QVector<QPair<QByteArray, QByteArray>>;

// Copies one file into the project through the door (placeFile): over what is at the destination,
// or to the side file of one the user changed. A source that is a link gives the file it points
// to, as placed: a link put there since is refused, and so is a source that is no regular file (a
// pipe, a device), without waiting on it. A destination that is a link is replaced, never written
// through. The path written, relative to the root, which is to be recorded (recordPlacedFile); the
// copies of a task run on several threads, their records on the file list's own.
tl::optional<QString> copyFile(const CopySource &source, const QString &root, const QString &relative,
                               const FileList &list, const Fs::IFileSystem &fs);
// An existing regular file at the destination is kept, and is the path given, with `standing`
// saying whose it is (ownerOf, through its folder as the door opens it), to be recorded so
// (recordStanding); one that a journal come with a copy of the folder claims is the program's where
// it holds what this copy would place, and the run takes the claim (FileList::takeClaim). Anything
// else there has the copy placed as copyFile does, `standing` then left as it is. A missing source
// leaves an empty destination file, to be recorded too.
tl::optional<QString> copyFileNoReplace(const CopySource &source, const QString &root,
                                        const QString &relative, const FileList &list,
                                        const Fs::IFileSystem &fs, Owner &standing);
// Records a copied file or folder with the tag and the system.
void recordCopy(FileList &list, const QString &relative, const QString &tag, Utils::OsType os);
// Records a file this run wrote: as a copy, and without the stamp of what was there before, so
// that the stamp of its new state is taken at the end of the run.
void recordWrittenFile(FileList &list, const QString &relative, const QString &tag, Utils::OsType os);
// Makes the folder of the relative path with its missing parents, through the door: where an entry
// of the user's stands at its place (a link, a file), the folder goes beside it, recorded as a kept
// change, and nothing goes through or over the user's entry. The path made and its place relative
// to the root; nothing when it could not be made (logged). A folder made is noted as this run's
// (FileList::noteMadeFolder) and left without a stamp, as the program's folders are; one that
// stood there keeps its record. The caller records its tag, as the judge says whose it is
// (recordStanding).
struct PlacedFolder
{
    QString path;
    QString relative;
    // Whose the folder is: the program's where this run made it; one that stood there is the
    // user's unless the judge (ownerOf) says otherwise, or it leads, unrecorded, to what the program
    // recorded or a copied journal claims (leadsToRecorded, leadsOnlyToClaimed).
    Owner standing = Owner::Program;
};
tl::optional<PlacedFolder> placeFolder(const QString &root, const QString &relative, FileList &list,
                                       const QString &tag, const Fs::IFileSystem &fs, Utils::OsType os);

// Copies the folder's tree, hidden entries included, recording each entry; unless contentOnly, the
// destination folder and its ancestors are recorded too. The tree is listed and its files opened
// through the source folder that find() opened, no link below it entered. A recorded file there
// that the user changed is kept, its copy going to its side file (sideFileOf). The folders and
// links are made in the order of the listing, the files then copied by the workers (in one run
// where folders of the destination are one folder under two names, through links). A file that
// fails or is refused (a link put in its place since the listing) is logged and skipped, and the
// copy goes on but fails; a folder that cannot be created ends it, once the files listed before it
// are copied. Links never lead out: one whose relative target, resolved in the source folder link
// by link, stays inside it is recreated with the same target, any other is left out; once the tree
// is copied, every link the list records that leads out of the project on disk is removed, unless
// it is the user's change. Links go through the door as files do (placeLink); folders are made
// through it (makeProjectFolder).
//
// In three stages, so that a job's workers take its file copies together with those of the steps
// beside it: prepare() and record() on the file list's thread, copyRun() on any thread between them.
class FolderCopy
{
public:
    FolderCopy(CopySource source, QString root, QString relative, FileList &list, QString tag,
               const Fs::IFileSystem &fs, PathFilter filter, bool contentOnly, Utils::OsType os);
    ~FolderCopy();

    // Lists the tree and makes its folders and links; the runs of files there are to copy, sized
    // for the workers.
    int prepare(int workers);
    // Copies the files of one run, without recording them.
    void copyRun(int index);
    // Whether prepare placed links, which record then checks with every link the list records.
    bool placedLinks() const;
    // Records the files copied and checks the links, and lets go what the listing held; whether
    // the folder was copied whole.
    bool record();
    // The three on the calling thread and as many workers in all.
    bool copyWhole(int workers);

private:
    // What the listing found and the copies made.
    struct Tree;

    CopySource m_source;
    QString m_root;
    QString m_relative;
    FileList &m_list;
    QString m_tag;
    const Fs::IFileSystem &m_fs;
    PathFilter m_filter;
    bool m_contentOnly;
    Utils::OsType m_os;
    std::unique_ptr<Tree> m_tree;
};
// A folder's copy made whole at once.
bool copyDirectory(const CopySource &source, const QString &root, const QString &relative, FileList &list,
                   const QString &tag, const Fs::IFileSystem &fs, const PathFilter &filter, bool contentOnly,
                   Utils::OsType os, int workers);

// The content of an existing regular file of at most the limit of the files a task rewrites, links
// followed; nothing, with "Can't open file (<path>)" logged, when it is missing, a folder, a pipe
// or device, larger or unreadable.
tl::optional<QByteArray> readExistingFile(const QString &path);
// The same for the file to rewrite, the entry `name` of a folder the door opened, never a link;
// `permissions` gets its permission bits.
tl::expected<QByteArray, Fs::Error> readFileToRewrite(int folder, const QString &name, const QString &shownPath,
                                                      uint *permissions);
// The whole text taken as UTF-8, NUL bytes included; the pattern is Perl-compatible, without options.
QByteArray replacedByRegExp(const QByteArray &content, const QString &pattern, const QString &replacement);

} // namespace Pr::Private
