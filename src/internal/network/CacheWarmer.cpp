/*
 * Fetches URLs only so that their answers are kept in a cache. warm queues a URL in m_waiting, and
 * startWaiting moves queued URLs into m_pending futures while fewer than MAX_REQUESTS_AT_ONCE are
 * under way. When a future is ready, its answer is kept, and a queued call removes the future and
 * starts the next URL.
 */
#include "CacheWarmer.h"

#include "AnswerCache.h"

#include <algorithm>

namespace Net {

CacheWarmer::CacheWarmer(QAbstractNetworkCache *cache, qint64 maxBodySize,
                         std::chrono::milliseconds requestTimeout)
    : m_cache(cache)
    , m_network(DEFAULT_TRANSFER_TIMEOUT, maxBodySize, requestTimeout, nullptr, Traffic::Background)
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
    // With six URLs warmed at once, four start here and two stay queued until a slot frees.
    while (static_cast<int>(m_pending.size()) < MAX_REQUESTS_AT_ONCE && !m_waiting.empty()) {
        const QUrl url = m_waiting.front();
        ResponseFuture future = m_network.get(Request(url));
        m_waiting.pop_front();
        // A URL whose request could not be made is dropped, never retried.
        if (!future)
            continue;
        const Base::Future<Response> *raw = future.get();
        m_pending.push_back(std::move(future));
        // Released on a later turn: the future is announcing its value when this runs.
        connect(raw, &Base::Private::FutureSignalImpl::ready, this, [this, raw, url] {
            if (m_cache)
                keepAnswer(*m_cache, url, raw->value());
            QMetaObject::invokeMethod(this, [this, raw] {
                m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                               [raw](const ResponseFuture &held) { return held.get() == raw; }),
                                m_pending.end());
                // Refills the slot just freed from the waiting URLs.
                startWaiting();
            }, Qt::QueuedConnection);
        });
    }
}

} // namespace Net
