#pragma once

#include <network/BoundedAccessManager.h>
#include <network/INetworkService.h>

#include <QNetworkReply>
#include <QNetworkRequest>

namespace Net::Private {

// Qt's form of one complete answer of a network service, for readers that speak only Qt's API:
// its status, headers, body and error once the service's future holds them, then `finished`.
// The reply holds the future, and so the transfer, until then; aborting or closing it lets go of
// the transfer. It never sends its reader on to a redirect: the service follows those it allows.
// With a check, an answer without an error reaches the reader only as the check hands it on.
class ResponseReply : public QNetworkReply
{
    Q_OBJECT

public:
    ResponseReply(const QNetworkRequest &request, ResponseFuture future, QObject *parent, BodyCheck check = {});

    void abort() override;
    void close() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void complete();
    void end(NetworkError error, const QString &message);

    ResponseFuture m_future;
    const BodyCheck m_check;
    QByteArray m_body;
    qint64 m_read = 0;
};

} // namespace Net::Private
