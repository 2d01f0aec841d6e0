#include "DownloadService.h"

#include "private/StreamImpl.h"

#include <QNetworkReply>

namespace Net {

DownloadService::DownloadService(QNetworkAccessManager &manager,
                                 std::chrono::milliseconds transferTimeout)
    : m_manager(manager)
    , m_transferTimeout(transferTimeout)
{
    qRegisterMetaType<Request>();
    qRegisterMetaType<HttpMethod>();
    qRegisterMetaType<const Stream *>();
}

std::unique_ptr<Stream> DownloadService::get(Request request)
{
    QNetworkReply *reply = m_manager.get(Private::convertRequest(request, m_transferTimeout));
    connect(reply, &QNetworkReply::redirected, this,
            [this, id = request.id](const QUrl &location) { Q_EMIT redirected(id, location); });
    auto stream = std::make_unique<Private::StreamImpl>(reply, request.id, nullptr);
    Q_EMIT queued(request, stream.get(), HttpMethod::GET);
    return stream;
}

std::unique_ptr<Stream> DownloadService::post(Request request)
{
    QNetworkReply *reply = m_manager.post(Private::convertRequest(request, m_transferTimeout),
                                          request.body);
    auto stream = std::make_unique<Private::StreamImpl>(reply, request.id, nullptr);
    Q_EMIT queued(request, stream.get(), HttpMethod::POST);
    return stream;
}

} // namespace Net
