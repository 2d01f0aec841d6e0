/*
 * Each reader fetches the member once. Strings, objects and arrays rely on QJsonValue's
 * conversions, which give empty values for missing or mistyped members. readBool and readInteger
 * test the type themselves so that the caller's fallback applies.
 */
#include "JsonRead.h"

#include <cmath>

namespace Pr::Private {

QString readString(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toString();
}

bool readBool(const QJsonObject &object, QLatin1String key, bool fallback)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

qint64 readInteger(const QJsonObject &object, QLatin1String key, qint64 fallback, qint64 minimum,
                   qint64 maximum)
{
    const QJsonValue value = object.value(key);
    // A numeric string such as "5" is not a number here and gives the fallback.
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // Compared as doubles before any conversion, which would be undefined out of range.
    if (!std::isfinite(number) || std::trunc(number) != number || number < double(minimum)
        || number > double(maximum))
        return fallback;
    // Reached only by whole, in-range values: 2.5 fails the trunc test and 3e9 exceeds the default
    // maximum.
    return qint64(number);
}

QJsonObject readObject(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toObject();
}

QJsonArray readArray(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toArray();
}

QStringList readStrings(const QJsonObject &object, QLatin1String key)
{
    QStringList texts;
    const QJsonArray array = readArray(object, key);
    texts.reserve(array.size());
    for (const QJsonValue &element : array)
        texts.append(element.toString());
    return texts;
}

} // namespace Pr::Private
