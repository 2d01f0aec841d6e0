#include "RunJournal.h"

#include "UserChanges.h"

#include <project/FileList.h>
#include <project/Logging.h>
#include <project/processing/EntryOwner.h>
#include <project/processing/ProjectFolders.h>

#include <fs/ConfinedPath.h>
#include <fs/ContentDigest.h>
#include <fs/Place.h>
#include <fs/TreeBelow.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Pr::Private {

const char RUN_JOURNAL[] = ".quillory-written";

namespace {

// A journal names at most every file of a large project a few times over.
constexpr qint64 MAX_JOURNAL_SIZE = 64 * 1024 * 1024;
const QByteArray FIRST_LINE = QByteArrayLiteral("quillory-journal 3");
// The journal of the version before, whose lines carry no digest: taken over as well.
const QByteArray EARLIER_FIRST_LINE = QByteArrayLiteral("quillory-journal 2");
// A placed line's digest where the writer took none.
const QByteArray NO_DIGEST = QByteArrayLiteral("-");
const QByteArray PLACED = QByteArrayLiteral("placed");
// What a copied journal claims at a place this folder's project file does not name, carried as
// the copy's word: judged by its content alone, never taken for what this folder's run placed.
const QByteArray CLAIMED = QByteArrayLiteral("claimed");
const QByteArray WRITING = QByteArrayLiteral("writing");
// The file outside the project that the entry of the line before is a copy of. Earlier versions of
// the journal have none, and skip it.
const QByteArray SOURCE = QByteArrayLiteral("source");
// A folder about to be made, and one made: its device, inode and birth time tell it from one put
// there since. One that stood where the run went to make it is the user's. Earlier versions of the
// journal have none of them, and skip them.
const QByteArray MAKING = QByteArrayLiteral("making");
const QByteArray MADE = QByteArrayLiteral("made");
const QByteArray STOOD = QByteArrayLiteral("stood");
// The hidden names the door writes under: a kill may leave one, which the next run removes.
const QRegularExpression TEMPORARY_NAME(QStringLiteral("^\\.quillory-[0-9a-f]{16}$"));
// The name a journal is written under before it replaces the one taken over: a kill may leave
// one too.
const QRegularExpression OWN_TEMPORARY_NAME(QStringLiteral("^%1\\.[0-9a-f]{16}$")
                                                .arg(QRegularExpression::escape(QLatin1String(RUN_JOURNAL))));

enum class Found { Nothing, Refused, Read };

// The journal's content, read through the descriptor that was checked: a regular file of a sane
// size, never a link, a pipe or a device.
Found readJournal(const QString &path, QByteArray &content)
{
    const Fs::Descriptor fd(::open(QFile::encodeName(path).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT ? Found::Nothing : Found::Refused;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MAX_JOURNAL_SIZE)
        return Found::Refused;
    content.resize(int(status.st_size));
    qint64 done = 0;
    while (done < status.st_size) {
        const ssize_t got = ::read(fd.get(), content.data() + done, size_t(status.st_size - done));
        if (got <= 0)
            return Found::Refused;
        done += got;
    }
    return Found::Read;
}

QByteArray encoded(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

struct JournalEntry
{
    QString path;
    PlacedState placed;
    // Of what was written, where the writer took one.
    QByteArray digest;
    // The name the file was written under beside the path, before it was renamed there.
    QString temporary;
    QByteArray line;
    // The file it is a copy of, where the journal names one.
    QString source;
};

// A line of the earlier journal has no digest field.
tl::optional<JournalEntry> parsePlaced(const QByteArray &line, bool withDigest)
{
    QList<QByteArray> fields = line.split(' ');
    if (!fields.isEmpty() && fields[0] == CLAIMED)
        fields[0] = PLACED;
    QByteArray digest;
    if (withDigest && fields.size() > 6) {
        digest = fields.takeAt(6);
        if (digest == NO_DIGEST)
            digest.clear();
        else if (!Fs::isContentDigest(digest))
            return tl::nullopt;
    }
    if (fields.size() < 7 || fields.size() > 8 || fields[0] != PLACED)
        return tl::nullopt;
    bool ok[5] = {};
    PlacedState state;
    state.device = fields[1].toULongLong(&ok[0]);
    state.inode = fields[2].toULongLong(&ok[1]);
    state.size = fields[3].toLongLong(&ok[2]);
    state.modifiedSeconds = fields[4].toLongLong(&ok[3]);
    state.modifiedNanoseconds = fields[5].toLongLong(&ok[4]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3] && ok[4]))
        return tl::nullopt;
    return JournalEntry{decoded(fields[6]), state, digest, fields.size() == 8 ? decoded(fields[7]) : QString(),
                        line, QString()};
}

bool isTemporaryName(const QString &name)
{
    return TEMPORARY_NAME.match(name).hasMatch() && !name.contains(QLatin1Char('/'));
}

QByteArray placedLine(const QString &path, const PlacedState &state, const QByteArray &digest,
                      const QString &temporary, const QByteArray &kind = PLACED)
{
    return kind + ' ' + QByteArray::number(state.device) + ' ' + QByteArray::number(state.inode) + ' '
        + QByteArray::number(state.size) + ' ' + QByteArray::number(state.modifiedSeconds) + ' '
        + QByteArray::number(state.modifiedNanoseconds) + ' ' + (digest.isEmpty() ? NO_DIGEST : digest) + ' '
        + encoded(path)
        + (temporary.isEmpty() ? QByteArray() : ' ' + encoded(Fs::getFilename(temporary))) + '\n';
}

// The line naming the file the path's entry is a copy of, after the line of the entry; none where
// it is no copy.
QByteArray sourceLine(const QString &path, const QString &source)
{
    return source.isEmpty() ? QByteArray() : SOURCE + ' ' + encoded(path) + ' ' + encoded(source) + '\n';
}

QByteArray writingLine(const QString &path, const QString &temporary)
{
    return WRITING + ' ' + encoded(path) + ' ' + encoded(Fs::getFilename(temporary)) + '\n';
}

// A folder the journal names: about to be made, made, or found standing where the run went to make
// it. One made is known by its device and inode, and by its birth time where the file system keeps
// one: a folder made at its place since may get the inode again, never the birth time. A line of an
// earlier version has no birth time, and is compared without.
struct MadeFolder
{
    enum class Stage { Making, Made, Stood };
    Stage stage = Stage::Making;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray birth;

