/*
 * Holds the shared state behind ManagerThread: a process-wide count of threads still running after
 * they were cancelled, and the factory used to make each thread's manager.
 */
#include "ManagerThread.h"

namespace Net::Private {

std::atomic<int> ManagerThread::s_held{0};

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

ManagerThread::~ManagerThread()
{
    if (m_countedHeld)
        --s_held;
}

void ManagerThread::cancel()
{
    // The exchange lets each thread add itself to the count at most once, however often cancel is
    // called. The destructor gives the count back only if it was taken.
    if (isRunning() && !m_countedHeld.exchange(true))
        ++s_held;
    m_cancelled = true;
    quit();
}

bool ManagerThread::tooManyHeld()
{
    return s_held.load() >= MAX_HELD;
}

QString ManagerThread::heldMessage()
{
    return QStringLiteral("Not sent: %1 requests that ended are still held by their hosts").arg(s_held.load());
}

std::unique_ptr<QNetworkAccessManager> ManagerThread::makeManager() const
{
    // Without a factory, a plain QNetworkAccessManager is made.
    return m_makeManager ? m_makeManager() : std::make_unique<QNetworkAccessManager>();
}

} // namespace Net::Private
