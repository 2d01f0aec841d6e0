/*
 * Builds one stream per request with the service's three limits, announces it through queued, and
 * returns it to the caller, who owns it. Only GET streams relay their redirects, tagged with the
 * request's id, through the service's own signal.
 */
#include "DownloadService.h"

#include "private/StreamImpl.h"

namespace Net {

DownloadService::DownloadService(QNetworkAccessManager &manager,
                                 std::chrono::milliseconds transferTimeout, qint64 maxBodySize,
                                 std::chrono::milliseconds requestTimeout)
    : m_manager(manager)
    , m_transferTimeout(transferTimeout)
    , m_maxBodySize(maxBodySize)
    , m_requestTimeout(requestTimeout)
{
    // Registered so that these types can travel by value in queued signals to listeners on other
    // threads.
    qRegisterMetaType<Request>();
    qRegisterMetaType<HttpMethod>();
    qRegisterMetaType<const Stream *>();
}

std::unique_ptr<Stream> DownloadService::get(Request request)
{
    auto stream = std::make_unique<Private::StreamImpl>(
        m_manager, request, QNetworkAccessManager::GetOperation,
        Private::StreamImpl::Limits{m_transferTimeout, m_maxBodySize, m_requestTimeout});
    // The id is captured alone, not the request, and the connection goes with the stream when the
    // caller drops it.
    connect(stream.get(), &Private::StreamImpl::redirected, this,
            [this, id = request.id](const QUrl &location) { Q_EMIT redirected(id, location); });
    Q_EMIT queued(request, stream.get(), HttpMethod::GET);
    return stream;
}

std::unique_ptr<Stream> DownloadService::post(Request request)
{
    auto stream = std::make_unique<Private::StreamImpl>(
        m_manager, request, QNetworkAccessManager::PostOperation,
        Private::StreamImpl::Limits{m_transferTimeout, m_maxBodySize, m_requestTimeout});
    // No redirected connection here, so a POST's redirects are never announced.
    Q_EMIT queued(request, stream.get(), HttpMethod::POST);
    return stream;
}

} // namespace Net
