/*
 * Converts reports between QVariant and JSON bytes through QJsonDocument. serialize takes only a
 * valid map, list or string list, writing a map as an object and the others as an array.
 * deserialize returns an invalid value for empty bytes, and for bytes that parse to neither an
 * object nor an array, which includes unparsable input.
 */
#include "JsonSerializer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Statistics {

QByteArray JsonSerializer::serialize(const QVariant &data)
{
    if (!data.isValid() || !is_json_compatible(data.type()))
        return {};
    QJsonDocument document;
    if (data.type() == QVariant::Map)
        document.setObject(QJsonObject::fromVariantMap(data.toMap()));
    else
        document.setArray(QJsonArray::fromVariantList(data.toList()));
    return document.toJson();
}

QVariant JsonSerializer::deserialize(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray())
        return document.array().toVariantList();
    return {};
}

bool JsonSerializer::is_json_compatible(const QVariant::Type &type) const
{
    return type == QVariant::Map || type == QVariant::List || type == QVariant::StringList;
}

} // namespace Statistics
