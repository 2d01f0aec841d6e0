#include "FileOperations.h"

#include "CopyWorkers.h"
#include "DestinationGuard.h"
#include "PlacedFiles.h"
#include "ProjectFolders.h"
#include "private/AfterSourceCheck.h"
#include "private/Links.h"
#include "EntryOwner.h"
#include "private/UserChanges.h"

#include <project/Logging.h>

#include <fs/ContentDigest.h>
#include <fs/RegularFile.h>
#include <fs/TreeBelow.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace Pr::Private {

namespace {

// Build, project and asset files are small; a larger one is not rewritten.
constexpr qint64 MAX_REWRITTEN_FILE_SIZE = 64 * 1024 * 1024;

// A link of the copied tree, read through the tree's own folder: placed through the door, as a
// file is, when it stays inside that folder. The path placed, relative to the root; nothing when
// it is left out or could not be placed.
tl::optional<QString> copyLink(int tree, const QString &entry, const QString &shownPath, const QString &root,
                               const QString &relative, const FileList &list, const QString &placedFolder)
{
    const QString path = Fs::join(shownPath, entry);
    const tl::optional<QByteArray> target = Fs::readLinkBelow(tree, entry);
    if (!target || target->isEmpty() || target->startsWith('/') || !Fs::staysInsideFolder(tree, entry)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link leading out of the copied folder left out (%1)").arg(path);
        return tl::nullopt;
    }
    const tl::optional<QString> placed = placeLink(root, relative, list, *target, placedFolder);
    if (!placed)
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link creation failed (%1 => %2)").arg(path, Fs::join(root, relative));
    return placed;
}

// What stands at the relative path, in its folder as the door opens it for a step that records
// it: the folder (invalid where it is not made yet) and the entry's status where one is there.
// Nothing where the folder is refused, which is said.
struct Standing
{
    Fs::Descriptor folder;
    bool present = false;
    struct stat status {};
};

tl::optional<Standing> standingAt(const QString &root, const QString &relative, const FileList &list,
                                  const char *operation)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    errno = 0;
    Standing at{openProjectFolder(root, slash < 0 ? QString() : relative.left(slash), operation, list)};
    if (at.folder.get() < 0 && errno != ENOENT)
        return tl::nullopt;
    at.present = at.folder.get() >= 0
                 && ::fstatat(at.folder.get(), QFile::encodeName(relative.mid(slash + 1)).constData(), &at.status,
                              AT_SYMLINK_NOFOLLOW)
                        == 0;
    return at;
}

// The recorded entries, other than those given, that are links now. Each folder is listed once
// through a descriptor opened from the root with no link followed: a recorded project holds many
// thousand entries, and looking at each by its path costs a walk of the path for every one. A
// folder reached only through a link is looked at entry by entry, unless the link is the user's:
// what a link of the user's leads to, in place of a folder of the program's, is not the project's,
// and nothing there is read or removed.
QStringList recordedLinks(const QString &root, const FileList &list, const QSet<QString> &left)
{
    QHash<QString, QStringList> byFolder;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!left.contains(it.key()))
            byFolder[it.key().left(std::max(0, int(it.key().lastIndexOf(QLatin1Char('/')))))].append(it.key());
    }
    const Fs::Descriptor top(::open(QFile::encodeName(QDir::cleanPath(root)).constData(),
                                    O_PATH | O_DIRECTORY | O_CLOEXEC));
    QStringList links;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        const Fs::Descriptor folder =
            top.get() < 0 ? Fs::Descriptor() : Fs::openBelow(top.get(), it.key(), O_PATH | O_DIRECTORY);
        if (const tl::optional<QSet<QByteArray>> listed =
                folder.get() < 0 ? tl::nullopt : Fs::linksIn(folder.get())) {
            for (const QString &entry : it.value()) {
                if (listed->contains(QFile::encodeName(entry.mid(it.key().isEmpty() ? 0 : it.key().size() + 1))))
                    links << entry;
            }
        } else if (!folderLeadsThroughUsersLink(root, it.key(), list)) {
            for (const QString &entry : it.value()) {
                if (readLink(Fs::join(root, entry)))
                    links << entry;
            }
        }
    }
    return links;
}

} // namespace