    friend bool operator==(const MadeFolder &lhs, const MadeFolder &rhs)
    {
        return lhs.device == rhs.device && lhs.inode == rhs.inode && lhs.birth == rhs.birth;
    }
};

// The folder `name` of the open folder as a "made" line names it; nothing for anything else.
tl::optional<MadeFolder> madeFolderIn(int holder, const QString &name)
{
    struct statx status {};
    if (holder < 0
        || ::statx(holder, QFile::encodeName(name).constData(), AT_SYMLINK_NOFOLLOW,
                   STATX_TYPE | STATX_INO | STATX_BTIME, &status)
               != 0
        || (status.stx_mask & (STATX_TYPE | STATX_INO)) != (STATX_TYPE | STATX_INO) || !S_ISDIR(status.stx_mode))
        return tl::nullopt;
    MadeFolder folder{MadeFolder::Stage::Made, quint64(makedev(status.stx_dev_major, status.stx_dev_minor)),
                      quint64(status.stx_ino), {}};
    if (status.stx_mask & STATX_BTIME)
        folder.birth = QByteArray::number(qint64(status.stx_btime.tv_sec)) + '.'
                       + QByteArray::number(status.stx_btime.tv_nsec).rightJustified(9, '0');
    return folder;
}

QByteArray madeLine(const QString &path, const MadeFolder &folder)
{
    return MADE + ' ' + QByteArray::number(folder.device) + ' ' + QByteArray::number(folder.inode) + ' '
        + (folder.birth.isEmpty() ? QByteArray() : folder.birth + ' ') + encoded(path) + '\n';
}

// A birth time as madeLine writes it: seconds, a dot, nanoseconds.
bool isBirthTime(const QByteArray &text)
{
    static const QRegularExpression form(QStringLiteral("^-?[0-9]{1,19}\\.[0-9]{1,9}$"));
    return form.match(QString::fromLatin1(text)).hasMatch();
}

// The path and the folder of a "making", "made" or "stood" line; nothing for another line.
tl::optional<QPair<QString, MadeFolder>> parseFolder(const QByteArray &line)
{
    QList<QByteArray> fields = line.split(' ');
    if (fields.size() == 2 && (fields[0] == MAKING || fields[0] == STOOD)) {
        MadeFolder folder;
        folder.stage = fields[0] == MAKING ? MadeFolder::Stage::Making : MadeFolder::Stage::Stood;
        return qMakePair(decoded(fields[1]), folder);
    }
    if (fields.size() < 4 || fields.size() > 5 || fields[0] != MADE)
        return tl::nullopt;
    MadeFolder folder{MadeFolder::Stage::Made, 0, 0, fields.size() == 5 ? fields.takeAt(3) : QByteArray()};
    bool ok[2] = {};
    folder.device = fields[1].toULongLong(&ok[0]);
    folder.inode = fields[2].toULongLong(&ok[1]);
    if (!(ok[0] && ok[1]) || (!folder.birth.isEmpty() && !isBirthTime(folder.birth)))
        return tl::nullopt;
    return qMakePair(decoded(fields[3]), folder);
}

// The folders that hold the relative path, the nearest first.
QStringList foldersHolding(const QString &path)
{
    QStringList holding;
    const QLatin1Char slash('/');
    for (int at = path.lastIndexOf(slash); at > 0; at = path.lastIndexOf(slash, at - 1))
        holding << path.left(at);
    return holding;
}

// Takes the folders that this folder's killed run made, and that stand as it made them, as the
// program's: recorded untagged where the list does not hold them, so that a removal by the record
// takes them once empty and a step that makes them again records them. Where the file system keeps
// no birth time (or the line none), the device and inode tell the run's folder from the user's only
// while that inode is not given again: such a folder is the program's only while it holds
// something the run left as it left it (`runsEntries`, or a folder made and taken here) or
// something of the run's changed since that still holds what it placed (`changedEntries`: touched,
// or copied over; read only where nothing else tells), and an empty one of the run's stays behind
// rather than one of the user's going. A folder named before it was made tells nothing of the one
// that holds it, as it stands empty in the user's folder as well; and none inside a folder judged
// the user's is the run's, which made each of its folders in one of its own. The lines that name
// them in the new journal.
QByteArray takeOverFolders(const QString &root, const QHash<QString, MadeFolder> &folders, const QStringList &order,
                           const QStringList &runsEntries, const QHash<QString, FileList::Placed> &changedEntries,
                           FileList &list)
{
    // The folders that hold something of the run's, at any depth.
    QSet<QString> holdingTheRuns;
    const auto holdsTheRuns = [&holdingTheRuns](const QString &path) {
        for (const QString &folder : foldersHolding(path))
            holdingTheRuns.insert(folder);
    };
    for (const QString &entry : runsEntries)
        holdsTheRuns(entry);
    QHash<QString, QStringList> changedBelow;
    for (auto entry = changedEntries.cbegin(); entry != changedEntries.cend(); ++entry) {
        for (const QString &folder : foldersHolding(entry.key()))
            changedBelow[folder] << entry.key();
    }
    QSet<QString> read;
    const auto holdsWhatTheRunPlaced = [&](const QString &folder) {
        for (const QString &entry : changedBelow.value(folder)) {
            if (read.contains(entry))
                continue;
            read.insert(entry);
            if (holdsWhatARunPlaced(root, entry, changedEntries[entry])) {
                holdsTheRuns(entry);
                return true;
            }
        }
        return false;
    };
    // The deepest first, so that a folder taken tells of the one that holds it.
    QStringList deepestFirst = order;
    std::stable_sort(deepestFirst.begin(), deepestFirst.end(), [](const QString &lhs, const QString &rhs) {
        return lhs.count(QLatin1Char('/')) > rhs.count(QLatin1Char('/'));
    });
    QHash<QString, MadeFolder> theRuns;
    QSet<QString> notTheRuns;
    const Fs::Descriptor top(::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const QString &path : qAsConst(deepestFirst)) {
        const MadeFolder &folder = folders[path];
        // Reached from the root with no link followed: a folder a link leads to is not the one made.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const Fs::Descriptor holder =
            top.get() < 0 ? Fs::Descriptor()
                          : Fs::openBelow(top.get(), slash < 0 ? QString() : path.left(slash), O_PATH | O_DIRECTORY);
        const QString name = path.mid(slash + 1);
        tl::optional<MadeFolder> now = madeFolderIn(holder.get(), name);
        if (!now || folder.stage == MadeFolder::Stage::Stood)
            continue;
        const bool made = folder.stage == MadeFolder::Stage::Made;
        // A line without a birth time is compared as it was written.
        if (made && folder.birth.isEmpty())
            now->birth.clear();
        // Killed between the two lines, the run had placed nothing in it yet.
        const bool runs = made ? *now == folder
                                     && (!now->birth.isEmpty() || holdingTheRuns.contains(path)
                                         || holdsWhatTheRunPlaced(path))
                               : !holdsEntries(holder.get(), name);
        if (!runs) {
            notTheRuns.insert(path);
            continue;
        }
        theRuns.insert(path, *now);
        if (made)
            holdsTheRuns(path);
    }
    const auto insideTheUsers = [&notTheRuns](const QString &path) {
        const QStringList holding = foldersHolding(path);
        return std::any_of(holding.cbegin(), holding.cend(),
                           [&notTheRuns](const QString &folder) { return notTheRuns.contains(folder); });
    };
    QByteArray carried;
    for (const QString &path : order) {
        const auto taken = theRuns.constFind(path);
        if (taken == theRuns.cend() || insideTheUsers(path))
            continue;
        // The program's as a folder, whatever the record held there before.
        if (list.getHash(path))
            list.clearHash(path);
        else
            list.add(path);
        carried += madeLine(path, *taken);
    }
    return carried;
}

// Takes the folders that the killed run of a journal come with a copy of its folder made as the
// program's where they hold entries of the program's and nothing else: the copy kept no identity
// of a folder, so only what it holds tells, and one that holds nothing stays as it stands. Recorded
// untagged where the list does not hold them, as takeOverFolders does. The lines that name them in
// the new journal, as they stand in this folder.
QByteArray takeOverCopiedFolders(const QString &root, const QHash<QString, MadeFolder> &folders,
                                 const QStringList &order, FileList &list)
{
    QByteArray carried;
    const Fs::Descriptor top(::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const QString &path : order) {
        if (folders[path].stage == MadeFolder::Stage::Stood || list.getHash(path)
            || !leadsOnlyToProgramsEntries(root, path, list)) {
            continue;
        }
        list.add(path);
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const Fs::Descriptor holder =
            top.get() < 0 ? Fs::Descriptor()
                          : Fs::openBelow(top.get(), slash < 0 ? QString() : path.left(slash), O_PATH | O_DIRECTORY);
        if (const tl::optional<MadeFolder> now = madeFolderIn(holder.get(), path.mid(slash + 1)))
            carried += madeLine(path, *now);
    }
    return carried;
}

// What was placed in the state with the digest, as the judge takes it.
FileList::Placed asPlaced(const PlacedState &state, const QByteArray &digest, bool claimed = false)
{
    return FileList::Placed{state.stamp(), digest, claimed,
                            FileList::Placed::Standing{state.device, state.inode, state.modifiedSeconds,
                                                       state.modifiedNanoseconds}};
}

// The identity of the entry at the path below the root while it is in the state; empty once it
// changed.
QByteArray identityAt(const QString &root, const QString &path, const PlacedState &state)
{
    // The folder of a path at the top is the project's own.
    const int separator = path.lastIndexOf(QLatin1Char('/'));
    const Fs::Descriptor folder =
        openProjectFolder(root, separator < 0 ? QString() : path.left(separator), "identityAt");
    struct stat status {};
    // A name's only separator is the slash: the door writes "a\b" as one name.
    const QByteArray name = QFile::encodeName(path.mid(separator + 1));
    if (folder.get() < 0 || ::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !(PlacedState{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                         qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)}
             == state)) {
        return {};
    }
    return identityOf(folder.get(), name, status);
}

