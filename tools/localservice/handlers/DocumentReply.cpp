/*
 * Reads a named JSON document from the data store and rewrites every "{service}" in its strings to
 * the address the client used, so catalogue links point back at this server. catalogueDocument
 * does the rewrite for any handler. setDocument wraps the result in an ok envelope, or in an error
 * when the file is missing.
 */
#include "DocumentReply.h"

#include <localservice/DataStore.h>
#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>

namespace LocalService {

namespace {

const QString SERVICE_PLACEHOLDER = QStringLiteral("{service}");

QJsonValue expanded(const QJsonValue &value, const QString &address)
{
    switch (value.type()) {
    case QJsonValue::String:
        // A copy is taken because replace changes its string in place.
        return QString(value.toString()).replace(SERVICE_PLACEHOLDER, address);
    case QJsonValue::Array: {
        QJsonArray array;
        for (const QJsonValue &item : value.toArray())
            array.append(expanded(item, address));
        return array;
    }
    case QJsonValue::Object: {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = expanded(it.value(), address);
        return object;
    }
    default:
        return value;
    }
}

// The address the client reached this service at; a request without "Host" gets the loopback
// address of the connection.
QString serviceAddress(const Call &call)
{
    QString host = QString::fromUtf8(call.header("Host"));
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1:%1").arg(call.request.local_port);
    return QStringLiteral("http://") + host;
}

} // namespace

QJsonDocument catalogueDocument(const Call &call, const QString &name)
{
    const QJsonDocument document = call.data.document(name);
    // A missing file returns the null document unchanged, so callers can detect it with isNull.
    if (document.isNull())
        return document;
    const QString address = serviceAddress(call);
    if (document.isArray())
        return QJsonDocument(expanded(document.array(), address).toArray());
    return QJsonDocument(expanded(document.object(), address).toObject());
}

void setDocument(Call &call, const char *name)
{
    const QJsonDocument document = catalogueDocument(call, QLatin1String(name));
    if (document.isNull()) {
        Envelope::setError(call.response, Code::Unexpected,
                           QStringLiteral("The data folder has no %1.json").arg(QLatin1String(name)));
        return;
    }
    // An array document is sent as an array; any other document is sent as its object.
    Envelope::setOk(call.response, document.isArray() ? QJsonValue(document.array())
                                                      : QJsonValue(document.object()));
}

} // namespace LocalService
