#include "HostProvider.h"

#include <rest/Logging.h>

#include <QHostAddress>

#include <algorithm>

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
        qCWarning(log_cat).noquote() << "Refusing host" << url.toDisplayString()
                                     << ": only https hosts, or http on the loopback interface, "
                                        "are given credentials";
        return;
    }
    const auto known = std::find_if(m_hosts.begin(), m_hosts.end(),
                                    [&url](const HostEntry &entry) { return entry.url == url; });
    if (known != m_hosts.end()) {
        known->priority = priority;
        known->disabledUntil.reset();
    } else {
        m_hosts.push_back({std::move(url), priority, tl::nullopt});
    }
    std::stable_sort(m_hosts.begin(), m_hosts.end(), [](const HostEntry &lhs, const HostEntry &rhs) {
        return lhs.priority < rhs.priority;
    });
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

void HostProvider::onHostFailed(const QUrl &url)
{
    disableHost(url);
    Q_EMIT hostFailed(url);
}

bool HostProvider::isHostAlive(const HostEntry &entry) const
{
    return !entry.disabledUntil || *entry.disabledUntil < m_clock();
}

void HostProvider::disableHost(const QUrl &url)
{
    for (HostEntry &entry : m_hosts) {
        if (entry.url == url)
            entry.disabledUntil = m_clock() + m_pause;
    }
}

} // namespace Rest::Private