// What the file a journal names as the source of an entry holds now: nothing to tell where it names
// none or none stands there, else whether it holds what the journal says was placed. A file outside
// the folders steps copy from that holds it tells nothing either: the user's own copies (a backup,
// the original of a copied folder, a file the user's equals) are no witness of what was placed.
enum class SourceHolds { Unknown, Placed, Other };

// The digests of the sources read, by device, inode, size and time: a journal may name one large
// file of an SDK on every line, and each is read once.
using SourceDigests = QHash<QByteArray, QByteArray>;

SourceHolds sourceHolds(const QString &root, const QString &path, const JournalEntry &entry,
                        const QStringList &sourceFolders, SourceDigests &digests)
{
    if (entry.source.isEmpty())
        return SourceHolds::Unknown;
    // A file of the project, the entry itself among them, is no source a step copies.
    if (!QDir::isAbsolutePath(entry.source) || Fs::nestingByPath(entry.source, root) != Fs::Nesting::Elsewhere)
        return SourceHolds::Other;
    const Fs::Descriptor file(
        ::open(QFile::encodeName(entry.source).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? SourceHolds::Unknown : SourceHolds::Other;
    struct stat status {};
    const tl::optional<PlacedState> atPath = PlacedState::of(Fs::join(root, path));
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || qint64(status.st_size) != entry.placed.size
        || (atPath && atPath->device == quint64(status.st_dev) && atPath->inode == quint64(status.st_ino))) {
        return SourceHolds::Other;
    }
    const QByteArray read = QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino))
        + ':' + QByteArray::number(qint64(status.st_size)) + ':' + QByteArray::number(qint64(status.st_mtim.tv_sec))
        + '.' + QByteArray::number(qint64(status.st_mtim.tv_nsec));
    auto known = digests.find(read);
    if (known == digests.end())
        known = digests.insert(read, Fs::contentDigest(file.get(), status.st_size));
    if (*known != entry.digest)
        return SourceHolds::Other;
    // Where the file read lies, by the system's own name of it, whatever its path leads to by now.
    const QString opened = QStringLiteral("/proc/self/fd/%1").arg(file.get());
    const bool copiedFrom = std::any_of(sourceFolders.cbegin(), sourceFolders.cend(), [&opened](const QString &folder) {
        return Fs::nestingByPath(opened, folder) == Fs::Nesting::Inside;
    });
    return copiedFrom ? SourceHolds::Placed : SourceHolds::Unknown;
}

