#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

namespace App {

// The order in which the pages list SDK editions, earliest first. The SDK card grid shows it
// reversed; the default SDK is taken from the edition that stands latest.
const QVector<QByteArray> &SORTED_EDITIONS();

// -1, 0 or +1 as a stands before, with or after b in SORTED_EDITIONS. An unlisted id stands before
// every listed one, and all unlisted ids stand together.
qint8 editionLessThan(const QByteArray &a, const QByteArray &b);

} // namespace App
