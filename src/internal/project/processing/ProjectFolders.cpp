/*
 * Opens, makes and removes folders and files below a project root. Each step after the root is
 * made relative to a folder descriptor whose later components are opened without following links,
 * so a link put on the way makes the step fail rather than lead outside. belowRoot turns a placed
 * path into a path relative to the root, and openPlacedFolder opens it from there.
 * openProjectFolder first tries that direct open and falls back to placeInsideRoot.
 * makeProjectFolder creates the missing folders one by one and can journal each of them. The
 * removal helpers act only on entries looked up without following links. writeRecordInRoot writes
 * through a temporary name that isUnlandedRecord recognises.
 */
#include "ProjectFolders.h"

#include "DestinationGuard.h"
#include "EntryOwner.h"
#include "private/AfterSourceCheck.h"

#include <project/Logging.h>

#include <fs/TreeBelow.h>
#include <fs/TreeRemoval.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

Fs::Descriptor openRoot(const QString &base)
{
    // O_PATH opens the root only as an anchor for the *at calls; links in the root path itself are
    // followed.
    return Fs::Descriptor(::open(QFile::encodeName(base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The placed path below the cleaned root, "" for the root itself; no value outside it.
tl::optional<QString> belowRoot(const QString &base, const QString &placed)
{
    // With base "/p", the path "/p/a/b" gives "a/b" and "/p" gives "". "/pq/x" fails the "/p/"
    // prefix and gives no value. For base "/" the prefix is "/" itself.
    const QString cleaned = QDir::cleanPath(placed);
    if (cleaned == base)
        return QString();
    if (!cleaned.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')))
        return tl::nullopt;
    return cleaned.mid(base.endsWith(QLatin1Char('/')) ? base.size() : base.size() + 1);
}

bool isGoneBelow(int folder, const QString &name)
{
    struct stat status {};
    // True only when the entry is absent (ENOENT); other errors, such as EACCES, give false.
    return ::fstatat(folder, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
           && errno == ENOENT;
}

// The folder of a relative path ("" for an entry of the root) and the entry's name in it.
std::pair<QString, QString> folderAndName(const QString &relative)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    // "a/b/c" gives {"a/b", "c"}. "c" has no slash, so lastIndexOf gives -1 and the result is {"",
    // "c"}.
    return {slash < 0 ? QString() : relative.left(slash), relative.mid(slash + 1)};
}

// "." and ".." name no entry that a step made or left.
bool isEntryName(const QString &name)
{
    // A name with a slash would reach into a subfolder, so it is rejected as well.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/'));
}

} // namespace

Fs::Descriptor openPlacedFolder(const QString &root, const QString &placed)
{
    const QString base = QDir::cleanPath(root);
    const Fs::Descriptor rootFolder = openRoot(base);
    const tl::optional<QString> relative = belowRoot(base, placed);
    // A placed path outside the root, or a root that won't open, gives an invalid descriptor.
    if (rootFolder.get() < 0 || !relative)
        return Fs::Descriptor();
    return Fs::openBelow(rootFolder.get(), *relative, O_PATH | O_DIRECTORY);
}

Fs::Descriptor openProjectFolder(const QString &root, const QString &relative, const char *operation)
{
    // Most folders have no link on their way: opened from the root with none followed, they are
    // what the walk would find, at a fraction of its cost. A path with a link, or not there, is
    // walked.
    const Fs::Descriptor rootFolder = openRoot(QDir::cleanPath(root));
    // The direct open fails on a link or on a missing folder; only then is the slower walk taken.
    if (rootFolder.get() >= 0) {
        Fs::Descriptor direct = Fs::openBelow(rootFolder.get(), relative, O_PATH | O_DIRECTORY);
        if (direct.get() >= 0)
            return direct;
    }
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Followed, operation);
    return placed ? openPlacedFolder(root, *placed) : Fs::Descriptor();
}

Fs::Descriptor openProjectFolder(const QString &root, const QString &relative, const char *operation,
                                 const FileList &list)
{
    const Fs::Descriptor rootFolder = openRoot(QDir::cleanPath(root));
    if (rootFolder.get() >= 0) {
        Fs::Descriptor direct = Fs::openBelow(rootFolder.get(), relative, O_PATH | O_DIRECTORY);
        if (direct.get() >= 0)
            return direct;
    }
    // Before the walk, a folder reached through a link of the user's is refused. ELOOP makes the
    // refusal look like a failure caused by a link.
    if (folderLeadsThroughUsersLink(root, relative, list)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("%1 refused: \"%2\" is reached through a link of the user's in the project folder \"%3\"")
                   .arg(QLatin1String(operation), relative, root);
        errno = ELOOP;
        return Fs::Descriptor();
    }
    return openProjectFolder(root, relative, operation);
}

tl::optional<QString> makeProjectFolder(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                                        const char *operation, QStringList *made, const FileList *journal)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Followed, operation);
    if (!placed)
        return tl::nullopt;
    const QString base = QDir::cleanPath(root);
    Fs::Descriptor folder = openRoot(base);
    // The root is created only when it is missing (ENOENT), and is then opened again.
    if (folder.get() < 0 && errno == ENOENT && fs.mkDir(base))
        folder = openRoot(base);
    const tl::optional<QString> below = belowRoot(base, *placed);
    if (folder.get() < 0 || !below)
        return tl::nullopt;
    afterDestinationCheck();
    QString reached;
    // Each component is opened from the one before with O_NOFOLLOW, so a link at any step fails
    // the walk with no value.
    for (const QString &name : below->split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        reached = reached.isEmpty() ? name : reached + QLatin1Char('/') + name;
        struct stat status {};
        // The lookup is done only when a list or a journal wants the answer; otherwise it is
        // skipped.
        const bool missing = (made || journal)
                             && ::fstatat(folder.get(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW)
                                    != 0;
        // A missing folder is journaled as being written before it is made, so an interruption
        // leaves a record of it.
        if (missing && journal)
            journal->journalFolder(FileList::PlacementStage::Writing, reached);
        // Made only where the making itself made it: one that came between the look and the
        // making stood, and is the user's.
        bool madeHere = false;
        if (!fs.mkDirBelow(folder.get(), name, &madeHere))
            return tl::nullopt;
        // Written when this call made the folder. Stood when the folder was missing at the look
        // but existed at the making, because it then belongs to someone else.
        if ((missing || madeHere) && journal) {
            journal->journalFolder(madeHere ? FileList::PlacementStage::Written : FileList::PlacementStage::Stood,
                                   reached, folder.get());
        }
        // Only folders this call created go into the caller's list.
        if (madeHere && made)
            *made << reached;
        folder = Fs::Descriptor(::openat(folder.get(), QFile::encodeName(name).constData(),
                                         O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0)
            return tl::nullopt;
    }
    return placed;
}

bool removeFileIn(int folder, const QString &name, const Fs::IFileSystem &fs)
{
    return fs.removeFileBelow(folder, name);
}

bool removeEmptyFolderIn(int folder, const QString &name, const Fs::IFileSystem &fs)
{
    return fs.removeDirBelow(folder, name);
}

bool holdsEntries(int folder, const QString &name)
{
    const int fd = ::openat(folder, QFile::encodeName(name).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        // fdopendir failed, so the descriptor is still ours to close. On success, closedir closes
        // it.
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    bool holds = false;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            holds = true;
            break;
        }
    }
    ::closedir(dir);
    return holds;
}

void removeMadeEntries(const QString &root, const QString &folder, const QStringList &names,
                       const FileList &recorded, const Fs::IFileSystem &fs, const char *operation,
                       const QSet<QString> &madeFolders)
{
    // The list-aware opener leaves alone a folder reached through a link of the user's.
    const Fs::Descriptor opened = openProjectFolder(root, folder, operation, recorded);
    if (opened.get() < 0)
        return;
    afterDestinationCheck();
    for (const QString &name : names) {
        struct stat status {};
        // Entries whose names are not plain, or that are already gone, are skipped.
        if (!isEntryName(name)
            || ::fstatat(opened.get(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString relative = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
        // Something other than a folder now stands where a made folder was, so it is left where it
        // is.
        if (!S_ISDIR(status.st_mode) && madeFolders.contains(relative))
            continue;
        // An entry the list has a hash or placed stamp for is removed only when ownerOf says it is
        // the program's. An entry the list knows nothing of is removed without that check.
        const bool judged = recorded.getHash(relative).has_value() || !recorded.placedStamp(relative).isEmpty();
        if (judged && ownerOf(opened.get(), relative, status, recorded) != Owner::Program)
            continue;
        // A folder is removed only when empty, so anything put inside it keeps it.
        if (!S_ISDIR(status.st_mode))
            removeFileIn(opened.get(), name, fs);
        else if (!holdsEntries(opened.get(), name))
            removeEmptyFolderIn(opened.get(), name, fs);
    }
}

void removeLeftFile(const QString &root, const QString &relative, const char *operation)
{
    const auto [folder, name] = folderAndName(relative);
    if (!isEntryName(name))
        return;
    const Fs::Descriptor opened = openProjectFolder(root, folder, operation);
    if (opened.get() < 0)
        return;
    afterDestinationCheck();
    const QByteArray encoded = QFile::encodeName(name);
    struct stat status {};
    // Only regular files and links are unlinked (flag 0). A folder at the name stays.
    if (::fstatat(opened.get(), encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
        ::unlinkat(opened.get(), encoded.constData(), 0);
}

void removeEmptyRoot(const QString &root, const Fs::IFileSystem &fs)
{
    const QFileInfo folder(QDir::cleanPath(root));
    const Fs::Descriptor holder(::open(QFile::encodeName(folder.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    // The root is looked up from its parent without following a link, and removed only when it is
    // a folder holding no entries.
    if (holder.get() < 0
        || ::fstatat(holder.get(), QFile::encodeName(folder.fileName()).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISDIR(status.st_mode) || holdsEntries(holder.get(), folder.fileName()))
        return;
    removeEmptyFolderIn(holder.get(), folder.fileName(), fs);
}

bool writeRecordInRoot(const QString &root, const QString &name, const QByteArray &content)
{
    const Fs::Descriptor folder = openRoot(QDir::cleanPath(root));
    if (folder.get() < 0 || !isEntryName(name))
        return false;
    const QByteArray target = QFile::encodeName(name);
    // The temporary name is the name, a dot and 1 to 16 lowercase hex digits, just what
    // isUnlandedRecord matches. O_EXCL makes a clash fail instead of overwriting.
    const QByteArray written = target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    const Fs::Descriptor file(::openat(folder.get(), written.constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return false;
    // A short write fails. The fsync comes before the rename, so the record under the final name
    // has its content on disk. On any failure the temporary is unlinked.
    if (::write(file.get(), content.constData(), size_t(content.size())) == ssize_t(content.size())
        && ::fsync(file.get()) == 0
        && ::renameat(folder.get(), written.constData(), folder.get(), target.constData()) == 0)
        return true;
    ::unlinkat(folder.get(), written.constData(), 0);
    return false;
}

bool isUnlandedRecord(const QString &entry, const QString &name)
{
    // With name "rec", "rec.1f3a" matches, while "rec.tmp" and "rec.1F" do not. \z anchors the
    // very end of the string.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{1,16}\\z"));
    return entry.startsWith(name + QLatin1Char('.')) && hex.match(entry.mid(name.size() + 1)).hasMatch();
}

bool removeProjectTree(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                       const char *operation)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Kept, operation);
    if (!placed)
        return false;
    const Fs::Descriptor folder = openPlacedFolder(root, QFileInfo(*placed).path());
    const QString name = QFileInfo(*placed).fileName();
    if (folder.get() < 0)
        return !QFileInfo::exists(*placed) && !QFileInfo(*placed).isSymLink();
    afterDestinationCheck();
    QElapsedTimer timer;
    timer.start();
    const Fs::Private::RemovedTree tree = Fs::Private::removeTreeBelow(fs, folder.get(), name);
    if (tree.removed) {
        qCInfo(log_cat).noquote() << QStringLiteral("Directory tree deleted (%1): %2 files in %3 ms")
                                         .arg(*placed)
                                         .arg(tree.files)
                                         .arg(timer.elapsed());
    }
    // Also true when the removal reports failure but the entry is gone anyway.
    return tree.removed || isGoneBelow(folder.get(), name);
}

bool addProjectFilePermissions(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                               QFileDevice::Permissions (*added)(QFileDevice::Permissions present),
                               const char *operation)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Kept, operation);
    if (!placed)
        return false;
    const Fs::Descriptor folder = openPlacedFolder(root, QFileInfo(*placed).path());
    if (folder.get() < 0)
        return false;
    const QString name = QFileInfo(*placed).fileName();
    const Fs::Descriptor file(::openat(folder.get(), QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    // The permissions are read through the O_PATH descriptor under /proc/self/fd, so they come
    // from the very file checked above. The union with added only ever adds bits.
    const QFileDevice::Permissions present = QFile::permissions(QStringLiteral("/proc/self/fd/%1").arg(file.get()));
    return fs.setPermissionsBelow(folder.get(), name, present | added(present));
}

} // namespace Pr::Private
