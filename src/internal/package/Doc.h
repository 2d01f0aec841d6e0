/*
 * Declares the offline documentation record as a Q_GADGET whose five fields QML reads as constant
 * properties, registered as a metatype for QVariant.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QMetaType>

#include <ostream>

namespace Pk {

// Offline documentation of one SDK version.
struct Doc {
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QDate releaseDate MEMBER releaseDate CONSTANT)
    Q_PROPERTY(QByteArray version MEMBER version CONSTANT)
    Q_PROPERTY(qulonglong uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(qulonglong size MEMBER size CONSTANT)

public:
    QByteArray id;
    // Invalid when the catalogue's date text is not an ISO 8601 date.
    QDate releaseDate;
    QByteArray version;
    qulonglong uncompressedSize = 0;
    qulonglong size = 0;
};

bool operator==(const Doc &lhs, const Doc &rhs);
bool operator!=(const Doc &lhs, const Doc &rhs);
std::ostream &operator<<(std::ostream &out, const Doc &doc);

} // namespace Pk
