#include "ZipEntryCount.h"

#include <QByteArray>
#include <QFile>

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

tl::optional<quint64> zipEntryCount(const QString &archivePath)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < END_RECORD_SIZE)
        return tl::nullopt;
    const qint64 tailSize = std::min(file.size(), LONGEST_TAIL);
    if (!file.seek(file.size() - tailSize))
        return tl::nullopt;
    const QByteArray tail = file.read(tailSize);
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
