#include "ManagerThread.h"

namespace Net::Private {

ManagerThread::ManagerThread(ManagerFactory makeManager, const Limits &limits, Request request,
                             QNetworkAccessManager::Operation operation, const QString &name)
    : m_limits(limits)
    , m_request(std::move(request))
    , m_operation(operation)
    , m_makeManager(std::move(makeManager))
{
    setObjectName(name);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void ManagerThread::cancel()
{
    m_cancelled = true;
    quit();
}

std::unique_ptr<QNetworkAccessManager> ManagerThread::makeManager() const
{
    return m_makeManager ? m_makeManager() : std::make_unique<QNetworkAccessManager>();
}

} // namespace Net::Private
