#pragma once

#include "FileTree.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QTest>
#include <QtEndian>

#include <cstdio>

// Files named like a picture that would cost a card seconds and gigabytes to decode, small on disk
// all the same.
namespace Fakes::HostilePictures {

inline quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real 8 by 8 PNG whose header then says it is `said`: its data stays 8 by 8, and the file the
// same length whatever it says.
inline QByteArray png(const QSize &said)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QByteArray bytes = buffer.data();
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ..., its CRC at 29.
    qToBigEndian(quint32(said.width()), bytes.data() + 16);
    qToBigEndian(quint32(said.height()), bytes.data() + 20);
    qToBigEndian(pngCrc(bytes.mid(12, 17)), bytes.data() + 29);
    return bytes;
}

// A PNG chunk: its length, type, data and CRC.
inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    const QByteArray typed = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(pngCrc(typed), crc.data());
    return length + typed + crc;
}

// A zlib stream of the bytes.
inline QByteArray zlibStream(const QByteArray &bytes)
{
    return qCompress(bytes, 9).mid(4); // qCompress puts the length first
}

// A gzip member of the bytes, as an SVG is compressed or an answer encoded.
inline QByteArray gzip(const QByteArray &bytes)
{
    const QByteArray zlib = zlibStream(bytes);
    constexpr int zlibHeader = 2, zlibTrailer = 4;
    QByteArray trailer(8, '\0');
    qToLittleEndian(pngCrc(bytes), trailer.data()); // the same CRC-32
    qToLittleEndian(quint32(bytes.size()), trailer.data() + 4);
    return QByteArray::fromHex("1f8b0800000000000003") + zlib.mid(zlibHeader, zlib.size() - zlibHeader - zlibTrailer)
           + trailer;
}

// A grey PNG of `size` whose image data inflates to `raw`, with `before` and `after` chunks
// around it.
inline QByteArray greyPng(const QSize &size, const QByteArray &raw, const QByteArray &before = {},
                          const QByteArray &after = {})
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = 8; // bits a sample; grey, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + before
           + pngChunk("IDAT", zlibStream(raw)) + after + pngChunk("IEND", {});
}

// The image data of a grey picture of `size`: each row its filter byte and its pixels.
inline QByteArray greyRows(const QSize &size)
{
    QByteArray row = QByteArray(1, '\0') + QByteArray(size.width(), '\x40'); // no filter, mid grey
    return row.repeated(size.height());
}

// A compressed text chunk that inflates to megabytes.
inline QByteArray textBomb(const char *type)
{
    const QByteArray text(4 * 1024 * 1024, 'a');
    if (QByteArray(type) == "iTXt") // keyword, compressed, method, no language, no translated keyword
        return pngChunk(type, QByteArray("Comment\0\1\0\0\0", 12) + zlibStream(text));
    return pngChunk(type, QByteArray("Comment\0\0", 9) + zlibStream(text));
}

inline QByteArray svg(int side, int shapes)
{
    QByteArray text = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"")
                      + QByteArray::number(side) + "\" height=\"" + QByteArray::number(side) + "\">";
    for (int i = 0; i < shapes; ++i)
        text += "<circle cx=\"" + QByteArray::number(i % side) + "\" cy=\"50\" r=\"40\" fill=\"red\"/>";
    return text + "</svg>";
}

// An icon file whose one directory entry says 256 by 256 (a zero side) and holds the PNG.
inline QByteArray iconAround(const QByteArray &png)
{
    QByteArray icon(6 + 16, '\0');
    qToLittleEndian(quint16(1), icon.data() + 2); // type: icon
    qToLittleEndian(quint16(1), icon.data() + 4); // one entry
    qToLittleEndian(quint16(1), icon.data() + 6 + 4); // planes
    qToLittleEndian(quint16(32), icon.data() + 6 + 6); // bits per pixel
    qToLittleEndian(quint32(png.size()), icon.data() + 6 + 8);
    qToLittleEndian(quint32(icon.size()), icon.data() + 6 + 12);
    return icon + png;
}

// The start of a JPEG whose frame says it is `side` by `side`.
inline QByteArray jpeg(int side)
{
    QByteArray bytes("\xff\xd8" // start of image
                     "\xff\xc0\x00\x11\x08", 7); // baseline frame: length 17, 8 bits
    QByteArray sides(4, '\0');
    qToBigEndian(quint16(side), sides.data());
    qToBigEndian(quint16(side), sides.data() + 2);
    return bytes + sides + QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}

// The ways a shown picture is replaced that keep its time from moving forward: written over with
// an older time, or with the same time and another size, or another file moved over it, which keeps
// the older time it had (as `mv`, `cp -p`, tar and rsync do). The column "how" of a test's rows.
inline void addReplacementRows()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("written over, older time") << "older";
    QTest::newRow("written over, same time, another size") << "same time";
    QTest::newRow("moved over, older time") << "moved";
}

// Replaces the picture at the path by a PNG saying 16000 by 16000, as `how` says.
inline bool replaceByHuge(const QString &path, const QString &how)
{
    const QDateTime shown = QFileInfo(path).lastModified();
    const bool sameTime = how == QLatin1String("same time");
    const QByteArray huge = png(QSize(16000, 16000)) + QByteArray(sameTime ? 7 : 0, '\0');
    const QString written = how == QLatin1String("moved") ? path + QStringLiteral(".new") : path;
    QFile file(written);
    if (!writeFile(written, huge) || !file.open(QIODevice::ReadWrite)
        || !file.setFileTime(sameTime ? shown : shown.addSecs(-3600), QFileDevice::FileModificationTime))
        return false;
    file.close();
    return written == path
           || std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace Fakes::HostilePictures
