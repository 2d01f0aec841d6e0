/*
 * The record of one tool package, with equality and a debug printer defined in its source file.
 */
#pragma once

#include <utils/OsType.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <ostream>

namespace Pk {

// A tool package.
struct Tool {
    QByteArray id;
    QString title;
    QString name;
    QByteArray version;
    QString description;
    QUrl documentationUrl;
    QUrl cardImage;
    qint64 timestamp = 0;
    qulonglong uncompressedSize = 0;
    qulonglong size = 0;
    // A record whose system tag was never assigned reads as Other.
    Utils::OsType osType = Utils::OsType::Other;
};

bool operator==(const Tool &lhs, const Tool &rhs);
bool operator!=(const Tool &lhs, const Tool &rhs);
std::ostream &operator<<(std::ostream &out, const Tool &tool);

} // namespace Pk
