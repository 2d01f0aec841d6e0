/*
 * Keeps the service hosts ordered by priority, sets aside for a pause each host that failed, and
 * tells when one is back. addHost admits only https URLs, or http to localhost or a loopback
 * address. A failure disables a host until the injected clock's now plus the pause; an answer, or
 * adding it again, revives it at once. hostInService is emitted only when a host goes from absent
 * or disabled to alive, and backInService gives the time until the first host can be used.
 */
#include "HostProvider.h"

#include <rest/Logging.h>

#include <network/Utils.h>

#include <QHostAddress>

#include <algorithm>
#include <chrono>

namespace Rest::Private {

bool isTrustedHost(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || QHostAddress(host).isLoopback();
}

HostProvider::HostProvider(std::chrono::milliseconds pause, Clock clock)
    : m_pause(pause)
    , m_clock(std::move(clock))
{}

void HostProvider::addHost(QUrl url, int priority)
{
    if (!isTrustedHost(url)) {
        qCWarning(log_cat).noquote() << "Refusing host" << Net::loggedUrl(url)
                                     << ": only https hosts, or http on the loopback interface, "
                                        "are given credentials";
        return;
    }
    HostEntry *known = findHost(url);
    // Taken before the entry changes: adding a disabled host again revives it and signals, adding
    // a live one only moves it.
    const bool cameIn = !known || !isHostAlive(*known);
    if (known) {
        known->priority = priority;
        known->disabledUntil.reset();
    } else {
        m_hosts.push_back({url, priority, tl::nullopt});
    }
    // Lower numbers come first, and hosts of equal priority keep the order they were added in.
    std::stable_sort(m_hosts.begin(), m_hosts.end(), [](const HostEntry &lhs, const HostEntry &rhs) {
        return lhs.priority < rhs.priority;
    });
    if (cameIn)
        Q_EMIT hostInService(url);
}

void HostProvider::clearHosts()
{
    m_hosts.clear();
}

QVector<QUrl> HostProvider::getAliveHosts()
{
    QVector<QUrl> alive;
    for (const HostEntry &entry : m_hosts) {
        if (isHostAlive(entry))
            alive.append(entry.url);
    }
    return alive;
}

QVector<QUrl> HostProvider::getHosts()
{
    QVector<QUrl> hosts;
    for (const HostEntry &entry : m_hosts)
        hosts.append(entry.url);
    return hosts;
}

QDeadlineTimer HostProvider::backInService()
{
    // With no host at all nothing can come back, so the deadline never passes.
    if (m_hosts.empty())
        return QDeadlineTimer(QDeadlineTimer::Forever);
    const auto now = m_clock();
    // Example: with the clock at 0 and one host disabled until 2.5 ms, floor gives 2 ms and the
    // deadline 3 ms, past the instant when isHostAlive's strict comparison turns true.
    auto first = std::chrono::steady_clock::time_point::max();
    for (const HostEntry &entry : m_hosts) {
        if (isHostAlive(entry))
            return QDeadlineTimer(0);
        // Reached only for disabled hosts, so disabledUntil holds a value here.
        first = std::min(first, *entry.disabledUntil);
    }
    // A host is alive only once its pause has passed: the deadline lies just beyond it.
    return QDeadlineTimer(std::chrono::floor<std::chrono::milliseconds>(first - now)
                              + std::chrono::milliseconds(1),
                          Qt::PreciseTimer);
}

void HostProvider::onHostFailed(const QUrl &url)
{
    // An unknown host is not added, yet hostFailed is still emitted for it.
    disableHost(url);
    Q_EMIT hostFailed(url);
}

void HostProvider::onHostAnswered(const QUrl &url)
{
    HostEntry *known = findHost(url);
    if (!known)
        return;
    const bool cameIn = !isHostAlive(*known);
    known->disabledUntil.reset();
    if (cameIn)
        Q_EMIT hostInService(url);
}

bool HostProvider::isHostAlive(const HostEntry &entry) const
{
    // Strictly after its pause: a host disabled until exactly now is still out.
    return !entry.disabledUntil || *entry.disabledUntil < m_clock();
}

void HostProvider::disableHost(const QUrl &url)
{
    // A repeated failure restarts the pause from the new failure, not from the first.
    if (HostEntry *known = findHost(url))
        known->disabledUntil = m_clock() + m_pause;
}

HostProvider::HostEntry *HostProvider::findHost(const QUrl &url)
{
    const auto known = std::find_if(m_hosts.begin(), m_hosts.end(),
                                    [&url](const HostEntry &entry) { return entry.url == url; });
    // A pointer into m_hosts, valid only until the vector next grows or is cleared.
    return known != m_hosts.end() ? &*known : nullptr;
}

} // namespace Rest::Private