// What a journal that came with a copy of this project's folder tells: the content the killed run
// placed at each path the project file records as a file or link of the program's, which is the
// program's whatever the copy's times; no more than the record beside it could claim. At a path
// the project file does not name (one new in the run's SDK), that content is what this run
// placed there (`unrecorded`): a placement of the run that writes that very content there replaces
// it, and nothing else of the run takes it for the program's. The temporaries it names that the copy holds are the killed
// run's, to be removed.
void takeOverCopied(const QString &root, const QStringList &sourceFolders,
                    const QHash<QString, QVector<JournalEntry>> &entries, const QStringList &order, FileList &list,
                    QStringList &leftTemporaries, QByteArray &writing, QStringList &unrecorded)
{
    SourceDigests digests;
    for (const QString &path : order) {
        for (const JournalEntry &entry : entries[path]) {
            const QString temporary = Fs::join(Fs::getPath(Fs::join(root, path)), entry.temporary);
            if (isTemporaryName(entry.temporary) && PlacedState::of(temporary)) {
                leftTemporaries << temporary;
                writing += writingLine(path, entry.temporary);
            }
        }
        const JournalEntry &last = entries[path].constLast();
        if (!last.digest.isEmpty() && !list.getHash(path)) {
            // A copy the killed run made of a file that still holds what it copied, and that the
            // entry holds: the program's whatever the next step places, as the record the killed
            // run did not save would have had it.
            if (holdsWhatACopiedRunPlaced(root, path, asPlaced(last.placed, last.digest))
                && sourceHolds(root, path, last, sourceFolders, digests) == SourceHolds::Placed) {
                list.add(path);
                list.setHash(path, last.placed.stamp());
                list.setDigest(path, last.digest);
            } else {
                unrecorded << path;
            }
            continue;
        }
        // A stamp of the program's is all digits; a record the user's entry holds is not.
        const QString recorded = list.getHash(path).value_or(QString());
        // Nor is a copy believed whose source holds other content than it claims.
        if (last.digest.isEmpty() || recorded.isEmpty()
            || !std::all_of(recorded.begin(), recorded.end(), [](QChar c) { return c.isDigit(); })
            || sourceHolds(root, path, last, sourceFolders, digests) == SourceHolds::Other) {
            continue;
        }
        // Times a copy kept are anyone's to give: where the entry bears the killed run's stamp,
        // only its content makes it the program's, as no later judge reads it.
        const tl::optional<PlacedState> now = PlacedState::of(Fs::join(root, path));
        if (now && now->stamp() == last.placed.stamp() && !holdsWhatACopiedRunPlaced(root, path, asPlaced(last.placed, last.digest)))
            continue;
        list.setHash(path, last.placed.stamp());
        list.setDigest(path, last.digest);
    }
}

