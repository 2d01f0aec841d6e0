/*
 * Runs one request on its own thread. run makes the manager and a NetworkService there, sends a
 * GET or a POST, and spins an event loop until the answer arrives. It then emits the answer once,
 * unless the thread was cancelled.
 */
#include "RequestThread.h"

#include <network/NetworkService.h>

namespace Net::Private {

RequestThread::RequestThread(ManagerFactory makeManager, const Limits &limits, Request request,
                             QNetworkAccessManager::Operation operation)
    : ManagerThread(std::move(makeManager), limits, std::move(request), operation,
                    QStringLiteral("NetworkRequest"))
{}

void RequestThread::run()
{
    if (isCancelled())
        return;
    // Past the cap on held threads, the request is answered at once with a temporary failure
    // instead of being sent.
    if (tooManyHeld()) {
        Response refused;
        refused.requestId = m_request.id;
        refused.errorCode = QNetworkReply::TemporaryNetworkFailureError;
        refused.errorMessage = heldMessage();
        Q_EMIT answered(refused);
        return;
    }
    // Declared first so that they go last: the reply goes before its manager.
    const std::unique_ptr<QNetworkAccessManager> manager = makeManager();
    NetworkService network(*manager, m_limits.transferTimeout, m_limits.maxBodySize, m_limits.requestTimeout);
    QObject context;
    ResponseFuture future = m_operation == QNetworkAccessManager::PostOperation ? network.post(m_request)
                                                                                 : network.get(m_request);
    // context belongs to this thread, so the continuation runs here. quit ends exec whether or not
    // the answer was emitted.
    future->thenFuncImpl(&context, [this](const Response &response) {
        if (!isCancelled())
            Q_EMIT answered(response);
        quit();
    });
    // exec also returns when cancel calls quit from another thread.
    exec();
}

} // namespace Net::Private
