#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace httplib {
struct Response;
}

namespace LocalService::Envelope {

// Every reply of the service is an envelope: "status", "httpResponseCode", "timestamp" (a text
// of digits) and "data".
QByteArray okBody(const QJsonValue &data);
QByteArray errorBody(quint16 code, const QString &message, int httpResponseCode);

void setOk(httplib::Response &response, const QJsonValue &data = QJsonValue());

// Service errors travel with HTTP 200 and state their meaning in the envelope: the client treats
// an HTTP error status as a broken host and moves on to the next one.
void setError(httplib::Response &response, quint16 code, const QString &message,
              int httpResponseCode = 400);

// An error envelope under a real HTTP error status, for answers that are meant to look like a
// broken host or a missing resource.
void setHttpError(httplib::Response &response, int httpStatus, quint16 code, const QString &message);

} // namespace LocalService::Envelope
