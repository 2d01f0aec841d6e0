#pragma once

#include "ThreadedNetworkService.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <deque>
#include <vector>

class QAbstractNetworkCache;

namespace Net {

// Fetches answers for the cache they leave behind, not for their content: each through a
// ThreadedNetworkService, so under its bounds (redirects followed within the origin only, a size
// limit, one time limit across all hops). At most MAX_REQUESTS_AT_ONCE are under way, the others
// wait their turn, so that what the answers hold stays within that many size limits however many
// pictures there are. Each request is held until it ends; dropping the warmer cancels those under
// way. No host can hold the thread that warms (the GUI thread).
class CacheWarmer : public QObject
{
public:
    static constexpr int MAX_REQUESTS_AT_ONCE = 4;

    // Answers go into `cache`, which the warmer neither owns nor deletes; without one they go
    // nowhere.
    CacheWarmer(QAbstractNetworkCache *cache, qint64 maxBodySize,
                std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT);
    ~CacheWarmer() override;

    // Only "http" and "https" URLs (written in lower case) are fetched; any other is ignored.
    void warm(const QUrl &url);
    // Requests not ended yet, under way or waiting.
    int pending() const { return static_cast<int>(m_pending.size() + m_waiting.size()); }

private:
    void startWaiting();

    QAbstractNetworkCache *const m_cache;
    ThreadedNetworkService m_network;
    std::vector<ResponseFuture> m_pending;
    std::deque<QUrl> m_waiting;
};

} // namespace Net
