#include "CacheWarmer.h"

#include <algorithm>

namespace Net {

CacheWarmer::CacheWarmer(ManagerFactory makeManager, qint64 maxBodySize,
                         std::chrono::milliseconds requestTimeout)
    : m_network(std::move(makeManager), DEFAULT_TRANSFER_TIMEOUT, maxBodySize, requestTimeout)
{}

// The futures go before the service that completes them.
CacheWarmer::~CacheWarmer() = default;

void CacheWarmer::warm(const QUrl &url)
{
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return;
    m_waiting.push_back(url);
    startWaiting();
}

void CacheWarmer::startWaiting()
{
    while (static_cast<int>(m_pending.size()) < MAX_REQUESTS_AT_ONCE && !m_waiting.empty()) {
        ResponseFuture future = m_network.get(Request(m_waiting.front()));
        m_waiting.pop_front();
        if (!future)
            continue;
        const Base::Future<Response> *raw = future.get();
        m_pending.push_back(std::move(future));
        // Released on a later turn: the future is announcing its value when this runs.
        connect(raw, &Base::Private::FutureSignalImpl::ready, this, [this, raw] {
            QMetaObject::invokeMethod(this, [this, raw] {
                m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                               [raw](const ResponseFuture &held) { return held.get() == raw; }),
                                m_pending.end());
                startWaiting();
            }, Qt::QueuedConnection);
        });
    }
}

} // namespace Net
