#pragma once

#include <QByteArray>

// The human-oriented base-32 encoding (z-base-32), without padding.
namespace ZBase32 {

// Lower-case text of any bytes: 8 characters per 5 bytes, 2, 4, 5 or 7 for a shorter last group.
QByteArray Encode(const QByteArray &data);

// Bytes of a text in either case. Characters outside the alphabet are skipped; bits that do not
// fill a whole byte are dropped. An empty text gives an empty result and a soft assertion.
QByteArray Decode(QByteArray text);

} // namespace ZBase32
