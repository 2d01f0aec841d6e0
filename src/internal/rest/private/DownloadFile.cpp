#include "DownloadFile.h"

#include <fs/ConfinedPath.h>
#include <utils/Host.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Rest::Private {

namespace {

// Asks the system at once, before anything else can overwrite its last error.
tl::unexpected<IOError> lastError()
{
    return tl::make_unexpected(Utils::Host::isNoDiskSpace(errno) ? IOError::NoDiskSpaceLeft : IOError::Unknown);
}

std::mutex g_gateLock;
std::shared_ptr<const DownloadFile::WriteGate> g_gate;

std::shared_ptr<const DownloadFile::WriteGate> currentGate()
{
    const std::lock_guard<std::mutex> held(g_gateLock);
    return g_gate;
}

} // namespace

void DownloadFile::setWriteGate(WriteGate gate)
{
    const std::lock_guard<std::mutex> held(g_gateLock);
    g_gate = gate ? std::make_shared<const WriteGate>(std::move(gate)) : nullptr;
}

DownloadFile::DownloadFile(QString path)
    : m_path(std::move(path))
    , m_gate(currentGate())
{}

bool DownloadFile::holdsExactly(qint64 offset) const
{
    struct stat status {};
    return m_file.isOpen() && ::fstat(m_file.handle(), &status) == 0 && S_ISREG(status.st_mode)
        && status.st_size == offset;
}

DownloadFile::Result DownloadFile::open(bool append)
{
    // Never through a link, which may lead anywhere, and never waiting for a reader of a pipe put
    // in the file's place. What a resumed download appends to must be there already; a fresh one
    // empties what is there only once it is known to be the download's alone.
    // The same holds for the folder: the program made it, and a link in its place is not its own.
    // The path is taken as the program spells its paths: after a trailing "/" or "." the system
    // would follow a link that stands as the folder.
    const QFileInfo place(QDir::cleanPath(m_path));
    const Fs::Descriptor folder(
        ::open(QFile::encodeName(place.path()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0)
        return lastError();
    const int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (append ? O_APPEND : O_CREAT);
    const int fd = ::openat(folder.get(), QFile::encodeName(place.fileName()).constData(), flags, 0666);
    if (fd < 0)
        return lastError();
    // A device stands in for a disk in tests (/dev/full); nothing else takes a download. A file
    // with a second name is a file elsewhere too, which the user may keep (a copy that links
    // its files makes such).
    struct stat status {};
    if (::fstat(fd, &status) != 0
        || !((S_ISREG(status.st_mode) && status.st_nlink == 1) || S_ISCHR(status.st_mode))) {
        ::close(fd);
        return tl::make_unexpected(IOError::Unknown);
    }
    if (!append && S_ISREG(status.st_mode) && ::ftruncate(fd, 0) != 0) {
        const auto failed = lastError();
        ::close(fd);
        return failed;
    }
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
                                     | (append ? QIODevice::Append : QIODevice::OpenModeFlag{});
    if (!m_file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return tl::make_unexpected(IOError::Unknown);
    }
    return {};
}

bool DownloadFile::isOpen() const
{
    return m_file.isOpen();
}

DownloadFile::Result DownloadFile::restart()
{
    if (!m_file.resize(0))
        return lastError();
    return {};
}

DownloadFile::Result DownloadFile::write(const QByteArray &data)
{
    if (m_gate)
        (*m_gate)(m_path, data.size());
    for (qint64 at = 0; at < data.size(); at += WRITE_PIECE) {
        const qint64 piece = std::min(WRITE_PIECE, data.size() - at);
        if (m_file.write(data.constData() + at, piece) != piece)
            return lastError();
    }
    return {};
}

DownloadFile::Result DownloadFile::finish()
{
    if (!m_file.flush())
        return lastError();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return lastError();
    return {};
}

void DownloadFile::close()
{
    m_file.close();
}

} // namespace Rest::Private
