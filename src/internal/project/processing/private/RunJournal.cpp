#include "RunJournal.h"

#include <project/FileList.h>
#include <project/Logging.h>

#include <fs/ConfinedPath.h>
#include <fs/Place.h>
#include <fs/Utils.h>

#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

const char RUN_JOURNAL[] = ".quillory-written";

namespace {

// A journal names at most every file of a large project a few times over.
constexpr qint64 MAX_JOURNAL_SIZE = 64 * 1024 * 1024;
const QByteArray FIRST_LINE = QByteArrayLiteral("quillory-journal 2");
const QByteArray PLACED = QByteArrayLiteral("placed");
const QByteArray UNKNOWN = QByteArrayLiteral("unknown");
const QByteArray WRITING = QByteArrayLiteral("writing");
// The hidden names the door writes under: a kill may leave one, which the next run removes.
const QRegularExpression TEMPORARY_NAME(QStringLiteral("^\\.quillory-[0-9a-f]{16}$"));
// The stamp of a path that an earlier version's journal names without a stamp of its own: no file
// ever has it, so the file reads as the user's and is never written over.
const QString NO_FILE_STAMP = QStringLiteral("-");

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
    // Nothing: a path alone, from an earlier version.
    tl::optional<PlacedState> placed;
    // The name the file was written under beside the path, before it was renamed there.
    QString temporary;
    QByteArray line;
};

tl::optional<JournalEntry> parsePlaced(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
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
    return JournalEntry{decoded(fields[6]), state, fields.size() == 8 ? decoded(fields[7]) : QString(), line};
}

} // namespace

void RunJournal::removeLeftTemporary(const QByteArray &line) const
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 3)
        return;
    const QString path = decoded(fields[1]);
    const QString name = decoded(fields[2]);
    if (!FileList::isInsideProject(path) || name.contains(QLatin1Char('/')) || !TEMPORARY_NAME.match(name).hasMatch())
        return;
    const QString temporary = Fs::join(Fs::getPath(Fs::join(m_root, path)), name);
    if (PlacedState::of(temporary))
        QFile::remove(temporary);
}

tl::optional<PlacedState> PlacedState::of(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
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

RunJournal::RunJournal(QString root, QString projectId)
    : m_root(std::move(root))
    , m_path(Fs::join(m_root, QLatin1String(RUN_JOURNAL)))
    , m_projectId(std::move(projectId))
{
}

QByteArray RunJournal::header() const
{
    return FIRST_LINE + "\nproject " + encoded(m_projectId) + "\nfolder " + encoded(Fs::placeKey(m_root)) + '\n';
}

void RunJournal::takeOver(FileList &list)
{
    QByteArray content;
    const Found found = readJournal(m_path, content);
    if (found == Found::Nothing)
        return;
    QList<QByteArray> lines = content.split('\n');
    const bool current = !lines.isEmpty() && lines.first() == FIRST_LINE;
    if (found == Found::Refused
        || (current && (lines.size() < 3 || lines[1] != "project " + encoded(m_projectId)
                        || lines[2] != "folder " + encoded(Fs::placeKey(m_root))))) {
        warnOnce(QStringLiteral("A record of written files that is not this project's was left alone (%1)").arg(m_path));
        return;
    }
    QHash<QString, JournalEntry> last;
    QStringList order;
    for (int i = current ? 3 : 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        tl::optional<JournalEntry> entry;
        if (current && line.startsWith(WRITING + ' ')) {
            removeLeftTemporary(line);
            continue;
        }
        if (current && line.startsWith(PLACED + ' '))
            entry = parsePlaced(line);
        else if (current && line.startsWith(UNKNOWN + ' '))
            entry = JournalEntry{decoded(line.mid(UNKNOWN.size() + 1)), tl::nullopt, QString(), line};
        else if (!current && !line.isEmpty())
            entry = JournalEntry{QString::fromUtf8(line), tl::nullopt, QString(), UNKNOWN + ' ' + encoded(QString::fromUtf8(line))};
        if (!entry || entry->path.isEmpty() || !FileList::isInsideProject(entry->path))
            continue;
        if (!last.contains(entry->path))
            order << entry->path;
        last.insert(entry->path, *entry);
    }
    QByteArray carried;
    for (const QString &path : qAsConst(order)) {
        const JournalEntry &entry = last[path];
        const QString file = Fs::join(m_root, path);
        if (!entry.placed) {
            if (list.getHash(path).value_or(QString()).isEmpty()) {
                list.add(path);
                list.setHash(path, NO_FILE_STAMP);
            }
        } else if (PlacedState::of(file) == *entry.placed) {
            list.clearHash(path);
        } else if (TEMPORARY_NAME.match(entry.temporary).hasMatch() && !entry.temporary.contains(QLatin1Char('/'))
                   && PlacedState::of(Fs::join(Fs::getPath(file), entry.temporary)) == *entry.placed) {
            // Killed before the rename: what is at the path is as the record says.
            QFile::remove(Fs::join(Fs::getPath(file), entry.temporary));
            continue;
        } else {
            list.add(path);
            list.setHash(path, entry.placed->stamp());
        }
        carried += entry.line + '\n';
    }
    // Started again with what it carries: a kill of this run leaves them on record too.
    const QString temporary = QStringLiteral("%1.%2").arg(m_path).arg(QRandomGenerator::global()->generate64(), 0, 16);
    QFile fresh(temporary);
    const QByteArray started = header() + carried;
    if (!fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly) || fresh.write(started) != started.size()
        || !fresh.flush() || ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()) != 0) {
        QFile::remove(temporary);
        warnOnce(QStringLiteral("The record of the files written cannot be kept (%1)").arg(m_path));
        return;
    }
    m_started = true;
}

void RunJournal::note(const QString &path, const PlacedState &state, const QString &temporary)
{
    append(PLACED + ' ' + QByteArray::number(state.device) + ' ' + QByteArray::number(state.inode) + ' '
           + QByteArray::number(state.size) + ' ' + QByteArray::number(state.modifiedSeconds) + ' '
           + QByteArray::number(state.modifiedNanoseconds) + ' ' + encoded(path)
           + (temporary.isEmpty() ? QByteArray() : ' ' + encoded(Fs::getFilename(temporary))) + '\n');
}

void RunJournal::noteWriting(const QString &path, const QString &temporary)
{
    append(WRITING + ' ' + encoded(path) + ' ' + encoded(Fs::getFilename(temporary)) + '\n');
}

void RunJournal::note(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (const tl::optional<PlacedState> state = PlacedState::of(Fs::join(m_root, path)))
            note(path, *state);
    }
}

bool RunJournal::append(const QByteArray &lines)
{
    QMutexLocker lock(&m_mutex);
    // Written without following a link, so that nothing outside the project is written; the
    // first write of a run that found no journal starts it.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (m_started ? O_APPEND : O_TRUNC);
    const Fs::Descriptor fd(::open(QFile::encodeName(m_path).constData(), flags, 0644));
    const QByteArray written = m_started ? lines : header() + lines;
    struct stat status {};
    const bool done = fd.get() >= 0 && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode)
        && ::write(fd.get(), written.constData(), size_t(written.size())) == written.size();
    if (!done) {
        warnOnce(QStringLiteral("The record of the files written cannot be kept (%1)").arg(m_path));
        return false;
    }
    m_started = true;
    return true;
}

void RunJournal::warnOnce(const QString &text)
{
    if (m_warned)
        return;
    m_warned = true;
    qCWarning(log_cat).noquote() << text;
}

void RunJournal::close()
{
    QFile::remove(m_path);
}

} // namespace Pr::Private
