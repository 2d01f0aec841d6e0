#include "StreamThread.h"

#include <network/DownloadService.h>

namespace Net::Private {

StreamThread::StreamThread(ManagerFactory makeManager, const Limits &limits, Request request,
                           QNetworkAccessManager::Operation operation)
    : m_makeManager(std::move(makeManager))
    , m_limits(limits)
    , m_request(std::move(request))
    , m_operation(operation)
{
    setObjectName(QStringLiteral("NetworkStream"));
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void StreamThread::cancel()
{
    m_cancelled = true;
    quit();
}

void StreamThread::run()
{
    if (m_cancelled)
        return;
    // Declared first so that they go last: the stream goes before its manager.
    const std::unique_ptr<QNetworkAccessManager> manager =
        m_makeManager ? m_makeManager() : std::make_unique<QNetworkAccessManager>();
    DownloadService downloads(*manager, m_limits.transferTimeout, m_limits.maxBodySize, m_limits.requestTimeout);
    // Lives on this thread, as the stream does: its connections run here, not where this object lives.
    QObject context;
    connect(&downloads, &IDownloadService::redirected, &context, [this](qulonglong, const QUrl &location) {
        if (!m_cancelled)
            Q_EMIT redirected(location);
    });
    const std::unique_ptr<Stream> stream = m_operation == QNetworkAccessManager::PostOperation
                                               ? downloads.post(m_request)
                                               : downloads.get(m_request);
    Stream *const reading = stream.get();
    const auto relayBody = [this, reading] {
        const QByteArray piece = reading->readAll();
        if (!piece.isEmpty() && !m_cancelled)
            Q_EMIT bodyArrived(piece);
    };
    connect(reading, &Stream::headersReady, &context, [this, reading] {
        if (!m_cancelled)
            Q_EMIT headersArrived(reading->getHttpCode(), reading->getHeaders());
    });
    connect(reading, &Stream::readyRead, &context, relayBody);
    connect(reading, &Stream::downloadProgress, &context, [this](qint64 received, qint64 total) {
        if (!m_cancelled)
            Q_EMIT progressed(received, total);
    });
    connect(reading, &Stream::finished, &context, [this, reading, relayBody] {
        // What the stream still holds is all there is.
        relayBody();
        if (!m_cancelled)
            Q_EMIT ended(reading->getErrorCode(), reading->getErrorMessage());
        quit();
    });
    exec();
}

} // namespace Net::Private
