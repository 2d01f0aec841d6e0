#include "CardPicture.h"

#include <fs/SmallPng.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App::Private {

tl::optional<PictureStamp> pictureStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return tl::nullopt;
    return PictureStamp{info.size(), info.lastModified()};
}

bool fitsACard(const QString &path)
{
    // Opening a pipe would wait for a writer; a link would show a file from outside the project.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat status {};
    QByteArray header(Fs::PNG_SIDES_END, '\0');
    const bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                      && ::pread(fd, header.data(), size_t(header.size()), 0) == ssize_t(header.size());
    ::close(fd);
    return read && Fs::startsAsSmallPng(header);
}

} // namespace App::Private
