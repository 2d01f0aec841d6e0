#include "ThreadedNetworkService.h"

#include "CurlLoop.h"
#include "private/CurlTransfer.h"

#include <memory>

namespace Net {

ThreadedNetworkService::ThreadedNetworkService(std::chrono::milliseconds transferTimeout, qint64 maxBodySize,
                                               std::chrono::milliseconds requestTimeout, QObject *parent,
                                               Traffic traffic)
    : INetworkService(parent)
    , m_limits{transferTimeout, maxBodySize, requestTimeout, traffic}
    , m_loop(CurlLoop::shared())
{
    qRegisterMetaType<Request>();
    qRegisterMetaType<Response>();
    qRegisterMetaType<HttpMethod>();
}

// The transfers are children: each ends its hop as it goes.
ThreadedNetworkService::~ThreadedNetworkService() = default;

ResponseFuture ThreadedNetworkService::get(Request request)
{
    return start(std::move(request), QNetworkAccessManager::GetOperation);
}

ResponseFuture ThreadedNetworkService::post(Request request)
{
    return start(std::move(request), QNetworkAccessManager::PostOperation);
}

ResponseFuture ThreadedNetworkService::start(Request request, QNetworkAccessManager::Operation operation)
{
    auto [future, promise] = Base::makeFuture<Response>();
    Q_EMIT started(request, operation == QNetworkAccessManager::PostOperation ? HttpMethod::POST : HttpMethod::GET);

    auto *transfer = new Private::CurlTransfer(request, operation, m_limits, this);
    auto response = std::make_shared<Response>();
    response->requestId = request.id;
    connect(transfer, &Private::CurlTransfer::headersArrived, this,
            [response](int httpCode, const HttpHeaders &headers) {
                response->httpCode = static_cast<qint16>(httpCode);
                response->headers = headers;
            });
    connect(transfer, &Private::CurlTransfer::bodyArrived, this,
            [response](const QByteArray &piece) { response->body += piece; });
    connect(transfer, &Private::CurlTransfer::ended, this,
            [this, transfer, response, promise = promise](quint16 error, const QString &message, bool cutOff) {
                response->errorCode = error;
                response->errorMessage = message;
                if (cutOff)
                    response->body.clear();
                transfer->deleteLater();
                if (promise.setValue(*response))
                    Q_EMIT finished(*response);
            });
    // Releasing the future ends the request at once.
    connect(future.get(), &QObject::destroyed, transfer, [transfer] {
        transfer->cancel();
        transfer->deleteLater();
    });
    transfer->start();
    return future;
}

} // namespace Net
