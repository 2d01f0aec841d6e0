#pragma once

#include "NetworkService.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <vector>

namespace Net {

// Fetches answers for what the fetch leaves behind in the manager's cache, not for their content:
// each through a network service over that manager, so under its bounds (redirects followed within
// the origin only, a size limit, one time limit across all hops). Each request is held until it
// ends; dropping the warmer cancels those under way. GUI thread only.
class CacheWarmer : public QObject
{
public:
    CacheWarmer(QNetworkAccessManager &manager, qint64 maxBodySize,
                std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT);
    ~CacheWarmer() override;

    // Only "http" and "https" URLs (written in lower case) are fetched; any other is ignored.
    void warm(const QUrl &url);
    // Requests not ended yet.
    int pending() const { return static_cast<int>(m_pending.size()); }

private:
    NetworkService m_network;
    std::vector<ResponseFuture> m_pending;
};

} // namespace Net
