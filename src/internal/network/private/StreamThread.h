#pragma once

#include <network/HttpHeaders.h>
#include <network/Request.h>
#include <network/ThreadedNetworkService.h>
#include <network/Utils.h>

#include <QThread>
#include <QUrl>

#include <atomic>

namespace Net::Private {

// The thread of one streamed request: it makes the manager and a DownloadService over it, sends
// the request and announces what the stream reads, piece by piece, until it ends. Everything Qt
// does with the answer happens here. Deletes itself on the thread that started it once it has
// ended. The signals are emitted on this thread; receivers elsewhere take them queued, in order.
class StreamThread : public QThread
{
    Q_OBJECT

public:
    using Limits = TransferLimits;

    StreamThread(ManagerFactory makeManager, const Limits &limits, Request request,
                 QNetworkAccessManager::Operation operation);

    // From any thread: the request is aborted as soon as its thread gets to it, and nothing more
    // is announced after that.
    void cancel();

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

private:
    const ManagerFactory m_makeManager;
    const Limits m_limits;
    const Request m_request;
    const QNetworkAccessManager::Operation m_operation;
    std::atomic<bool> m_cancelled{false};
};

} // namespace Net::Private
