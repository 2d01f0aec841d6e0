#include "EntryOwner.h"
#include "ProjectFolders.h"

#include "private/AfterSourceCheck.h"
#include "private/FileListTasks.h"

#include <fs/ConfinedPath.h>
#include <fs/ContentDigest.h>
#include <fs/TreeBelow.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

// Opened only to be read, never waited on, no link followed.
constexpr int READING_JUDGED_ENTRY = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// Links met on the way to one path before the walk gives up, as the system does.
constexpr int MAX_LINKS_ON_THE_WAY = 40;

QByteArray judgedEntryName(const QString &relative)
{
    return QFile::encodeName(relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1));
}

bool sameJudgedTimes(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The digest of the regular file `name` of the folder, read through the descriptor opened on the
// entry whose status was taken; empty when another entry stands there by then, or it was written
// while it was read: what was read is then of no one state of it.
QByteArray fileIdentity(int folder, const QByteArray &name, const struct stat &status)
{
    const Fs::Descriptor file(::openat(folder, name.constData(), READING_JUDGED_ENTRY));
    struct stat now {};
    if (file.get() < 0 || ::fstat(file.get(), &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != status.st_dev
        || now.st_ino != status.st_ino || now.st_size != status.st_size || !sameJudgedTimes(now.st_mtim, status.st_mtim)) {
        return {};
    }
    const QByteArray digest = Fs::contentDigest(file.get(), now.st_size);
    afterContentRead();
    struct stat after {};
    if (::fstat(file.get(), &after) != 0 || after.st_size != now.st_size || !sameJudgedTimes(after.st_mtim, now.st_mtim)
        || !sameJudgedTimes(after.st_ctim, now.st_ctim)) {
        return {};
    }
    return digest;
}

// Whether a file of the size may hold what was placed with the stamp, which ends with the size the
// file had then: one of another size is not read.
bool mayHoldPlaced(const QString &stamp, off_t size)
{
    const QString digits = QString::number(qint64(size));
    return stamp.size() > digits.size() && stamp.endsWith(digits);
}

// Whether the file or link holds what was placed with the identity; a file of another size than
// the stamp's is not read.
bool holdsPlaced(int folder, const QByteArray &name, const struct stat &status, const QString &stamp,
                 const QByteArray &identity)
{
    if (identity.isEmpty())
        return false;
    if (S_ISREG(status.st_mode) && !mayHoldPlaced(stamp, status.st_size))
        return false;
    return identityOf(folder, name, status) == identity;
}

// Whether the file or link is still what was placed with the stamp and identity: the same stamp,
// or, where it changed (a copy, a restore, a touch), the same content.
bool isAsPlaced(int folder, const QByteArray &name, const struct stat &status, const QString &stamp,
                const QByteArray &identity)
{
    // A link's text is read in one call, so its identity decides whenever it is known: the file
    // system's clock can stand still for several milliseconds, long enough for a link made again
    // with another target of the same length to keep the stamp.
    if (S_ISLNK(status.st_mode) && !identity.isEmpty())
        return identityOf(folder, name, status) == identity;
    if (!stamp.isEmpty() && ComputeHashesTask::stampOf(status) == stamp)
        return true;
    return holdsPlaced(folder, name, status, stamp, identity);
}


// Calls `visit` with the folder's descriptor and the name of each entry of the folder at the
// relative path below the open root, reached with no link followed, until it returns false. False
// when the folder cannot be opened.
template <typename Visit>
bool forEachEntryBelow(int top, const QString &folderPath, Visit &&visit)
{
    const int fd = Fs::openBelow(top, folderPath, O_RDONLY | O_DIRECTORY).release();
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw != "." && raw != ".." && !visit(::dirfd(dir), raw))
            break;
    }
    ::closedir(dir);
    return true;
}

} // namespace

QByteArray linkIdentity(const QByteArray &target)
{
    // Apart from the digest of a file holding the same text: a file put in the place of the
    // program's link is another entry, whatever it holds.
    return Fs::contentDigest(QByteArrayLiteral("\0link\0") + target);
}

QByteArray identityOf(int folder, const QByteArray &name, const struct stat &status)
{
    if (S_ISLNK(status.st_mode)) {
        const tl::optional<QByteArray> target = Fs::readLinkBelow(folder, QFile::decodeName(name));
        return target ? linkIdentity(*target) : QByteArray();
    }
    return S_ISREG(status.st_mode) ? fileIdentity(folder, name, status) : QByteArray();
}

bool standsAsPlaced(const struct stat &status, const FileList::Placed &placed)
{
    if (placed.stamp.isEmpty() || ComputeHashesTask::stampOf(status) != placed.stamp)
        return false;
    if (!placed.standing)
        return true;
    const FileList::Placed::Standing &standing = *placed.standing;
    return quint64(status.st_dev) == standing.device && quint64(status.st_ino) == standing.inode
           && qint64(status.st_mtim.tv_sec) == standing.seconds && qint64(status.st_mtim.tv_nsec) == standing.nanoseconds;
}

