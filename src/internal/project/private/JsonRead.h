#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <limits>

// Readers of the members of project files, which may be damaged or hostile: a member of the
// wrong type reads as the default.
namespace Pr::Private {

// An empty text when the member is missing or no string.
QString readString(const QJsonObject &object, QLatin1String key);
bool readBool(const QJsonObject &object, QLatin1String key, bool fallback);
// Only a number with an integral value within [minimum, maximum] counts; anything else, a huge
// or fractional number included, gives the fallback.
qint64 readInteger(const QJsonObject &object, QLatin1String key, qint64 fallback,
                   qint64 minimum = std::numeric_limits<qint32>::min(),
                   qint64 maximum = std::numeric_limits<qint32>::max());
// Empty when the member is missing or of another type.
QJsonObject readObject(const QJsonObject &object, QLatin1String key);
QJsonArray readArray(const QJsonObject &object, QLatin1String key);
// Each element as a string; elements of other types read as empty texts.
QStringList readStrings(const QJsonObject &object, QLatin1String key);

} // namespace Pr::Private
