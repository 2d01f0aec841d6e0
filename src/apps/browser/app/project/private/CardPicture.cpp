#include "CardPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace App::Private {
namespace {

constexpr quint32 MAX_CARD_PICTURE_SIDE = 4096;
// The signature, then the chunk that always comes first: its length (13) and type "IHDR"; the
// width and height follow, big-endian.
constexpr char PNG_HEADER_START[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
constexpr std::size_t PNG_HEADER_START_SIZE = sizeof(PNG_HEADER_START) - 1;
constexpr std::size_t PNG_SIDES_END = PNG_HEADER_START_SIZE + 8;

bool fitsTheCardSide(quint32 side)
{
    return side >= 1 && side <= MAX_CARD_PICTURE_SIDE;
}

} // namespace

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
    std::array<char, PNG_SIDES_END> header{};
    const bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                      && ::pread(fd, header.data(), header.size(), 0) == ssize_t(header.size());
    ::close(fd);
    if (!read || std::memcmp(header.data(), PNG_HEADER_START, PNG_HEADER_START_SIZE) != 0)
        return false;
    return fitsTheCardSide(qFromBigEndian<quint32>(header.data() + PNG_HEADER_START_SIZE))
           && fitsTheCardSide(qFromBigEndian<quint32>(header.data() + PNG_HEADER_START_SIZE + 4));
}

} // namespace App::Private
