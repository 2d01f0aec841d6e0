#pragma once

#include "HttpHeaders.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace Net {

// One complete HTTP reply. Transport failures and HTTP error statuses are described by
// `errorCode` (Qt's QNetworkReply::NetworkError, 0 for none) and `httpCode` (0 without a status).
class Response
{
    Q_GADGET
    Q_PROPERTY(short httpCode READ getHttpCode CONSTANT)
    Q_PROPERTY(QByteArray body READ getBody CONSTANT)
    Q_PROPERTY(ushort errorCode READ getErrorCode CONSTANT)
    Q_PROPERTY(QString errorMessage READ getErrorMessage CONSTANT)

public:
    short getHttpCode() const { return httpCode; }
    QByteArray getBody() const { return body; }
    ushort getErrorCode() const { return errorCode; }
    QString getErrorMessage() const { return errorMessage; }

    HttpHeaders headers;
    quint64 requestId = 0;
    QByteArray body;
    QString errorMessage;
    qint16 httpCode = 0;
    quint16 errorCode = 0;
};

} // namespace Net

Q_DECLARE_METATYPE(Net::Response)
