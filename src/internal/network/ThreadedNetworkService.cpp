/*
 * Turns each request into a CurlTransfer that is a child of the service, and answers a future with
 * the Response it builds. Headers and body pieces fill a shared Response as they arrive, and
 * `ended` completes it, settles the promise and emits `finished`. Releasing the future instead
 * cancels the transfer and, unless the answer already came, emits `finished` with a cancel error.
 */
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
    // `started` is emitted before the transfer exists, with any operation other than POST reported
    // as GET.
    Q_EMIT started(request, operation == QNetworkAccessManager::PostOperation ? HttpMethod::POST : HttpMethod::GET);

    // As a child of the service, a transfer still under way is deleted along with it.
    auto *transfer = new Private::CurlTransfer(request, operation, m_limits, HopEvents::Turns::AtTheEnd, this);
    // The response and the flag are shared pointers because several handlers share them, and the
    // handlers outlive this call.
    auto response = std::make_shared<Response>();
    response->requestId = request.id;
    auto answered = std::make_shared<bool>(false);
    connect(transfer, &Private::CurlTransfer::headersArrived, this,
            [response](int httpCode, const HttpHeaders &headers) {
                response->httpCode = static_cast<qint16>(httpCode);
                response->headers = headers;
            });
    connect(transfer, &Private::CurlTransfer::bodyArrived, this,
            [response](const QByteArray &piece) { response->body += piece; });
    connect(transfer, &Private::CurlTransfer::ended, this,
            [this, transfer, response, answered, promise = promise](quint16 error, const QString &message,
                                                                     bool cutOff) {
                *answered = true;
                response->errorCode = error;
                response->errorMessage = message;
                // A reply that is cut off gives an empty body rather than the pieces collected so
                // far.
                if (cutOff)
                    response->body.clear();
                // The transfer is deleted later, not at once, because this handler runs inside the
                // transfer's own signal.
                transfer->deleteLater();
                // `finished` is emitted only when the promise accepted the value.
                if (promise.setValue(*response))
                    Q_EMIT finished(*response);
            });
    // Releasing the future ends the request at once; its listeners still hear that it ended.
    connect(future.get(), &QObject::destroyed, transfer, [this, transfer, response, answered] {
        // The handler is tied to the transfer, so it stops running once the transfer is deleted;
        // `answered` covers a release that falls between `ended` and that deletion.
        transfer->cancel();
        transfer->deleteLater();
        if (*answered)
            return;
        response->errorCode = QNetworkReply::OperationCanceledError;
        response->errorMessage = QStringLiteral("Operation canceled");
        response->body.clear();
        Q_EMIT finished(*response);
    });
    // The transfer starts only after every handler is connected, so even a signal emitted within
    // start reaches them.
    transfer->start();
    return future;
}

} // namespace Net