// Writes the journal's content under a name of its own and renames it into place, so that nothing
// standing at the journal's name is ever written through; the descriptor it was written through,
// invalid (nothing left behind) where that failed.
Fs::Descriptor replaceJournal(const QString &path, const QByteArray &content)
{
    const QString started = QStringLiteral("%1.%2").arg(
        path, QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    const QByteArray startedName = QFile::encodeName(started);
    Fs::Descriptor fresh(::open(startedName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fresh.get() < 0
        || ::write(fresh.get(), content.constData(), size_t(content.size())) != content.size()
        || ::rename(startedName.constData(), QFile::encodeName(path).constData()) != 0) {
        if (fresh.get() >= 0)
            ::unlink(startedName.constData());
        return Fs::Descriptor();
    }
    return fresh;
}

} // namespace

tl::optional<QString> RunJournal::leftTemporary(const QByteArray &line) const
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 3)
        return tl::nullopt;
    const QString path = decoded(fields[1]);
    const QString name = decoded(fields[2]);
    if (!FileList::isInsideProject(path) || !isTemporaryName(name))
        return tl::nullopt;
    const QString temporary = Fs::join(Fs::getPath(Fs::join(m_root, path)), name);
    if (!PlacedState::of(temporary))
        return tl::nullopt;
    return temporary;
}

void RunJournal::removeLeftJournals() const
{
    const QStringList names = QDir(m_root).entryList({QLatin1String(RUN_JOURNAL) + QStringLiteral(".*")},
                                                     QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = Fs::join(m_root, name);
        if (OWN_TEMPORARY_NAME.match(name).hasMatch() && PlacedState::of(path))
            QFile::remove(path);
    }
}

RunJournal::Holder RunJournal::holderOfName() const
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        if (errno == ENOENT)
            return Holder::Nothing;
    } else if (S_ISREG(status.st_mode)) {
        return Holder::File;
    } else if (S_ISLNK(status.st_mode)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("A link in place of the record of written files is replaced (%1)").arg(m_path);
        return Holder::Nothing;
    }
    qCCritical(log_cat).noquote()
        << QStringLiteral("The record of the files written cannot be kept: its name is held by something that "
                          "is not a file, and nothing was written (%1)")
               .arg(m_path);
    return Holder::Other;
}

tl::optional<PlacedState> PlacedState::of(const QString &path)
{
    return in(AT_FDCWD, QFile::encodeName(path));
}

tl::optional<PlacedState> PlacedState::in(int folder, const QByteArray &name)
{
    struct stat status {};
    // A link is the program's as much as a file: its own state tells it from one put in its place,
    // which is a new link, and its stamp is the link's own too.
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
        return tl::nullopt;
    return PlacedState{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                       qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)};
}

QString PlacedState::stamp() const
{
    return QString::number(modifiedSeconds * 1000 + modifiedNanoseconds / 1000000) + QString::number(size);
}

bool operator==(const PlacedState &lhs, const PlacedState &rhs)
{
    return lhs.device == rhs.device && lhs.inode == rhs.inode && lhs.size == rhs.size
        && lhs.modifiedSeconds == rhs.modifiedSeconds && lhs.modifiedNanoseconds == rhs.modifiedNanoseconds;
}

