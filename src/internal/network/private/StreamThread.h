#pragma once

#include "ManagerThread.h"

#include <network/HttpHeaders.h>

#include <QUrl>

namespace Net::Private {

// The thread of one streamed request: it makes the manager and a DownloadService over it, sends
// the request and announces what the stream reads, piece by piece, until it ends. The signals
// are emitted on this thread; receivers elsewhere take them queued, in order.
class StreamThread : public ManagerThread
{
    Q_OBJECT

public:
    StreamThread(ManagerFactory makeManager, const Limits &limits, Request request,
                 QNetworkAccessManager::Operation operation);

Q_SIGNALS:
    void headersArrived(int httpCode, Net::HttpHeaders headers);
    // Never more, all told, than the stream's size limit.
    void bodyArrived(QByteArray piece);
    void progressed(qint64 received, qint64 total);
    void redirected(QUrl location);
    // The last signal: how the stream ended, 0 for no error.
    void ended(int errorCode, QString errorMessage);

protected:
    void run() override;
};

} // namespace Net::Private
