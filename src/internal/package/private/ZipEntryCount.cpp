#include "ZipEntryCount.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace Pk::Private {

namespace {

// The end-of-central-directory record: its signature, then at offset 10 the total of entries.
const QByteArray END_SIGNATURE("PK\x05\x06", 4);
constexpr int END_RECORD_SIZE = 22;
constexpr int TOTAL_ENTRIES_OFFSET = 10;
// The record ends the file, after a comment of at most 65,535 bytes.
constexpr qint64 LONGEST_TAIL = END_RECORD_SIZE + 0xFFFF;
// A total of 0xFFFF means the count lies in the 64-bit record instead.
constexpr quint64 COUNT_IN_ZIP64 = 0xFFFF;

} // namespace

tl::optional<quint64> zipEntryCount(int archive)
{
    struct stat status {};
    if (::fstat(archive, &status) != 0 || status.st_size < END_RECORD_SIZE)
        return tl::nullopt;
    const qint64 tailSize = std::min(qint64(status.st_size), LONGEST_TAIL);
    QByteArray tail(int(tailSize), Qt::Uninitialized);
    ssize_t got = -1;
    do {
        got = ::pread(archive, tail.data(), size_t(tailSize), status.st_size - tailSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return tl::nullopt;
    tail.truncate(int(got));
    const int record = tail.lastIndexOf(END_SIGNATURE, tail.size() - END_RECORD_SIZE);
    if (tail.size() != tailSize || record < 0)
        return tl::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(tail.constData() + record + TOTAL_ENTRIES_OFFSET);
    const quint64 count = quint64(bytes[0]) | quint64(bytes[1]) << 8;
    if (count == COUNT_IN_ZIP64)
        return tl::nullopt;
    return count;
}

} // namespace Pk::Private
