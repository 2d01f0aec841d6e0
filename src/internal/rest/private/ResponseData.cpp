/*
 * Reads the "data" value of an ok reply into the types that need their own reader: revoked
 * packages as package id to reason, the CDN list from an array, template versions from the
 * "versions" array of a page object, and templates from an array. A value of another JSON type
 * converts to an empty object or array, so the result is empty.
 */
#include "ResponseData.h"

#include <base/StdLibTransform.h>

#include <QJsonArray>

namespace Rest::Private {

namespace {

// Template::fromJson takes an object, so each array element is turned into one first.
Template readTemplate(const QJsonValue &value)
{
    return Template::fromJson(value.toObject());
}

} // namespace

RevokedSdks DataReader<RevokedSdks>::read(const QJsonValue &data)
{
    const QJsonObject object = data.toObject();
    RevokedSdks revoked;
    revoked.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        revoked.insert(it.key(), it.value().toString());
    return revoked;
}

CDNList DataReader<CDNList>::read(const QJsonValue &data)
{
    return CDNList::fromJson(data.toArray());
}

QVector<TemplateVersion> DataReader<QVector<TemplateVersion>>::read(const QJsonValue &data)
{
    QVector<TemplateVersion> versions;
    StdLib::transform(data.toObject().value(QLatin1String("versions")).toArray(), versions,
                      &TemplateVersion::fromJson);
    return versions;
}

QVector<Template> DataReader<QVector<Template>>::read(const QJsonValue &data)
{
    QVector<Template> templates;
    StdLib::transform(data.toArray(), templates, &readTemplate);
    return templates;
}

} // namespace Rest::Private