RunJournal::RunJournal(QString root, QString projectId, QStringList sourceFolders)
    : m_root(std::move(root))
    , m_path(Fs::join(m_root, QLatin1String(RUN_JOURNAL)))
    , m_projectId(std::move(projectId))
    , m_sourceFolders(std::move(sourceFolders))
{
}

QByteArray RunJournal::header() const
{
    return FIRST_LINE + "\nproject " + encoded(m_projectId) + "\nfolder " + encoded(Fs::placeKey(m_root)) + '\n';
}

bool RunJournal::takeOver(FileList &list)
{
    removeLeftJournals();
    const Holder holder = holderOfName();
    if (holder == Holder::Other)
        return false;
    QByteArray content;
    const Found found = holder == Holder::File ? readJournal(m_path, content) : Found::Nothing;
    const QList<QByteArray> lines = content.split('\n');
    // Only a journal that says it was made for this project and folder tells anything: paths
    // alone, or a first line of another form, name what may be anyone's. Such a one is replaced
    // by this run's, never written into: its name may be a second name of a file elsewhere.
    const bool current = !lines.isEmpty() && lines[0] == FIRST_LINE;
    const bool journal = found == Found::Read && lines.size() >= 3 && (current || lines[0] == EARLIER_FIRST_LINE)
                         && lines[1].startsWith("project ") && lines[2].startsWith("folder ");
    const bool ours = journal && lines[1] == "project " + encoded(m_projectId)
                      && lines[2] == "folder " + encoded(Fs::placeKey(m_root));
    // One that came with a copy of a project's folder tells what the killed run placed by its
    // content alone, and only at the places the project file beside it records: no state of a
    // file there is this folder's, and the temporaries it names are the copies of the killed
    // run's, which go. Whatever project it names: a copy imported beside its original gets a new
    // id, and the content alone is what makes an entry the program's.
    const bool copied = journal && !ours && current;
    if (found != Found::Nothing && !ours && !copied)
        warnOnce(QStringLiteral("A record of written files that is not this project's was removed (%1)").arg(m_path));
    // Each path with its entries in the order they were written.
    QHash<QString, QVector<JournalEntry>> entries;
    QStringList order;
    // The temporaries a kill left, named again in the new journal and removed once it stands, so
    // that a kill of this take-over too leaves each of them named.
    QStringList leftTemporaries;
    QByteArray writing;
    // The copy's word that an earlier run of this folder carried, by path.
    QHash<QString, QVector<JournalEntry>> claims;
    // The folders the killed run made, by path, the last line of each telling.
    QHash<QString, MadeFolder> folders;
    QStringList folderOrder;
    // The entry of the last placed or claimed line read, which a source line names.
    QVector<JournalEntry> *lastRead = nullptr;
    for (int i = 3; (ours || copied) && i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.startsWith(SOURCE + ' ')) {
            const QList<QByteArray> fields = line.split(' ');
            if (lastRead && fields.size() == 3 && decoded(fields[1]) == lastRead->constLast().path)
                lastRead->last().source = decoded(fields[2]);
            lastRead = nullptr;
            continue;
        }
        lastRead = nullptr;
        if (line.startsWith(MAKING + ' ') || line.startsWith(MADE + ' ') || line.startsWith(STOOD + ' ')) {
            // A folder in a copy of the project is another folder: only what it holds tells.
            if (const tl::optional<QPair<QString, MadeFolder>> folder = parseFolder(line);
                folder && !folder->first.isEmpty() && FileList::isInsideProject(folder->first)) {
                if (!folders.contains(folder->first))
                    folderOrder << folder->first;
                folders.insert(folder->first, folder->second);
            }
            continue;
        }
        if (ours && line.startsWith(CLAIMED + ' ')) {
            if (const tl::optional<JournalEntry> claim = parsePlaced(line, true);
                claim && !claim->digest.isEmpty() && FileList::isInsideProject(claim->path)) {
                claims[claim->path] = {*claim};
                lastRead = &claims[claim->path];
            }
            continue;
        }
        if (line.startsWith(WRITING + ' ')) {
            if (const tl::optional<QString> temporary = leftTemporary(line)) {
                leftTemporaries << *temporary;
                writing += line + '\n';
            }
            continue;
        }
        const tl::optional<JournalEntry> entry = line.startsWith(PLACED + ' ') || line.startsWith(CLAIMED + ' ')
                                                     ? parsePlaced(line, current)
                                                     : tl::nullopt;
        if (!entry || entry->path.isEmpty() || !FileList::isInsideProject(entry->path))
            continue;
        QVector<JournalEntry> &ofPath = entries[entry->path];
        if (ofPath.isEmpty())
            order << entry->path;
        ofPath.append(*entry);
        lastRead = &ofPath;
    }
    QByteArray carried;
    // What this folder's killed run placed at a path is newer than the copy's word on it.
    QStringList claimed;
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        if (!entries.contains(claim.key()))
            claimed << claim.key();
    }
    if (copied || !claimed.isEmpty()) {
        const QHash<QString, QVector<JournalEntry>> &words = copied ? entries : claims;
        const QStringList &wordOrder = copied ? order : claimed;
        QStringList unrecorded;
        takeOverCopied(m_root, m_sourceFolders, words, wordOrder, list, leftTemporaries, writing, unrecorded);
        for (const QString &path : qAsConst(unrecorded))
            m_placed.insert(path, {words[path].constLast().placed, words[path].constLast().digest, true,
                                   words[path].constLast().source});
        // Carried in the journal this run starts: a kill of this run before its project file is
        // saved leaves the copy's word standing.
        const QSet<QString> unrecordedPaths(unrecorded.cbegin(), unrecorded.cend());
        for (const QString &path : wordOrder) {
            const JournalEntry &last = words[path].constLast();
            if (unrecordedPaths.contains(path) || list.getHash(path).value_or(QString()) == last.placed.stamp())
                carried += placedLine(path, last.placed, last.digest, QString(), CLAIMED)
                           + sourceLine(path, last.source);
        }
    }
    // The paths where what the killed run placed stands as it left it, and where it stands changed.
    QStringList asLeft;
    QHash<QString, FileList::Placed> changed;
    for (const QString &path : copied ? QStringList() : order) {
        const QString file = Fs::join(m_root, path);
        // A path written twice in the run (a copy, then its fill) is as the last write that
        // landed left it: one still under its temporary name, the same file whatever its times
        // since (a touch of the folder), was killed before its rename.
        const JournalEntry *landed = nullptr;
        const QVector<JournalEntry> &ofPath = entries[path];
        for (auto entry = ofPath.crbegin(); entry != ofPath.crend() && !landed; ++entry) {
            const QString temporary = Fs::join(Fs::getPath(file), entry->temporary);
            const tl::optional<PlacedState> left = isTemporaryName(entry->temporary) ? PlacedState::of(temporary)
                                                                                     : tl::nullopt;
            if (left && left->device == entry->placed.device && left->inode == entry->placed.inode) {
                leftTemporaries << temporary;
                writing += writingLine(path, entry->temporary);
            } else {
                landed = &*entry;
            }
        }
        // None landed: what is at the path is as the record says.
        if (!landed)
            continue;
        const tl::optional<PlacedState> now = PlacedState::of(file);
        if (now == landed->placed) {
            // The program's: stamped anew at the end. One the record does not know yet, a side
            // file beside the user's change among them, is recorded so that this run writes the
            // same one again and a removal by the record takes it.
            if (list.getHash(path))
                list.clearHash(path);
            else
                list.add(path);
            m_placed.insert(path, {landed->placed, landed->digest, false, landed->source});
            asLeft << path;
        } else if (now || list.getHash(path)) {
            // Only a file or a link there is kept as the user's: an entry added for anything
            // else would have the untagged removal delete it.
            // What the killed run placed is what the program last placed there: a file or link
            // touched or copied since that still holds it stays the program's. One it took no
            // digest of reads as the user's once its time changed.
            // A project file saved after the placement holds its identity where the journal has none.
            const bool savedSince = list.getHash(path).value_or(QString()) == landed->placed.stamp();
            const QByteArray identity = landed->digest.isEmpty() && savedSince ? list.getDigest(path) : landed->digest;
            list.add(path);
            // Another entry put in its place, or a change, within the same millisecond keeps the
            // placed stamp, which every later judge would take without a read: its content tells
            // here, where the journal still knows it is not the entry placed.
            if (now && now->stamp() == landed->placed.stamp()
                && !holdsWhatARunPlaced(m_root, path, asPlaced(landed->placed, identity))) {
                list.setHash(path, QLatin1String(USERS_OWN_STAMP));
                list.setDigest(path, {});
            } else {
                list.setHash(path, landed->placed.stamp());
                list.setDigest(path, identity);
                if (now && !identity.isEmpty())
                    changed.insert(path, asPlaced(landed->placed, identity));
            }
        }
        carried += placedLine(path, landed->placed, landed->digest, landed->temporary)
                   + sourceLine(path, landed->source);
    }
    // What the killed run left as it left it, its temporaries too, or changed with what it placed
    // still in it, tells its folders where the file system keeps no birth time.
    for (const QString &left : qAsConst(leftTemporaries))
        asLeft << QDir(m_root).relativeFilePath(left);
    carried += ours ? takeOverFolders(m_root, folders, folderOrder, asLeft, changed, list)
                    : takeOverCopiedFolders(m_root, folders, folderOrder, list);
    // Started again with what it carries, under a name of its own and renamed into place, so
    // that nothing standing at the journal's name is ever written through: a kill of this run
    // leaves them on record too.
    Fs::Descriptor fresh = replaceJournal(m_path, header() + carried + writing);
    if (fresh.get() < 0) {
        qCCritical(log_cat).noquote()
            << QStringLiteral("The record of the files written cannot be kept, and nothing was written (%1)").arg(m_path);
        return false;
    }
    m_file = std::move(fresh);
    // Each from its folder as the door opens it: a folder swapped for a link since takes nothing
    // outside with it.
    for (const QString &left : qAsConst(leftTemporaries)) {
        m_cutShort << QDir(m_root).relativeFilePath(left);
        removeLeftFile(m_root, m_cutShort.constLast(), "takeOver");
    }
    return true;
}