bool holdsWhatARunPlaced(int folder, const QByteArray &name, const struct stat &status, const FileList::Placed &placed)
{
    // Known to the nanosecond: another entry put in its place within the same millisecond keeps
    // the stamp, so where the entry is not the very one placed, only its content tells.
    return standsAsPlaced(status, placed) || holdsPlaced(folder, name, status, placed.stamp, placed.digest);
}

namespace {

// Asks the judgement of the file or link at the relative path below the root, looked at through
// its folder with no link followed; false for anything else.
bool judgedFileOrLink(const QString &root, const QString &relative,
                      const std::function<bool(int folder, const QByteArray &name, const struct stat &status)> &judge)
{
    const int separator = relative.lastIndexOf(QLatin1Char('/'));
    const Fs::Descriptor folder =
        openProjectFolder(root, separator < 0 ? QString() : relative.left(separator), "holdsWhatARunPlaced");
    struct stat status {};
    const QByteArray name = judgedEntryName(relative);
    return folder.get() >= 0 && ::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && judge(folder.get(), name, status);
}

} // namespace

bool holdsWhatARunPlaced(const QString &root, const QString &relative, const FileList::Placed &placed)
{
    return judgedFileOrLink(root, relative, [&placed](int folder, const QByteArray &name, const struct stat &status) {
        return holdsWhatARunPlaced(folder, name, status, placed);
    });
}

bool holdsWhatACopiedRunPlaced(const QString &root, const QString &relative, const FileList::Placed &placed)
{
    return judgedFileOrLink(root, relative, [&placed](int folder, const QByteArray &name, const struct stat &status) {
        return holdsPlaced(folder, name, status, placed.stamp, placed.digest);
    });
}

Owner ownerOf(int folder, const QString &relative, const FileList &list)
{
    struct stat status {};
    if (folder < 0 || ::fstatat(folder, judgedEntryName(relative).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return folder < 0 ? Owner::User : Owner::Nobody;
    return ownerOf(folder, relative, status, list);
}

Owner ownerOf(int folder, const QString &relative, const struct stat &status, const FileList &list)
{
    const bool fileOrLink = S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
    const QByteArray name = judgedEntryName(relative);
    const tl::expected<QString, Error> stamp = list.getHash(relative);
    // Placed by this run, which records what it places without a stamp until its end: the
    // program's while it is as the run placed it.
    if (!stamp || stamp->isEmpty()) {
        const FileList::Placed placed = list.placed(relative);
        if (!placed.stamp.isEmpty() && !placed.claimed)
            return fileOrLink && holdsWhatARunPlaced(folder, name, status, placed) ? Owner::Program : Owner::User;
    }
    // A folder this run made is its own before it records it.
    if (!stamp)
        return (list.isUnlisted() && (fileOrLink || S_ISDIR(status.st_mode)))
                       || (S_ISDIR(status.st_mode) && list.isMadeFolder(relative))
                   ? Owner::Program
                   : Owner::User;
    // The program records folders without a stamp, and stamps every file and link it records by
    // the end of its run: a saved record without one is a folder's.
    if (S_ISDIR(status.st_mode))
        return stamp->isEmpty() ? Owner::Program : Owner::User;
    if (!fileOrLink)
        return Owner::User;
    if (stamp->isEmpty())
        return list.isSaved(relative) ? Owner::User : Owner::Program;
    return isAsPlaced(folder, name, status, *stamp, list.getDigest(relative)) ? Owner::Program : Owner::User;
}

bool leadsToRecorded(const QString &folder, const FileList &list)
{
    const QString below = folder + QLatin1Char('/');
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it.key().startsWith(below))
            return true;
    }
    return false;
}

QByteArray claimedIdentity(int folder, const QString &relative, const FileList &list)
{
    const FileList::Placed placed = list.placed(relative);
    struct stat status {};
    const QByteArray name = judgedEntryName(relative);
    // The copy's stamp is no word on the content: its time and size are anyone's to give a file, so
    // only the content read here tells.
    if (!placed.claimed || placed.digest.isEmpty() || list.getHash(relative)
        || ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) || identityOf(folder, name, status) != placed.digest) {
        return {};
    }
    return placed.digest;
}

