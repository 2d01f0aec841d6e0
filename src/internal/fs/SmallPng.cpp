#include "SmallPng.h"

#include "Logging.h"
#include "RegularFile.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>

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

// The chunks that draw a picture; every other one (texts above all, which inflate to megabytes
// each) is left out before decoding.
bool drawsThePicture(const QByteArray &type)
{
    static const std::array<QByteArray, 7> drawing{"IHDR", "PLTE", "tRNS", "IDAT", "IEND", "gAMA", "sRGB"};
    return std::find(drawing.cbegin(), drawing.cend(), type) != drawing.cend();
}

// The bytes of image data the header allows: each row a filter byte and its pixels, for each of
// the seven passes of an interlaced picture. None for a header no decoder takes.
tl::optional<qint64> allowedImageData(const char *header)
{
    const qint64 width = qFromBigEndian<quint32>(header);
    const qint64 height = qFromBigEndian<quint32>(header + 4);
    const int depth = quint8(header[8]);
    const int colourType = quint8(header[9]);
    const int interlace = quint8(header[12]);
    int samples = 0;
    switch (colourType) {
    case 0: samples = 1; break; // grey
    case 2: samples = 3; break; // RGB
    case 3: samples = 1; break; // palette
    case 4: samples = 2; break; // grey and alpha
    case 6: samples = 4; break; // RGBA
    default: return tl::nullopt;
    }
    if ((depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) || interlace > 1)
        return tl::nullopt;
    const qint64 bitsAPixel = qint64(samples) * depth;
    const auto rows = [bitsAPixel](qint64 columns, qint64 lines) {
        return columns > 0 && lines > 0 ? lines * (1 + (columns * bitsAPixel + 7) / 8) : 0;
    };
    if (interlace == 0)
        return rows(width, height);
    struct Pass { int x0, dx, y0, dy; };
    static constexpr Pass passes[] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                      {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    qint64 total = 0;
    for (const Pass &pass : passes)
        total += rows((width - pass.x0 + pass.dx - 1) / pass.dx, (height - pass.y0 + pass.dy - 1) / pass.dy);
    return total;
}

// Whether the image data inflates to no more than `allowed` bytes; inflating stops as soon as it
// would be more, so a picture costs no more than its header allows, however much data follows.
bool inflatesWithin(const QByteArray &data, qint64 allowed)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    std::array<Bytef, 64 * 1024> out{};
    qint64 inflated = 0;
    int result = Z_OK;
    while (result == Z_OK && inflated <= allowed) {
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        result = inflate(&stream, Z_NO_FLUSH);
        inflated += qint64(out.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END && inflated <= allowed;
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

tl::optional<QByteArray> drawablePng(const QByteArray &bytes)
{
    if (!startsAsSmallPng(bytes))
        return tl::nullopt;
    const int signature = 8;
    QByteArray drawable = bytes.left(signature);
    QByteArray imageData;
    tl::optional<qint64> allowed;
    for (int at = signature; at < bytes.size();) {
        // Length, type, data, CRC: each chunk whole within the bytes.
        if (bytes.size() - at < 12)
            return tl::nullopt;
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > quint32(bytes.size() - at - 12))
            return tl::nullopt;
        const QByteArray type = bytes.mid(at + 4, 4);
        const int chunkSize = 12 + int(length);
        if (type == "IHDR") {
            if (allowed || length != 13) // the first chunk, and only once
                return tl::nullopt;
            allowed = allowedImageData(bytes.constData() + at + 8);
            if (!allowed)
                return tl::nullopt;
        }
        if (type == "IDAT")
            imageData += bytes.mid(at + 8, int(length));
        if (drawsThePicture(type))
            drawable += bytes.mid(at, chunkSize);
        at += chunkSize;
        if (type == "IEND")
            return inflatesWithin(imageData, *allowed) ? tl::make_optional(drawable) : tl::nullopt;
    }
    return tl::nullopt; // no end
}

tl::optional<QByteArray> readSmallPng(const QString &path)
{
    // A link would show a file from wherever it leads.
    auto content = readRegularFile(path, MAX_PICTURE_FILE_SIZE, LinkAtEnd::Refuse);
    if (!content)
        return tl::nullopt;
    tl::optional<QByteArray> drawable = drawablePng(*content);
    if (!drawable)
        qCWarning(log_cat).noquote()
            << QStringLiteral("Not a whole PNG of at most %1 pixels a side, not shown (%2)").arg(MAX_PICTURE_SIDE).arg(path);
    return drawable;
}

} // namespace Fs