void RunJournal::noteFolder(FileList::PlacementStage stage, const QString &path, int holder)
{
    if (stage != FileList::PlacementStage::Written) {
        append((stage == FileList::PlacementStage::Writing ? MAKING : STOOD) + ' ' + encoded(path) + '\n');
        return;
    }
    if (const tl::optional<MadeFolder> made = madeFolderIn(holder, Fs::getFilename(path)))
        append(madeLine(path, *made));
}

void RunJournal::notePlacements(FileList::PlacementStage stage, const QVector<FileList::Placement> &placements)
{
    QByteArray lines;
    QVector<QPair<QString, Identity>> placed;
    for (const FileList::Placement &placement : placements) {
        // Nothing is there yet to be looked at before it is written. What the door wrote is looked
        // at in the folder it wrote it in: the same entry, without walking its path again.
        tl::optional<PlacedState> state;
        if (stage == FileList::PlacementStage::Written) {
            state = placement.folder >= 0
                        ? PlacedState::in(placement.folder, QFile::encodeName(Fs::getFilename(placement.temporary)))
                        : PlacedState::of(placement.temporary);
        }
        lines += state ? placedLine(placement.path, *state, placement.digest, placement.temporary)
                             + sourceLine(placement.path, placement.source)
                       : writingLine(placement.path, placement.temporary);
        if (state)
            placed.append({placement.path, {*state, placement.digest, false, placement.source}});
    }
    if (!lines.isEmpty())
        append(lines, placed);
}