namespace {

// Whether the folder at the relative path below the root holds entries that `counts` takes (given
// the folder holding each, its relative path and status), and nothing else but folders on the way
// to such entries. No link is followed, on the way or below.
template <typename Counts>
bool leadsOnlyTo(const QString &root, const QString &folder, Counts &&counts)
{
    const Fs::Descriptor top(::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    int claimed = 0;
    bool only = true;
    // The project folder itself is never one a step makes.
    QStringList folders = folder.isEmpty() ? QStringList() : QStringList{folder};
    while (only && top.get() >= 0 && !folders.isEmpty()) {
        const QString folderPath = folders.takeFirst();
        const bool opened = forEachEntryBelow(top.get(), folderPath, [&](int at, const QByteArray &raw) {
            const QString name = QFile::decodeName(raw);
            const QString relative = folderPath + QLatin1Char('/') + name;
            struct stat status {};
            // A name the program never writes is the user's.
            only = QFile::encodeName(name) == raw
                   && ::fstatat(at, raw.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
            if (only && S_ISDIR(status.st_mode))
                folders << relative;
            else if (only && counts(at, relative, status))
                ++claimed;
            else
                only = false;
            return only;
        });
        only = only && opened;
    }
    return only && claimed > 0;
}

} // namespace

bool leadsOnlyToClaimed(const QString &root, const QString &folder, const FileList &list)
{
    return leadsOnlyTo(root, folder, [&list](int at, const QString &relative, const struct stat &) {
        return !claimedIdentity(at, relative, list).isEmpty();
    });
}

bool leadsOnlyToProgramsEntries(const QString &root, const QString &folder, const FileList &list)
{
    return leadsOnlyTo(root, folder, [&list](int at, const QString &relative, const struct stat &status) {
        return ownerOf(at, relative, status, list) == Owner::Program;
    });
}

namespace {

// Whether the folders on the way, each a component below the root, pass through a link of the
// user's; `links` counts the program's links followed so far.
bool passesUsersLink(const QString &root, const QStringList &folders, const FileList &list, int links)
{
    Fs::Descriptor folder(::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int i = 0; folder.get() >= 0 && i < folders.size(); ++i) {
        const QByteArray name = QFile::encodeName(folders.at(i));
        const QString path = QStringList(folders.mid(0, i + 1)).join(QLatin1Char('/'));
        struct stat status {};
        if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (S_ISLNK(status.st_mode)) {
            if (ownerOf(folder.get(), path, status, list) != Owner::Program)
                return true;
            // The program's own link: the way goes on where it leads, inside the project, or the
            // door refuses it for leading out.
            const tl::optional<QString> resolved = Fs::resolveInsideRoot(root, path, Fs::LastLink::Followed);
            if (!resolved || links >= MAX_LINKS_ON_THE_WAY)
                return false;
            const QString followed = QDir(root).relativeFilePath(*resolved);
            const QStringList onward = (followed == QLatin1String(".") ? QStringList()
                                                                        : followed.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                                       + folders.mid(i + 1);
            return passesUsersLink(root, onward, list, links + 1);
        }
        folder = Fs::Descriptor(::openat(folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return false;
}

} // namespace

bool leadsThroughUsersLink(const QString &root, const QString &relative, const FileList &list)
{
    QStringList folders = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!folders.isEmpty())
        folders.removeLast();
    return passesUsersLink(root, folders, list, 0);
}

bool folderLeadsThroughUsersLink(const QString &root, const QString &folder, const FileList &list)
{
    return passesUsersLink(root, folder.split(QLatin1Char('/'), Qt::SkipEmptyParts), list, 0);
}

QStringList usersEntries(const QString &root, const FileList &list, const QStringList &left)
{
    const Fs::Descriptor top(::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (top.get() < 0)
        return {};
    const QSet<QString> skipped(left.begin(), left.end());
    // The folders on the way to what the program recorded, made with it where they were missing:
    // what they hold is judged entry by entry.
    QSet<QString> onTheWay;
    for (auto it = list.begin(); it != list.end(); ++it) {
        for (int slash = it.key().lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = it.key().lastIndexOf(QLatin1Char('/'), slash - 1)) {
            if (onTheWay.contains(it.key().left(slash)))
                break;
            onTheWay.insert(it.key().left(slash));
        }
    }
    QStringList users;
    // Every entry a removal of the whole folder meets, pipes, devices, dangling links and names
    // that are no text among them; folders of the program's entered one after the other from the
    // top, never through a link.
    QStringList folders{QString()};
    while (!folders.isEmpty()) {
        const QString folderPath = folders.takeFirst();
        forEachEntryBelow(top.get(), folderPath, [&](int at, const QByteArray &raw) {
            const QString name = QFile::decodeName(raw);
            const QString relative = folderPath.isEmpty() ? name : folderPath + QLatin1Char('/') + name;
            struct stat status {};
            if (skipped.contains(relative) || ::fstatat(at, raw.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                return true;
            const bool folder = S_ISDIR(status.st_mode);
            // A name the program never writes is the user's, and is not entered.
            const bool text = QFile::encodeName(name) == raw;
            if (text && folder && onTheWay.contains(relative)) {
                folders << relative;
                return true;
            }
            if (text && ownerOf(at, relative, status, list) != Owner::User) {
                if (folder)
                    folders << relative;
                return true;
            }
            users << relative;
            return true;
        });
    }
    std::sort(users.begin(), users.end());
    return users;
}

} // namespace Pr::Private
