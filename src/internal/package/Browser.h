#pragma once

#include <utils/OsType.h>

#include <QByteArray>
#include <QDate>
#include <QString>

#include <ostream>

namespace Pk {

// A package holding a new version of the application.
struct Browser {
    QByteArray id;
    QString name;
    QByteArray browserVersion;
    QByteArray build;
    Utils::OsType osType = Utils::OsType::Other;
    QByteArray package;
    QByteArray version;
    QByteArray resource;
    QDate releaseDate;
    qulonglong uncompressedSize = 0;
    qulonglong size = 0;
    QString notes;
};

// The id is left out: two records of the same build are one update whatever their keys.
bool operator==(const Browser &lhs, const Browser &rhs);
bool operator!=(const Browser &lhs, const Browser &rhs);
std::ostream &operator<<(std::ostream &out, const Browser &browser);

} // namespace Pk
