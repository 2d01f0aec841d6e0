/*
 * Saves a file atomically. open creates a randomly named dot file beside the target, in a folder
 * held by descriptor, and device hands it out for writing. commit syncs it and renames it over the
 * target. Until commit succeeds, the destructor removes the temporary file, so a failed or
 * abandoned save leaves the old file as it was.
 */
#include "SaveFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs {

namespace {

QByteArray temporaryName(const QByteArray &name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary = '.' + name + '.';
    // Six letters drawn from the 62 (sizeof counts the terminating zero, hence the minus one).
    // With the two dots, this makes the 8 bytes that TEMPORARY_NAME_EXTRA_BYTES counts.
    for (int i = 0; i < 6; ++i)
        temporary += letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return temporary;
}

} // namespace

SaveFile::SaveFile(QString path)
    : m_path(std::move(path))
    , m_name(QFile::encodeName(QFileInfo(m_path).fileName()))
{
}

SaveFile::SaveFile(int folder, const QString &name)
    : m_name(QFile::encodeName(name))
    , m_folder(::fcntl(folder, F_DUPFD_CLOEXEC, 0))
{
}

SaveFile::~SaveFile()
{
    m_file.close();
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder.get(), m_temporary.constData(), 0);
}

bool SaveFile::open()
{
    // A folder given by path is opened here. A folder given open was duplicated in the
    // constructor, and a failed duplicate shows as a negative descriptor below.
    if (!m_path.isEmpty())
        m_folder.reset(::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (m_folder.get() < 0)
        return false;
    // A folder of the name is not replaced.
    struct stat replaced {};
    const bool existed = ::fstatat(m_folder.get(), m_name.constData(), &replaced, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed && S_ISDIR(replaced.st_mode))
        return false;
    int fd = -1;
    // O_EXCL makes a name that is already taken fail with EEXIST, and then another name is drawn,
    // up to 100 times. Any other error ends open at once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        const QByteArray temporary = temporaryName(m_name);
        fd = ::openat(m_folder.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0)
            m_temporary = temporary;
        else if (errno != EEXIST)
            return false;
    }
    if (fd < 0 || !m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // The permission bits of the file it replaces, as with QSaveFile, and never a mode that would
    // run what the program wrote as its owner or group.
    if (existed && S_ISREG(replaced.st_mode))
        ::fchmod(fd, replaced.st_mode & 0777);
    return true;
}

QIODevice &SaveFile::device()
{
    return m_file;
}

bool SaveFile::commit()
{
    if (m_temporary.isEmpty() || m_file.error() != QFileDevice::NoError || !m_file.flush()
        || ::fsync(m_file.handle()) != 0)
        return false;
    m_file.close();
    // Moving over a link or a pipe replaces it itself.
    if (::renameat(m_folder.get(), m_temporary.constData(), m_folder.get(), m_name.constData()) != 0)
        return false;
    // Cleared so that the destructor no longer unlinks anything under the temporary name.
    m_temporary.clear();
    return true;
}

} // namespace Fs
