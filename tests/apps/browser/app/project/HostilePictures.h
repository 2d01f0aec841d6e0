#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>

// Files named like a world's picture that would cost a card seconds and gigabytes to decode,
// small on disk all the same.
namespace HostilePictures {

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

} // namespace HostilePictures
