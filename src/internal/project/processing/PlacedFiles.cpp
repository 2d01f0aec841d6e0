#include "PlacedFiles.h"

#include "private/AfterSourceCheck.h"
#include "private/OnePassReplacement.h"
#include "private/UserChanges.h"

#include <project/Logging.h>
#include <project/processing/DestinationGuard.h>
#include <project/processing/EntryOwner.h>
#include <project/processing/FileOperations.h>
#include <project/processing/ProjectFolders.h>

#include <fs/ConfinedPath.h>
#include <fs/ContentDigest.h>
#include <fs/TreeBelow.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

// The folders a batch holds open at most, each thread of a copy holding one batch: files spread
// over many folders are placed a few folders at a time, within the process's descriptors.
constexpr size_t MAX_FOLDERS_OPEN = 8;

// A hidden name, unique among the runs and threads writing beside the place. It does not hold the
// place's own name, which may already be as long as a name can be.
QString temporaryName()
{
    return QStringLiteral(".quillory-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// A path to the name in the open folder that reaches it through the descriptor, whatever the
// folder's own path leads to by now; it holds for this process and the programs it runs.
QString throughFolder(int folder, const QString &name)
{
    return QStringLiteral("/proc/%1/fd/%2/%3").arg(::getpid()).arg(folder).arg(name);
}

void markModifiedNowBelow(int folder, const QByteArray &name)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::utimensat(folder, name.constData(), times, AT_SYMLINK_NOFOLLOW);
}

QByteArray lastNameOf(const QString &relative)
{
    return QFile::encodeName(QFileInfo(relative).fileName());
}

// What stands at a place, links not followed: enough to tell that something else came there.
struct Occupant
{
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};
    // Changes with every write, also one whose time is set back after it.
    timespec changed{};

    static Occupant of(int folder, const QByteArray &name)
    {
        struct stat status {};
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        return {true, status.st_dev, status.st_ino, status.st_mode, status.st_size, status.st_mtim, status.st_ctim};
    }

    bool operator==(const Occupant &other) const
    {
        return present == other.present && device == other.device && inode == other.inode && mode == other.mode
            && size == other.size && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec
            && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Writes the entry under the temporary name in the open folder, creating it there; it may give the
// identity of what it wrote (EntryOwner.h).
using EntryWriter = std::function<bool(int folder, const QByteArray &name, QByteArray &identity)>;

// The place of the relative path (Kept: a link there is the place) found inside the root. Nothing
// is placed through a link of the user's on the way.
tl::optional<QString> placeOf(const QString &root, const QString &relative, const QString &placedFolder,
                              const FileList &list)
{
    if (!placedFolder.isEmpty())
        return Fs::join(placedFolder, QFileInfo(relative).fileName());
    tl::optional<QString> place = placeInsideRoot(root, relative, Fs::LastLink::Kept, "placeFile");
    // A path resolved as it is written met no link on its way.
    if (place && QDir::cleanPath(*place) != QDir::cleanPath(Fs::join(root, relative))
        && leadsThroughUsersLink(root, relative, list)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("placeFile refused: \"%1\" is reached through a link of the user's in the project folder \"%2\"")
                   .arg(relative, root);
        return tl::nullopt;
    }
    return place;
}

// Where the written entry goes: the name decided, unless something other than what the decision
// saw came to stand there while it was written, which is the user's; then the name beside it,
// journaled before the rename too. Empty when no such name is free.
QString placeAfterWrite(int folder, const QString &relative, const FileList &list, QString &written,
                        const Occupant &seen, const QString &temporary, const QByteArray &identity,
                        const QByteArray &claimed)
{
    const Occupant now = Occupant::of(folder, lastNameOf(written));
    // What a copied journal claims stays the user's unless this placement writes the same there.
    if (!now.present || (now == seen && (claimed.isEmpty() || claimed == identity)))
        return QFileInfo(written).fileName();
    written = sideFileOf(folder, relative, list);
    if (written.isEmpty()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("No free name beside the file changed by the user (%1)").arg(relative);
        return {};
    }
    list.journalPlacement(FileList::PlacementStage::Written, written, temporary, identity, folder);
    return QFileInfo(written).fileName();
}

// A placement under way in the folder of its place, opened by the door (`shownFolder` its path).
struct Placement
{
    int folder;
    QString shownFolder;
    QString relative;
    // Where it goes, relative to the root: the place, or the name beside it.
    QString written;
    Occupant seen;
    // The temporary name it is written under, and its path as the journal names it.
    QByteArray name;
    QString temporary;
    // Of what was written, where the writer gave it.
    QByteArray identity;
    // What a copied journal claims the entry at the place holds (claimedIdentity).
    QByteArray claimed;
    // The file it is a copy of, where it is one.
    QString source;
};

// Where the placement goes, decided from the record, and the temporary name it is written under;
// nothing when no name is free. A link holding `sameLink` at the place is the program's whatever
// the record says.
tl::optional<Placement> decidePlacement(int folder, const QString &shownFolder, const QString &relative,
                               const FileList &list, const QByteArray &sameLink = QByteArray())
{
    // Seen before the decision: what the user does while the decision reads the place is
    // something else at landing.
    const Occupant atPlace = Occupant::of(folder, lastNameOf(relative));
    const QByteArray claimed = atPlace.present ? claimedIdentity(folder, relative, list) : QByteArray();
    // Where nothing stands, nothing is anyone's: the rename at landing refuses what comes there since.
    QString written = !atPlace.present || !claimed.isEmpty()
                              || (!sameLink.isEmpty()
                                  && Fs::readLinkBelow(folder, QFileInfo(relative).fileName()) == sameLink)
                          ? relative
                          : placeOfCopy(folder, relative, list);
    if (written.isEmpty())
        return tl::nullopt;
    const Occupant seen = written == relative ? atPlace : Occupant::of(folder, lastNameOf(written));
    const QString name = temporaryName();
    return Placement{folder, shownFolder, relative, written, seen, QFile::encodeName(name),
                     Fs::join(shownFolder, name), {}, claimed, QString()};
}

// Whether the user's entry standing at a place may become the program's. A file with another name
// stays the user's: what the program later does to its own file in place (makes a script
// runnable) would reach that other name, which may be outside the project.
bool mayBeTaken(const struct stat &standing)
{
    return !S_ISREG(standing.st_mode) || standing.st_nlink == 1;
}

// Whether the entry of the user's that sent the placement beside it holds just what was written:
// the same kind of entry with the same content, which is all the judge (ownerOf) tells the
// program's entries by; one of another size is not read. A side file would only be a copy of it.
// The identity of what was written is taken where the writer gave none.
bool standsAsWritten(Placement &placement)
{
    if (placement.written == placement.relative)
        return false;
    const QByteArray place = lastNameOf(placement.relative);
    struct stat written {};
    struct stat standing {};
    if (::fstatat(placement.folder, placement.name.constData(), &written, AT_SYMLINK_NOFOLLOW) != 0
        || ::fstatat(placement.folder, place.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0
        || (written.st_mode & S_IFMT) != (standing.st_mode & S_IFMT) || written.st_size != standing.st_size
        || !mayBeTaken(standing)) {
        return false;
    }
    if (placement.identity.isEmpty())
        placement.identity = identityOf(placement.folder, placement.name, written);
    return !placement.identity.isEmpty() && identityOf(placement.folder, place, standing) == placement.identity;
}

// Takes the entry standing at the place as what the run placed there, the written one removed:
// it holds what the program places there (standsAsWritten), so it is the program's again, and the
// journal reads it where it stands, under its own name, which no kill leaves as a temporary.
void takeStandingEntry(Placement &placement)
{
    ::unlinkat(placement.folder, placement.name.constData(), 0);
    placement.written = placement.relative;
    placement.temporary = Fs::join(placement.shownFolder, QFileInfo(placement.relative).fileName());
}

// Renames the written entry into its place, journaled already; false, with it removed, when it
// could not land.
bool landPlacement(Placement &placement, const FileList &list)
{
    // Where nothing stood when the place was decided, the rename itself refuses what came there
    // since: no second look for each of many thousand new files.
    if (!placement.seen.present) {
        const QByteArray decided = lastNameOf(placement.written);
        if (::renameat2(placement.folder, placement.name.constData(), placement.folder, decided.constData(),
                        RENAME_NOREPLACE)
            == 0) {
            return true;
        }
        // Something came there, or the system knows no such rename: the second look decides.
    }
    const QString landing = placeAfterWrite(placement.folder, placement.relative, list, placement.written,
                                            placement.seen, placement.temporary, placement.identity,
                                            placement.claimed);
    if (landing.isEmpty()
        || ::renameat(placement.folder, placement.name.constData(), placement.folder,
                      QFile::encodeName(landing).constData()) != 0) {
        if (!landing.isEmpty())
            qCWarning(log_cat).noquote()
                << QStringLiteral("File writing error(%1)").arg(Fs::join(placement.shownFolder, landing));
        ::unlinkat(placement.folder, placement.name.constData(), 0);
        return false;
    }
    return true;
}

// The placement in the folder of the place, opened by the door: decided, written under a
// temporary name, journaled and renamed, all through the folder's descriptor.
tl::optional<QString> placeIn(int folder, const QString &shownFolder, const QString &relative,
                              const FileList &list, const EntryWriter &write,
                              const QByteArray &sameLink = QByteArray())
{
    tl::optional<Placement> placement = decidePlacement(folder, shownFolder, relative, list, sameLink);
    if (!placement)
        return tl::nullopt;
    // Named before it is written, so that the next run removes what a kill left half-written.
    list.journalPlacement(FileList::PlacementStage::Writing, placement->written, placement->temporary);
    afterDestinationCheck();
    if (!write(folder, placement->name, placement->identity)) {
        ::unlinkat(folder, placement->name.constData(), 0);
        return tl::nullopt;
    }
    markModifiedNowBelow(folder, placement->name);
    const bool taken = standsAsWritten(*placement);
    if (taken)
        takeStandingEntry(*placement);
    // On record before it lands: a kill after the rename leaves a file the next run knows.
    list.journalPlacement(FileList::PlacementStage::Written, placement->written, placement->temporary,
                          placement->identity, folder);
    if (!taken && !landPlacement(*placement, list))
        return tl::nullopt;
    return placement->written;
}

// The placements of a batch, decided: each written under its temporary name, with the journal
// naming them all before the first is written and holding what they are before the first lands.
void placeTogether(std::vector<std::pair<int, Placement>> &decided, const FileList &list,
                   const BatchFileWriter &write, std::vector<tl::optional<PlacedFile>> &placed)
{
    QVector<FileList::Placement> journaled;
    journaled.reserve(int(decided.size()));
    for (const auto &[index, placement] : decided)
        journaled.append({placement.written, placement.temporary, {}, -1, QString()});
    // Named before they are written, so that the next run removes what a kill left half-written.
    list.journalPlacements(FileList::PlacementStage::Writing, journaled);
    journaled.clear();
    std::vector<bool> written(decided.size());
    std::vector<bool> taken(decided.size());
    for (size_t i = 0; i < decided.size(); ++i) {
        auto &[index, placement] = decided[i];
        afterDestinationCheck();
        written[i] = write(index, placement.folder, placement.name, placement.identity);
        if (!written[i]) {
            ::unlinkat(placement.folder, placement.name.constData(), 0);
            continue;
        }
        taken[i] = standsAsWritten(placement);
        if (taken[i])
            takeStandingEntry(placement);
        journaled.append(
            {placement.written, placement.temporary, placement.identity, placement.folder, placement.source});
    }
    // On record before they land: a kill after a rename leaves a file the next run knows.
    list.journalPlacements(FileList::PlacementStage::Written, journaled);
    for (size_t i = 0; i < decided.size(); ++i) {
        auto &[index, placement] = decided[i];
        if (written[i] && (taken[i] || landPlacement(placement, list)))
            placed[size_t(index)] = PlacedFile{placement.written, placement.identity};
    }
}

// The placement at the relative path, its folder opened from the root by the door.
tl::optional<QString> placeEntry(const QString &root, const QString &relative, const FileList &list,
                                 const EntryWriter &write, const QString &placedFolder,
                                 const QByteArray &sameLink = QByteArray())
{
    const tl::optional<QString> place = placeOf(root, relative, placedFolder, list);
    if (!place)
        return tl::nullopt;
    const QString shownFolder = QFileInfo(*place).path();
    const Fs::Descriptor folder = openPlacedFolder(root, shownFolder);
    if (folder.get() < 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(*place);
        return tl::nullopt;
    }
    return placeIn(folder.get(), shownFolder, relative, list, write, sameLink);
}

// Whether the user's file that this run's version of the relative path went beside (the side
// file, `side`) holds just what the rewrite of that version makes of it, `content`: the side file
// would be a copy of it (a launch script filled in, say). The file is then the program's again:
// the side file, the run's own, goes, and the file is journaled as this run placed it, read where
// it stands. Both are in the open folder.
bool takeBackBesideRewrite(int folder, const QString &shownFolder, const QString &relative, const QString &side,
                           const QByteArray &content, FileList &list)
{
    const QByteArray place = lastNameOf(relative);
    struct stat standing {};
    if (::fstatat(folder, place.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(standing.st_mode)
        || standing.st_size != content.size() || !mayBeTaken(standing)) {
        return false;
    }
    const QByteArray digest = Fs::contentDigest(content);
    if (identityOf(folder, place, standing) != digest || ownerOf(folder, side, list) != Owner::Program
        || ::unlinkat(folder, lastNameOf(side).constData(), 0) != 0) {
        return false;
    }
    list.journalPlacement(FileList::PlacementStage::Written, relative,
                          Fs::join(shownFolder, QFileInfo(relative).fileName()), digest, folder);
    list.undivert(relative);
    list.removeTags(side);
    list.clearHash(relative);
    list.setDigest(relative, digest);
    return true;
}

} // namespace

tl::optional<QString> placeFile(const QString &root, const QString &relative, const FileList &list,
                                const FileWriter &write, const QString &placedFolder)
{
    return placeEntry(
        root, relative, list,
        [&write](int folder, const QByteArray &name, QByteArray &identity) {
            if (!write(throughFolder(folder, QFile::decodeName(name))))
                return false;
            // What a program of the run wrote (the data archive's packer) is read once for its
            // identity before it lands, at any size: a kill before the end of the run would leave
            // it for the user's once touched or copied.
            struct stat status {};
            if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
                identity = identityOf(folder, name, status);
            return true;
        },
        placedFolder);
}

std::vector<tl::optional<PlacedFile>> placeFiles(const QString &root, const QVector<FileToPlace> &files,
                                                 const FileList &list, const BatchFileWriter &write)
{
    std::vector<tl::optional<PlacedFile>> placed(size_t(files.size()));
    for (int next = 0; next < files.size();) {
        std::vector<std::pair<int, Placement>> decided;
        // The folders these files go into, each opened once for the files it takes in a row and
        // kept open until they landed.
        std::vector<Fs::Descriptor> folders;
        QString openedFolder;
        // A place met twice takes its files in turn, the second once the first landed, as one at
        // a time would.
        QSet<QString> places;
        for (; next < files.size(); ++next) {
            const FileToPlace &file = files[next];
            const tl::optional<QString> place = placeOf(root, file.relative, file.placedFolder, list);
            if (!place)
                continue;
            const QString shownFolder = QFileInfo(*place).path();
            const bool anotherFolder = folders.empty() || shownFolder != openedFolder;
            if (places.contains(*place) || (anotherFolder && folders.size() == MAX_FOLDERS_OPEN))
                break;
            places.insert(*place);
            if (anotherFolder) {
                folders.push_back(openPlacedFolder(root, shownFolder));
                openedFolder = shownFolder;
            }
            const int folder = folders.back().get();
            if (folder < 0) {
                qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(*place);
                continue;
            }
            if (tl::optional<Placement> placement = decidePlacement(folder, shownFolder, file.relative, list)) {
                placement->source = file.source;
                decided.emplace_back(next, std::move(*placement));
            }
        }
        placeTogether(decided, list, write, placed);
    }
    return placed;
}

tl::optional<QString> placeLink(const QString &root, const QString &relative, const FileList &list,
                                const QByteArray &target, const QString &placedFolder)
{
    return placeEntry(
        root, relative, list,
        [&target](int folder, const QByteArray &name, QByteArray &identity) {
            identity = linkIdentity(target);
            return ::symlinkat(target.constData(), folder, name.constData()) == 0;
        },
        placedFolder, target);
}

void recordPlacedFile(FileList &list, const QString &relative, const QString &placed,
                      const QString &tag, Utils::OsType os, const QByteArray &digest)
{
    if (placed != relative)
        recordKeptChange(list, relative, placed, tag, os);
    recordWrittenFile(list, placed, tag, os);
    if (!digest.isEmpty())
        list.setDigest(placed, digest);
}

bool rewriteProjectFile(const QString &root, const QString &relative, FileList &list,
                        const std::function<QByteArray(const QByteArray &)> &transform)
{
    const QString written = list.writtenPath(relative);
    // A link of the program's that is the file itself is followed while it leads to a file of the
    // project; one the user put there is theirs, and what it leads to as well.
    QString target = written;
    errno = 0;
    Fs::Descriptor folder = openProjectFolder(root, QFileInfo(written).path(), "rewriteProjectFile", list);
    int openError = errno;
    if (folder.get() >= 0 && !isChangedByUser(folder.get(), written, list)) {
        if (const tl::optional<QString> followed = Fs::resolveInsideRoot(root, written, Fs::LastLink::Followed))
            target = followed->mid(root.size() + 1);
    }
    const QString path = Fs::join(root, target);
    const QString shownFolder = QFileInfo(path).path();
    // Opened again only when the link led into another folder: a refusal is logged once.
    if (QFileInfo(target).path() != QFileInfo(written).path()) {
        errno = 0;
        folder = openProjectFolder(root, QFileInfo(target).path(), "rewriteProjectFile", list);
        openError = errno;
    }
    if (folder.get() < 0) {
        const bool missing = openError == ENOENT;
        qCWarning(log_cat).noquote() << QStringLiteral("Can't open file (%1)").arg(path);
        return missing;
    }
    afterDestinationCheck();
    // Read where it is written, as it is: a link put there is not followed.
    uint mode = 0644;
    const tl::expected<QByteArray, Fs::Error> content =
        readFileToRewrite(folder.get(), QFileInfo(target).fileName(), path, &mode);
    if (!content)
        return content.error() == Fs::Error::SourceNotFound;
    const QByteArray transformed = transform(*content);
    if (transformed == *content)
        return true;
    if (written != relative && target == written && QFileInfo(written).path() == QFileInfo(relative).path()
        && takeBackBesideRewrite(folder.get(), shownFolder, relative, written, transformed, list)) {
        return true;
    }
    const tl::optional<QString> placed =
        placeIn(folder.get(), shownFolder, target, list, [&](int at, const QByteArray &name, QByteArray &identity) {
            identity = Fs::contentDigest(transformed);
            // The new version keeps the rights of the file it is made from: a filled script stays runnable.
            const Fs::Descriptor fd(
                ::openat(at, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (fd.get() >= 0 && ::fchmod(fd.get(), mode) == 0
                && ::write(fd.get(), transformed.constData(), size_t(transformed.size())) == transformed.size()) {
                return true;
            }
            qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(path);
            return false;
        });
    if (!placed)
        return false;
    if (*placed != target) {
        // The side file carries the claims of the file it stands beside.
        for (const QString &tag : list.getTags(target).value_or(QSet<QString>()))
            list.add(*placed, tag);
        const Utils::OsSet systems = list.getOs(target).value_or(Utils::OsSet());
        for (Utils::OsType os : Utils::SUPPORTED_OSES) {
            if (systems.contains(os))
                list.addOs(*placed, os);
        }
        list.divert(target, *placed);
    }
    list.clearHash(*placed);
    return true;
}

bool replaceInProjectFile(const QString &root, const QString &relative, FileList &list,
                          const Replacements &pairs)
{
    return rewriteProjectFile(root, relative, list,
                              [&pairs](const QByteArray &content) { return replacedInOnePass(content, pairs); });
}

} // namespace Pr::Private
