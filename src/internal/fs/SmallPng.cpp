#include "SmallPng.h"

#include "Logging.h"
#include "RegularFile.h"

#include <QtEndian>

namespace Fs {
namespace {

// The signature, then the chunk that always comes first: its length (13) and type "IHDR"; the
// width and height follow, big-endian.
constexpr char PNG_HEADER_START[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
constexpr int PNG_HEADER_START_SIZE = int(sizeof(PNG_HEADER_START)) - 1;
static_assert(PNG_HEADER_START_SIZE + 8 == PNG_SIDES_END);

bool fitsAPictureSide(quint32 side)
{
    return side >= 1 && side <= MAX_PICTURE_SIDE;
}

} // namespace

bool startsAsSmallPng(const QByteArray &bytes)
{
    if (bytes.size() < PNG_SIDES_END
        || !bytes.startsWith(QByteArray::fromRawData(PNG_HEADER_START, PNG_HEADER_START_SIZE)))
        return false;
    const char *const sides = bytes.constData() + PNG_HEADER_START_SIZE;
    return fitsAPictureSide(qFromBigEndian<quint32>(sides))
           && fitsAPictureSide(qFromBigEndian<quint32>(sides + 4));
}

tl::optional<QByteArray> readSmallPng(const QString &path)
{
    // A link would show a file from wherever it leads.
    auto content = readRegularFile(path, MAX_PICTURE_FILE_SIZE, LinkAtEnd::Refuse);
    if (!content)
        return tl::nullopt;
    if (!startsAsSmallPng(*content)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Not a PNG of at most %1 pixels a side, not shown (%2)").arg(MAX_PICTURE_SIDE).arg(path);
        return tl::nullopt;
    }
    return std::move(*content);
}

} // namespace Fs
