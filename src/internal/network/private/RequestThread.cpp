#include "RequestThread.h"

#include <network/NetworkService.h>

namespace Net::Private {

RequestThread::RequestThread(ManagerFactory makeManager, const Limits &limits, Request request,
                             QNetworkAccessManager::Operation operation)
    : m_makeManager(std::move(makeManager))
    , m_limits(limits)
    , m_request(std::move(request))
    , m_operation(operation)
{
    setObjectName(QStringLiteral("NetworkRequest"));
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void RequestThread::cancel()
{
    m_cancelled = true;
    quit();
}

void RequestThread::run()
{
    if (m_cancelled)
        return;
    // Declared first so that they go last: the reply goes before its manager.
    const std::unique_ptr<QNetworkAccessManager> manager =
        m_makeManager ? m_makeManager() : std::make_unique<QNetworkAccessManager>();
    NetworkService network(*manager, m_limits.transferTimeout, m_limits.maxBodySize, m_limits.requestTimeout);
    QObject context;
    ResponseFuture future = m_operation == QNetworkAccessManager::PostOperation ? network.post(m_request)
                                                                                 : network.get(m_request);
    future->thenFuncImpl(&context, [this](const Response &response) {
        if (!m_cancelled)
            Q_EMIT answered(response);
        quit();
    });
    exec();
}

} // namespace Net::Private
