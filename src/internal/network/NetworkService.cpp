#include "NetworkService.h"

#include <base/SoftAssert.h>

#include <memory>

namespace Net {

namespace {

HttpMethod methodOf(QNetworkAccessManager::Operation operation)
{
    switch (operation) {
    case QNetworkAccessManager::GetOperation:
        return HttpMethod::GET;
    case QNetworkAccessManager::PutOperation:
        return HttpMethod::PUT;
    case QNetworkAccessManager::PostOperation:
        return HttpMethod::POST;
    case QNetworkAccessManager::DeleteOperation:
        return HttpMethod::DELETE;
    default:
        break;
    }
    BASE_ASSERT(false, );
    return HttpMethod::GET;
}

} // namespace

NetworkService::NetworkService(QNetworkAccessManager &manager,
                               std::chrono::milliseconds transferTimeout, qint64 maxBodySize)
    : m_manager(manager)
    , m_transferTimeout(transferTimeout)
    , m_maxBodySize(maxBodySize)
{
    // Listeners in other threads and in QML receive these by value.
    qRegisterMetaType<Request>();
    qRegisterMetaType<Response>();
    qRegisterMetaType<HttpMethod>();
}

ResponseFuture NetworkService::get(Request request)
{
    QNetworkReply *qreply = m_manager.get(Private::convertRequest(request, m_transferTimeout));
    return createResponse(request, qreply);
}

ResponseFuture NetworkService::post(Request request)
{
    QNetworkReply *qreply = m_manager.post(Private::convertRequest(request, m_transferTimeout),
                                           request.body);
    return createResponse(request, qreply);
}

ResponseFuture NetworkService::createResponse(const Request &request, QNetworkReply *qreply)
{
    BASE_ASSERT(qreply, return {});
    auto [future, promise] = Base::makeFuture<Response>();

    // The reply lives as long as its future: releasing the future cancels the transfer.
    connect(future.get(), &QObject::destroyed, qreply, [qreply] {
        if (!qreply->isFinished())
            qreply->abort();
        qreply->deleteLater();
    });

    Q_EMIT started(request, methodOf(qreply->operation()));

    // An answer cut off for its length ends as an error of its own, not as a cancelled one.
    auto tooLong = std::make_shared<bool>(false);
    connect(qreply, &QNetworkReply::downloadProgress, this,
            [qreply, tooLong, limit = m_maxBodySize](qint64 received, qint64 announced) {
                if (*tooLong || (received <= limit && announced <= limit))
                    return;
                *tooLong = true;
                qreply->abort();
            });
    connect(qreply, &QNetworkReply::finished, this, [this, qreply, request, promise = promise, tooLong] {
        onQReplyFinished(qreply, request, promise, *tooLong);
    });
    return future;
}

void NetworkService::onQReplyFinished(QNetworkReply *qreply, const Request &request,
                                      const Base::Promise<Response> &promise, bool tooLong)
{
    Response response;
    response.requestId = request.id;
    response.errorMessage = tooLong ? QStringLiteral("The answer is longer than %1 bytes").arg(m_maxBodySize)
                                    : qreply->errorString();
    response.errorCode = static_cast<quint16>(tooLong ? QNetworkReply::UnknownContentError : qreply->error());
    if (qreply->isOpen()) // an aborted reply is closed and has nothing left to read
        response.body = qreply->readAll();
    response.httpCode = static_cast<qint16>(
        qreply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    for (const auto &[name, value] : qreply->rawHeaderPairs())
        response.headers.setHeader(name, value);

    promise.setValue(response);
    Q_EMIT finished(response);
}

} // namespace Net
