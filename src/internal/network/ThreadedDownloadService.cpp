/*
 * Hands out one CurlStream per GET or POST, each built with the service's limits, and announces it
 * through `queued` before returning it to the caller, who owns it. Only GET streams forward their
 * redirects, as `redirected` with the request's id.
 */
#include "ThreadedDownloadService.h"

#include "CurlLoop.h"
#include "private/CurlStream.h"

namespace Net {

ThreadedDownloadService::ThreadedDownloadService(std::chrono::milliseconds transferTimeout, qint64 maxBodySize,
                                                 std::chrono::milliseconds requestTimeout, QObject *parent,
                                                 Traffic traffic)
    : IDownloadService(parent)
    , m_limits{transferTimeout, maxBodySize, requestTimeout, traffic}
    , m_loop(CurlLoop::shared())
{
    // These types travel through the signals, so they are registered for queued connections across
    // threads.
    qRegisterMetaType<Request>();
    qRegisterMetaType<HttpMethod>();
    qRegisterMetaType<HttpHeaders>();
    qRegisterMetaType<const Stream *>();
}

std::unique_ptr<Stream> ThreadedDownloadService::get(Request request)
{
    return start(std::move(request), QNetworkAccessManager::GetOperation);
}

std::unique_ptr<Stream> ThreadedDownloadService::post(Request request)
{
    return start(std::move(request), QNetworkAccessManager::PostOperation);
}

std::unique_ptr<Stream> ThreadedDownloadService::start(Request request, QNetworkAccessManager::Operation operation)
{
    auto stream = std::make_unique<Private::CurlStream>(request, operation, m_limits);
    if (operation == QNetworkAccessManager::GetOperation)
        connect(stream.get(), &Private::CurlStream::redirected, this,
                [this, id = request.id](const QUrl &location) { Q_EMIT redirected(id, location); });
    // The signal carries a plain pointer while the returned unique_ptr keeps ownership, so that
    // pointer is valid only as long as the caller keeps the stream.
    Q_EMIT queued(request, stream.get(),
                  operation == QNetworkAccessManager::PostOperation ? HttpMethod::POST : HttpMethod::GET);
    return stream;
}

} // namespace Net
