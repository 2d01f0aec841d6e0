#pragma once

#include <rest/IRestService.h>

#include <QJsonObject>
#include <QJsonValue>

namespace Rest::Private {

// The value of an "ok" reply, read from its "data" member. Never fails: "data" that is missing or
// of another JSON type gives an empty container or a record read from an empty object. Catalogues
// and lists keep every entry that the service sent; choosing among them is the caller's part.
template <class T>
struct DataReader
{
    static T read(const QJsonValue &data) { return T::fromJson(data.toObject()); }
};

// Catalogues: every member of the data object is one entry, keyed by the member's name. A value
// that is not an object gives a record of defaults; nothing is left out.
template <class Record>
struct DataReader<QHash<QString, Record>>
{
    static QHash<QString, Record> read(const QJsonValue &data)
    {
        const QJsonObject object = data.toObject();
        QHash<QString, Record> catalogue;
        catalogue.reserve(object.size());
        for (auto it = object.begin(); it != object.end(); ++it)
            catalogue.insert(it.key(), Record::fromJson(it.value().toObject()));
        return catalogue;
    }
};

// Package id to reason; a reason that is not a string reads as empty.
template <>
struct DataReader<RevokedSdks>
{
    static RevokedSdks read(const QJsonValue &data);
};

template <>
struct DataReader<CDNList>
{
    static CDNList read(const QJsonValue &data);
};

// The versions of one page: the data object's member "versions".
template <>
struct DataReader<QVector<TemplateVersion>>
{
    static QVector<TemplateVersion> read(const QJsonValue &data);
};

template <>
struct DataReader<QVector<Template>>
{
    static QVector<Template> read(const QJsonValue &data);
};

template <class T>
T readData(const QJsonValue &data)
{
    return DataReader<T>::read(data);
}

} // namespace Rest::Private
