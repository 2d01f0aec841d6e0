/*
 * Builds the JSON envelope that every reply of the service carries and writes it into an httplib
 * response as application/json. okBody and errorBody build the body only; the set functions also
 * choose the HTTP status. setError keeps HTTP 200 and puts the error status only in the envelope,
 * while setHttpError uses the same status in both places.
 */
#include "Envelope.h"

#include <httplib.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace LocalService::Envelope {

namespace {

const char *const jsonType = "application/json";

QByteArray envelope(const char *status, int httpResponseCode, const QJsonValue &data)
{
    // The timestamp is milliseconds since the epoch, written as a string; the body is compact
    // JSON.
    const QJsonObject object{
        {QStringLiteral("status"), QLatin1String(status)},
        {QStringLiteral("httpResponseCode"), httpResponseCode},
        {QStringLiteral("timestamp"), QString::number(QDateTime::currentMSecsSinceEpoch())},
        {QStringLiteral("data"), data},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void setBody(httplib::Response &response, int httpStatus, const QByteArray &body)
{
    response.status = httpStatus;
    response.set_content(body.toStdString(), jsonType);
}

} // namespace

QByteArray okBody(const QJsonValue &data)
{
    return envelope("ok", 200, data);
}

QByteArray errorBody(quint16 code, const QString &message, int httpResponseCode)
{
    const QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    // The error data is an object holding only "code" and "message".
    return envelope("error", httpResponseCode, error);
}

void setOk(httplib::Response &response, const QJsonValue &data)
{
    setBody(response, 200, okBody(data));
}

void setError(httplib::Response &response, quint16 code, const QString &message, int httpResponseCode)
{
    // The envelope and the HTTP status differ here: for example, 401 in "httpResponseCode" is sent
    // under HTTP 200.
    setBody(response, 200, errorBody(code, message, httpResponseCode));
}

void setHttpError(httplib::Response &response, int httpStatus, quint16 code, const QString &message)
{
    // The same status appears in the HTTP line and in the envelope.
    setBody(response, httpStatus, errorBody(code, message, httpStatus));
}

} // namespace LocalService::Envelope
