#pragma once

#include <rest/IHostProvider.h>

#include <tl/optional.hpp>

#include <chrono>
#include <functional>
#include <vector>

namespace Rest::Private {

class HostProvider : public IHostProvider
{
    Q_OBJECT

public:
    // Monotonic, so that a wall clock set back cannot keep a host out of service.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit HostProvider(std::chrono::milliseconds pause = DEFAULT_HOST_PAUSE,
                          Clock clock = &std::chrono::steady_clock::now);

    void addHost(QUrl url, int priority) override;
    void clearHosts() override;
    QVector<QUrl> getAliveHosts() override;
    QVector<QUrl> getHosts() override;
    QDeadlineTimer backInService() override;
    void onHostFailed(const QUrl &url) override;
    void onHostAnswered(const QUrl &url) override;

private:
    struct HostEntry
    {
        QUrl url;
        int priority = 0;
        // Out of service until this instant; nothing while it has not failed since it was added
        // or last answered.
        tl::optional<std::chrono::steady_clock::time_point> disabledUntil;
    };

    bool isHostAlive(const HostEntry &entry) const;
    void disableHost(const QUrl &url);
    // Null for a host that is not known.
    HostEntry *findHost(const QUrl &url);

    std::vector<HostEntry> m_hosts;
    const std::chrono::milliseconds m_pause;
    const Clock m_clock;
};

// Whether the user's credentials may be sent to this host.
bool isTrustedHost(const QUrl &url);

} // namespace Rest::Private
