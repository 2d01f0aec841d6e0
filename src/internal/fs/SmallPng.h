#pragma once

#include <QByteArray>
#include <QString>

#include <tl/optional.hpp>

namespace Fs {

// The longest side of a picture that a card or a page shows. Every picture is decoded whole, and
// 16,000 by 16,000 pixels took 1 GB and seconds, from a file of 31 kB.
constexpr quint32 MAX_PICTURE_SIDE = 4096;
// The largest picture file read at all.
constexpr qint64 MAX_PICTURE_FILE_SIZE = 16 * 1024 * 1024;
// The bytes that hold a PNG's sides: the signature, the first chunk's length and type, then width
// and height.
constexpr int PNG_SIDES_END = 24;

// Whether the bytes begin as a PNG whose header gives each side from 1 to MAX_PICTURE_SIDE pixels.
bool startsAsSmallPng(const QByteArray &bytes);

// The PNG rebuilt from the bytes with only the chunks that draw it, each copied whole; none when
// they do not start as a small PNG, a chunk is cut short or missing its end, a second header
// comes, or the image data inflates to more than the header allows.
tl::optional<QByteArray> drawablePng(const QByteArray &bytes);

// The drawable PNG (drawablePng) of the regular file at the path; none for anything else: a link,
// a pipe (never waited on), a file over MAX_PICTURE_FILE_SIZE, another format. It is built from
// the bytes read through the one descriptor opened.
tl::optional<QByteArray> readSmallPng(const QString &path);

} // namespace Fs
