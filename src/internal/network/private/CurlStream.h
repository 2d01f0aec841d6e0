#pragma once

#include "CurlTransfer.h"

#include <network/Stream.h>

#include <QByteArray>

namespace Net::Private {

// A stream over one request on the network thread: it holds what arrived until the owner reads
// it, never more than the request's size limit. Destroying the stream ends the transfer at once.
class CurlStream : public Stream
{
    Q_OBJECT

public:
    CurlStream(const Request &request, QNetworkAccessManager::Operation operation, const TransferLimits &limits);

    qint64 bytesAvailable() const override;

Q_SIGNALS:
    void redirected(QUrl location);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void onHeaders(int httpCode, const HttpHeaders &received);
    void onBody(const QByteArray &piece);
    void onEnded(quint16 error, const QString &message);

    CurlTransfer m_transfer;
    QByteArray m_unread;
    qint64 m_received = 0;
    qint64 m_total = -1;
};

} // namespace Net::Private
