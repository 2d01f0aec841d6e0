/*
 * Brings the machine to a common state before each timed side. warm() reads every file below the
 * folders through one reused 1 MiB buffer, so that they sit in the page cache. settleWrites()
 * repeats syncfs on the folder's file system until Dirty and Writeback in /proc/meminfo fall below
 * the thresholds set here.
 */
#include "FairStart.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Bench {

namespace {

// Below these the writes left are other programs' trickle, no longer the sides' own.
constexpr qint64 SETTLED_DIRTY_KB = 32 * 1024;
// 32 * 1024 kB is 32 MiB. So 20000 kB dirty with 512 kB in writeback counts as settled, while
// 40000 kB dirty does not.
constexpr qint64 SETTLED_WRITEBACK_KB = 1024;

bool readWhole(const QString &path, std::vector<char> &buffer)
{
    // O_NOFOLLOW refuses a symlink and O_NONBLOCK keeps a FIFO from blocking the open. The loop
    // throws the data away, and got ends at 0 only when the end of the file was reached.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
    }
    ::close(fd);
    return got == 0;
}

// The value of a line of /proc/meminfo in KiB; -1 when there is none.
qint64 memoryInfoKb(const QByteArray &info, const QByteArray &key)
{
    // For "\nDirty:     1234 kB\n", the value starts key.size() + 2 bytes past the newline, trims
    // to "1234 kB" and is chopped to 1234.
    const int at = info.indexOf("\n" + key + ":");
    if (at < 0)
        return -1;
    const int end = info.indexOf('\n', at + 1);
    QByteArray value = info.mid(at + key.size() + 2, end - at - key.size() - 2).trimmed();
    value.chop(value.endsWith(" kB") ? 3 : 0);
    bool ok = false;
    const qint64 kb = value.toLongLong(&ok);
    return ok ? kb : -1;
}

bool writesSettled()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return false;
    // The newline added in front lets a key on the first line match the anchored search as well.
    const QByteArray info = "\n" + meminfo.readAll();
    const qint64 dirty = memoryInfoKb(info, "Dirty");
    const qint64 writeback = memoryInfoKb(info, "Writeback");
    return dirty >= 0 && writeback >= 0 && dirty <= SETTLED_DIRTY_KB && writeback <= SETTLED_WRITEBACK_KB;
}

} // namespace

bool warm(const QStringList &folders)
{
    std::vector<char> buffer(size_t(1) << 20);
    bool complete = true;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext())
            complete = readWhole(it.next(), buffer) && complete;
    }
    return complete;
}

bool settleWrites(const QString &folder, int timeoutMs)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QElapsedTimer waited;
    waited.start();
    bool settled = false;
    while (!settled && waited.elapsed() < timeoutMs) {
        ::syncfs(fd);
        settled = writesSettled();
        if (!settled)
            QThread::msleep(100);
    }
    ::close(fd);
    return settled;
}

} // namespace Bench
