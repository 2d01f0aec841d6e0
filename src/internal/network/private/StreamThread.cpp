/*
 * Runs one streamed HTTP request on its own thread and passes what arrives on as this object's
 * signals. run builds a manager from the factory and wraps it in a DownloadService with the
 * configured limits. It then starts a POST or a GET and connects the stream's signals through a
 * local context object, so the handlers run in this thread's event loop. Every handler checks for
 * cancellation before emitting. The finished handler reads the last body bytes, reports how the
 * stream ended and quits the loop, which lets run return and tear everything down.
 */
#include "StreamThread.h"

#include <network/DownloadService.h>

namespace Net::Private {

StreamThread::StreamThread(ManagerFactory makeManager, const Limits &limits, Request request,
                           QNetworkAccessManager::Operation operation)
    : ManagerThread(std::move(makeManager), limits, std::move(request), operation,
                    QStringLiteral("NetworkStream"))
{}

void StreamThread::run()
{
    if (isCancelled())
        return;
    if (tooManyHeld()) {
        Q_EMIT ended(QNetworkReply::TemporaryNetworkFailureError, heldMessage());
        return;
    }
    // Declared first so that they go last: the stream goes before its manager.
    const std::unique_ptr<QNetworkAccessManager> manager = makeManager();
    DownloadService downloads(*manager, m_limits.transferTimeout, m_limits.maxBodySize, m_limits.requestTimeout);
    // Lives on this thread, as the stream does: the connections run here, not where this object
    // lives.
    QObject context;
    connect(&downloads, &IDownloadService::redirected, &context, [this](qulonglong, const QUrl &location) {
        if (!isCancelled())
            Q_EMIT redirected(location);
    });
    // Only PostOperation posts; any other operation value is sent as a GET.
    const std::unique_ptr<Stream> stream = m_operation == QNetworkAccessManager::PostOperation
                                               ? downloads.post(m_request)
                                               : downloads.get(m_request);
    Stream *const reading = stream.get();
    const auto relayBody = [this, reading] {
        const QByteArray piece = reading->readAll();
        if (!piece.isEmpty() && !isCancelled())
            Q_EMIT bodyArrived(piece);
    };
    connect(reading, &Stream::headersReady, &context, [this, reading] {
        if (!isCancelled())
            Q_EMIT headersArrived(reading->getHttpCode(), reading->getHeaders());
    });
    connect(reading, &Stream::readyRead, &context, relayBody);
    connect(reading, &Stream::downloadProgress, &context, [this](qint64 received, qint64 total) {
        if (!isCancelled())
            Q_EMIT progressed(received, total);
    });
    // The body is read before ended, so receivers get every piece before the last signal. quit
    // runs even when the task is cancelled, so exec returns once the stream finishes.
    connect(reading, &Stream::finished, &context, [this, reading, relayBody] {
        // What the stream still holds is all there is.
        relayBody();
        if (!isCancelled())
            Q_EMIT ended(reading->getErrorCode(), reading->getErrorMessage());
        quit();
    });
    exec();
}

} // namespace Net::Private