QSet<QString> RunJournal::changedSincePlaced(const Task &step)
{
    QMutexLocker lock(&m_mutex);
    QSet<QString> changed;
    for (auto it = m_placed.cbegin(); it != m_placed.cend(); ++it) {
        if (step.programsMayRewrite(it.key()) && !(PlacedState::of(Fs::join(m_root, it.key())) == it->state))
            changed.insert(it.key());
    }
    return changed;
}

void RunJournal::retakePlaced(const QSet<QString> &changedBefore, const Task &step)
{
    // On record too: a kill after the programs ran leaves their rewrites for the program's.
    QByteArray lines;
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_placed.begin(); it != m_placed.end();) {
            if (changedBefore.contains(it.key()) || !step.programsMayRewrite(it.key())) {
                ++it;
            } else if (const tl::optional<PlacedState> now = PlacedState::of(Fs::join(m_root, it.key()))) {
                if (!(*now == it->state)) {
                    *it = {*now, identityAt(m_root, it.key(), *now), false, QString()};
                    lines += placedLine(it.key(), it->state, it->digest, QString());
                }
                ++it;
            } else {
                it = m_placed.erase(it);
            }
        }
    }
    if (!lines.isEmpty())
        append(lines);
}

FileList::Placed RunJournal::placed(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_placed.constFind(path);
    return it == m_placed.cend() ? FileList::Placed() : asPlaced(it->state, it->digest, it->claimed);
}

void RunJournal::takeClaim(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_placed.find(path);
    if (it != m_placed.end())
        it->claimed = false;
}

bool RunJournal::append(const QByteArray &lines, const QVector<QPair<QString, Identity>> &placed)
{
    QMutexLocker lock(&m_mutex);
    // In the same hold of the lock as the write: the copy workers place files all the time.
    for (const auto &[path, identity] : placed)
        m_placed.insert(path, identity);
    // Through the descriptor of the journal this run made: whatever came to stand at its name
    // since is never written.
    if (m_file.get() < 0 || ::write(m_file.get(), lines.constData(), size_t(lines.size())) != lines.size()) {
        warnOnce(QStringLiteral("The record of the files written cannot be kept (%1)").arg(m_path));
        return false;
    }
    return true;
}

void RunJournal::warnOnce(const QString &text)
{
    if (m_warned)
        return;
    m_warned = true;
    qCWarning(log_cat).noquote() << text;
}

void RunJournal::close(Claims claims)
{
    QMutexLocker lock(&m_mutex);
    m_file = Fs::Descriptor();
    QByteArray claimed;
    for (auto it = m_placed.cbegin(); claims == Claims::Carried && it != m_placed.cend(); ++it) {
        if (it->claimed && PlacedState::of(Fs::join(m_root, it.key())))
            claimed += placedLine(it.key(), it->state, it->digest, QString(), CLAIMED)
                       + sourceLine(it.key(), it->source);
    }
    // Dropped, they would leave what the killed run placed there for the user's at the next run
    // that writes the same.
    if (claimed.isEmpty() || replaceJournal(m_path, header() + claimed).get() < 0) {
        QFile::remove(m_path);
    }
}

} // namespace Pr::Private