// A link placed by a folder's copy: where it was asked for and where it went.
struct PlacedLink
{
    QString relative;
    QString placed;
};

namespace {

// Links that stay in their source folder may still lead out where they land, through what the
// project holds: the new ones and those recorded before are looked at again on disk, and those
// leading out removed through their folder, unless they are the user's: a recorded link that the
// user changed or put at a recorded place stays, never followed, and nothing reached through a
// link of the user's is read or counted. The new ones kept are recorded; false when one was
// removed.
bool keepLinksInside(const QVector<PlacedLink> &made, const QString &root, FileList &list,
                     const QString &tag, const Fs::IFileSystem &fs, Utils::OsType os)
{
    QSet<QString> madeHere;
    for (const PlacedLink &link : made)
        madeHere.insert(link.placed);
    QStringList links(madeHere.begin(), madeHere.end());
    links += recordedLinks(root, list, madeHere);
    QSet<QString> removed;
    for (const QString &relative : qAsConst(links)) {
        if (linkStaysInside(root, relative))
            continue;
        const int separator = relative.lastIndexOf(QLatin1Char('/'));
        const Fs::Descriptor folder =
            openProjectFolder(root, separator < 0 ? QString() : relative.left(separator), "copyDirectory");
        if (folder.get() >= 0 && !madeHere.contains(relative) && isChangedByUser(folder.get(), relative, list))
            continue;
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link leading out of the project removed (%1)").arg(Fs::join(root, relative));
        const QString name = QFileInfo(relative).fileName();
        if (folder.get() >= 0 && Fs::readLinkBelow(folder.get(), name))
            removeFileIn(folder.get(), name, fs);
        list.removeTags(relative);
        removed.insert(relative);
    }
    for (const PlacedLink &link : made) {
        if (!removed.contains(link.placed))
            recordPlacedFile(list, link.relative, link.placed, tag, os);
    }
    return removed.isEmpty();
}

// A file to copy, to be opened below a folder opened where its check found it.
struct OpenedSource
{
    int folder;
    QString relative;
    // What the logs name.
    QString path;
};

// The copies of sources already found, through the door as one batch: what was placed for each.
std::vector<tl::optional<PlacedFile>> copyFoundSources(const QVector<OpenedSource> &from,
                                                      const QVector<FileToPlace> &to, const QString &root,
                                                      const FileList &list, const Fs::IFileSystem &fs)
{
    // Each named with its source in the journal.
    QVector<FileToPlace> copies = to;
    for (int index = 0; index < copies.size(); ++index)
        copies[index].source = from[index].path;
    return placeFiles(root, copies, list, [&](int index, int folder, const QByteArray &temporary, QByteArray &digest) {
        const OpenedSource &source = from[index];
        const auto copied =
            fs.copyFileBelow(source.folder, source.relative, folder, QFile::decodeName(temporary), &digest);
        if (!copied)
            qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                        .arg(Fs::mapCopyError(copied.error()), source.path,
                                             Fs::join(root, to[index].relative));
        return bool(copied);
    });
}

// The copy of a source already found, through the door: the path written, relative to the root.
tl::optional<QString> copyFoundSource(const OpenedSource &from, const QString &root, const QString &relative,
                                      const FileList &list, const Fs::IFileSystem &fs)
{
    const tl::optional<PlacedFile> placed =
        copyFoundSources({from}, {{relative, QString(), QString()}}, root, list, fs).front();
    return placed ? tl::optional<QString>(placed->written) : tl::nullopt;
}

// Whether nothing is at the entry found, not even a link.
bool isMissingBelow(const Fs::FoundEntry &entry)
{
    struct stat status {};
    return ::fstatat(entry.folder.get(), entry.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
           && errno == ENOENT;
}

// Whether the entry at the relative path of the open folder holds what a journal that came with a
// copy of the folder claims there (claimedIdentity), and that is what the copy that does not
// replace would place there: the source's content, read through the folder its check opened, or
// an empty file's where there is no source.
bool holdsClaimedCopy(const CopySource &source, int folder, const QString &relative, const FileList &list)
{
    const QByteArray claimed = claimedIdentity(folder, relative, list);
    if (claimed.isEmpty())
        return false;
    const QByteArray empty = Fs::contentDigest(QByteArray());
    const tl::optional<Fs::FoundEntry> found = source.find("copyFileNoReplace");
    if (!found)
        return !source.leadsOut() && claimed == empty;
    struct stat status {};
    if (::fstatat(found->folder.get(), found->name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT && claimed == empty;
    return S_ISREG(status.st_mode) && identityOf(found->folder.get(), found->name, status) == claimed;
}

// Whose the folder that stood at the relative path is: a folder of the program's is recorded as
// one, or made on the way to what it recorded, or to what a copied journal claims, without a record.
Owner standingFolderOwner(const QString &root, const QString &relative, const Standing &at, const FileList &list)
{
    const Owner owner = ownerOf(at.folder.get(), relative, at.status, list);
    return owner == Owner::User && !list.getHash(relative)
                   && (leadsToRecorded(relative, list) || leadsOnlyToClaimed(root, relative, list))
               ? Owner::Program
               : owner;
}

} // namespace

CopySource::CopySource(QString path)
    : m_path(std::move(path))
{
}

CopySource::CopySource(const QString &folder, const QString &relative)
    : m_path(Fs::join(folder, relative))
    , m_folder(folder)
    , m_relative(relative)
{
}

CopySource CopySource::within(const QString &folder, const QString &path)
{
    return CopySource(folder, QDir(folder).relativeFilePath(path));
}

tl::optional<Fs::FoundEntry> CopySource::find(const char *operation) const
{
    if (m_folder.isEmpty()) {
        // The copy opens its source without following a link, so the path's own is followed here.
        const QString target = QFileInfo(m_path).canonicalFilePath();
        const QFileInfo placed(target.isEmpty() ? m_path : target);
        Fs::Descriptor folder(::open(QFile::encodeName(placed.absolutePath()).constData(),
                                     O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() < 0) {
            qCWarning(log_cat).noquote() << QStringLiteral("Source isn't found (%1)").arg(m_path);
            return tl::nullopt;
        }
        return Fs::FoundEntry{std::move(folder), QFile::encodeName(placed.fileName())};
    }
    tl::optional<Fs::FoundEntry> found = Fs::findInsideRoot(m_folder, m_relative);
    if (found)
        return found;
    if (!leadsOut())
        qCWarning(log_cat).noquote() << QStringLiteral("Source isn't found (%1)").arg(m_path);
    else
        qCWarning(log_cat).noquote()
            << QStringLiteral("%1 refused: the source \"%2\" leads out of the folder \"%3\" through a link")
                   .arg(QLatin1String(operation), m_relative, m_folder);
    return tl::nullopt;
}

bool CopySource::leadsOut() const
{
    return !m_folder.isEmpty() && !Fs::resolveInsideRoot(m_folder, m_relative, Fs::LastLink::Followed);
}

tl::optional<QByteArray> readExistingFile(const QString &path)
{
    const tl::expected<QByteArray, Fs::Error> content = Fs::readRegularFile(path, MAX_REWRITTEN_FILE_SIZE);
    if (!content) {
        qCWarning(log_cat).noquote() << QStringLiteral("Can't open file (%1)").arg(path);
        return tl::nullopt;
    }
    return *content;
}

tl::expected<QByteArray, Fs::Error> readFileToRewrite(int folder, const QString &name, const QString &shownPath,
                                                      uint *permissions)
{
    tl::expected<QByteArray, Fs::Error> content =
        Fs::readRegularFileBelow(folder, name, MAX_REWRITTEN_FILE_SIZE, permissions);
    if (!content)
        qCWarning(log_cat).noquote() << QStringLiteral("Can't open file (%1)").arg(shownPath);
    return content;
}

void recordCopy(FileList &list, const QString &relative, const QString &tag, Utils::OsType os)
{
    list.add(relative, tag);
    list.addOsRecursively(relative, os);
}

void recordWrittenFile(FileList &list, const QString &relative, const QString &tag, Utils::OsType os)
{
    recordCopy(list, relative, tag, os);
    list.clearHash(relative);
}

tl::optional<QString> copyFile(const CopySource &source, const QString &root, const QString &relative,
                               const FileList &list, const Fs::IFileSystem &fs)
{
    const tl::optional<Fs::FoundEntry> found = source.find("copyFile");
    if (!found)
        return tl::nullopt;
    // A source that is not there is named as such, before anything is placed for it.
    if (isMissingBelow(*found)) {
        qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                    .arg(Fs::mapCopyError(Fs::Error::SourceNotFound), source.path(),
                                         Fs::join(root, relative));
        return tl::nullopt;
    }
    afterSourceCheck();
    return copyFoundSource({found->folder.get(), QFile::decodeName(found->name), source.path()}, root,
                           relative, list, fs);
}

tl::optional<QString> copyFileNoReplace(const CopySource &source, const QString &root,
                                        const QString &relative, const FileList &list,
                                        const Fs::IFileSystem &fs, Owner &standing)
{
    const tl::optional<QString> placed =
        placeInsideRoot(root, relative, Fs::LastLink::Kept, "copyFileNoReplace");
    if (!placed)
        return tl::nullopt;
    const tl::optional<Standing> at = standingAt(root, relative, list, "copyFileNoReplace");
    if (!at)
        return tl::nullopt;
    if (at->present && S_ISREG(at->status.st_mode)) {
        standing = ownerOf(at->folder.get(), relative, at->status, list);
        // A killed run's copy, come with the folder's copy: the program's where this copy would
        // place the same, as the door takes it for a copy that replaces.
        if (standing == Owner::User && holdsClaimedCopy(source, at->folder.get(), relative, list)) {
            list.takeClaim(relative);
            standing = Owner::Program;
        }
        return relative;
    }
    // Whether there is a source is decided where the copy reads it, never from its path as text.
    const tl::optional<Fs::FoundEntry> found = source.find("copyFileNoReplace");
    if (!found && source.leadsOut())
        return tl::nullopt;
    if (found && !isMissingBelow(*found)) {
        afterSourceCheck();
        return copyFoundSource({found->folder.get(), QFile::decodeName(found->name), source.path()}, root,
                               relative, list, fs);
    }
    return placeFile(root, relative, list, [](const QString &temporary) {
        return QFile(temporary).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    });
}

tl::optional<PlacedFolder> placeFolder(const QString &root, const QString &relative, FileList &list,
                                       const QString &tag, const Fs::IFileSystem &fs, Utils::OsType os)
{
    // Refused, and said so: only a folder not made yet is made below.
    const tl::optional<Standing> at = standingAt(root, relative, list, "copyDirectory");
    if (!at)
        return tl::nullopt;
    const bool folder = at->present && S_ISDIR(at->status.st_mode);
    const bool users = at->present && !folder
                       && ownerOf(at->folder.get(), relative, at->status, list) != Owner::Program;
    const QString placed = users ? sideFileOf(at->folder.get(), relative, list) : relative;
    if (users && placed.isEmpty())
        return tl::nullopt;
    // What this run makes is its own, recorded or not; a folder that stood there is the judge's to
    // tell.
    QStringList missing;
    const tl::optional<QString> made =
        makeProjectFolder(root, placed, fs, "copyDirectory", folder ? nullptr : &missing, folder ? nullptr : &list);
    if (!made)
        return tl::nullopt;
    for (const QString &path : qAsConst(missing))
        list.noteMadeFolder(path);
    if (users)
        recordKeptChange(list, relative, placed, tag, os);
    // A folder made where the program had a file is the program's as a folder: the stamp left from
    // that file would take it for the user's.
    else if (!folder && !list.getHash(placed).value_or(QString()).isEmpty())
        list.clearHash(placed);
    return PlacedFolder{*made, placed, folder ? standingFolderOwner(root, relative, *at, list) : Owner::Program};
}

struct FolderCopy::Tree
{
    struct File
    {
        // Below the copied folder.
        QString source;
        QString relative;
        // The folder the file goes into when it was placed in this copy; else placed when it is
        // copied.
        QString folder;
    };

    // Listed and read through the folder the check opened, whatever its path leads to by now.
    Fs::Descriptor folder;
    QVector<File> files;
    // What was placed for each file, by the run that copied it.
    std::vector<tl::optional<PlacedFile>> placed;
    QVector<PlacedLink> links;
    int runLength = 1;
    bool complete = true;
    bool foldersMade = true;
};

FolderCopy::FolderCopy(CopySource source, QString root, QString relative, FileList &list, QString tag,
                       const Fs::IFileSystem &fs, PathFilter filter, bool contentOnly, Utils::OsType os)
    : m_source(std::move(source))
    , m_root(std::move(root))
    , m_relative(std::move(relative))
    , m_list(list)
    , m_tag(std::move(tag))
    , m_fs(fs)
    , m_filter(std::move(filter))
    , m_contentOnly(contentOnly)
    , m_os(os)
{
}

FolderCopy::~FolderCopy() = default;

int FolderCopy::prepare(int workers)
{
    const QString &folder = m_source.path();
    const tl::optional<Fs::FoundEntry> found = m_source.find("copyDirectory");
    if (!found)
        return 0;
    afterSourceCheck();
    Fs::Descriptor tree = Fs::openBelow(found->folder.get(), QFile::decodeName(found->name), O_PATH | O_DIRECTORY);
    if (tree.get() < 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("Source directory isn't found (%1)").arg(folder);
        return 0;
    }
    const tl::optional<PlacedFolder> top = placeFolder(m_root, m_relative, m_list, m_tag, m_fs, m_os);
    if (!top) {
        qCWarning(log_cat).noquote() << QStringLiteral("Destination directory isn't available (%1)")
                                            .arg(QFileInfo(Fs::join(m_root, m_relative)).absoluteFilePath());
        return 0;
    }
    m_tree = std::make_unique<Tree>();
    m_tree->folder = std::move(tree);
    if (!m_contentOnly) {
        m_list.addRecursively(top->relative, m_tag);
        m_list.addOsRecursively(top->relative, m_os);
    }
    // The user's folder stays theirs whatever the copy puts in it, recorded or not.
    if (top->standing == Owner::User)
        recordStanding(m_list, top->relative, top->standing, m_tag, m_os);
    // Where each folder landed: two folders in one place take the files of both, whose copies
    // must then keep their order.
    QSet<QString> placedFolders{top->path};
    bool foldersAliased = false;
    // Each source folder with the place its copy was given, checked for links once: its files go
    // there, and only their own names are looked at again, as the copy clears a link there.
    QHash<QString, QString> placeOfFolder{{QString(), top->path}};
    // And its path relative to the root: beside the user's entry that stands at its place.
    QHash<QString, QString> relativeOfFolder{{QString(), top->relative}};
    const Fs::TreeListing listing = Fs::listTreeBelow(m_tree->folder.get(), folder, m_filter);
    // What cannot be read whole is not copied as though it were empty: the copy fails, naming it.
    for (const QString &unread : listing.unread) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Entry of the copied folder can't be read or named (%1)").arg(Fs::join(folder, unread));
        m_tree->complete = false;
    }
    for (const Fs::TreeEntry &entry : listing.entries) {
        if (listing.unread.contains(entry.relative))
            continue;
        const int separator = entry.relative.lastIndexOf(QLatin1Char('/'));
        const QString sourceFolder = separator < 0 ? QString() : entry.relative.left(separator);
        const QString placedFolder = placeOfFolder.value(sourceFolder);
        const QString entryRelative = Fs::join(relativeOfFolder.value(sourceFolder), entry.relative.mid(separator + 1));
        if (entry.kind == Fs::TreeEntry::Kind::Link) {
            if (const tl::optional<QString> placed = copyLink(m_tree->folder.get(), entry.relative, folder, m_root,
                                                              entryRelative, m_list, placedFolder))
                m_tree->links.append({entryRelative, *placed});
            else
                m_tree->complete = false;
        } else if (entry.kind == Fs::TreeEntry::Kind::Folder) {
            const tl::optional<PlacedFolder> created = placeFolder(m_root, entryRelative, m_list, m_tag, m_fs, m_os);
            if (!created) {
                m_tree->foldersMade = false;
                break;
            }
            recordStanding(m_list, created->relative, created->standing, m_tag, m_os);
            foldersAliased = foldersAliased || placedFolders.contains(created->path);
            placedFolders.insert(created->path);
            placeOfFolder.insert(entry.relative, created->path);
            relativeOfFolder.insert(entry.relative, created->relative);
        } else {
            m_tree->files.append({entry.relative, entryRelative, placedFolder});
        }
    }
    const int count = m_tree->files.size();
    m_tree->placed.resize(size_t(count));
    m_tree->runLength = foldersAliased ? std::max(count, 1) : runLength(workers, count);
    return (count + m_tree->runLength - 1) / m_tree->runLength;
}

void FolderCopy::copyRun(int index)
{
    // A run of files is placed as one batch of the door.
    const int first = index * m_tree->runLength;
    const int end = std::min(first + m_tree->runLength, int(m_tree->files.size()));
    QVector<OpenedSource> from;
    QVector<FileToPlace> to;
    for (int i = first; i < end; ++i) {
        const Tree::File &file = m_tree->files[i];
        from.append({m_tree->folder.get(), file.source, Fs::join(m_source.path(), file.source)});
        to.append({file.relative, file.folder, QString()});
    }
    std::vector<tl::optional<PlacedFile>> run = copyFoundSources(from, to, m_root, m_list, m_fs);
    std::move(run.begin(), run.end(), m_tree->placed.begin() + first);
}

bool FolderCopy::placedLinks() const
{
    return m_tree && !m_tree->links.isEmpty();
}

bool FolderCopy::copyWhole(int workers)
{
    const int runs = prepare(workers);
    shareAmongWorkers(workers, runs, [this](int index) { copyRun(index); });
    return record();
}

bool copyDirectory(const CopySource &source, const QString &root, const QString &relative, FileList &list,
                   const QString &tag, const Fs::IFileSystem &fs, const PathFilter &filter, bool contentOnly,
                   Utils::OsType os, int workers)
{
    return FolderCopy(source, root, relative, list, tag, fs, filter, contentOnly, os).copyWhole(workers);
}

bool FolderCopy::record()
{
    if (!m_tree)
        return false;
    // What the listing held is let go here, on the job's thread, not with the task on another.
    const std::unique_ptr<Tree> tree = std::move(m_tree);
    bool complete = tree->complete;
    for (int i = 0; i < tree->files.size(); ++i) {
        if (const tl::optional<PlacedFile> &file = tree->placed[size_t(i)])
            recordPlacedFile(m_list, tree->files[i].relative, file->written, m_tag, m_os, file->digest);
        else
            complete = false;
    }
    if (!tree->foldersMade)
        return false;
    return (tree->links.isEmpty() || keepLinksInside(tree->links, m_root, m_list, m_tag, m_fs, m_os)) && complete;
}

QByteArray replacedByRegExp(const QByteArray &content, const QString &pattern, const QString &replacement)
{
    // With its size: from a byte array alone the text would end at the first NUL.
    QString text = QString::fromUtf8(content.constData(), content.size());
    text.replace(QRegularExpression(pattern), replacement);
    return text.toUtf8();
}

} // namespace Pr::Private
