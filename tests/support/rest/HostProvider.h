#pragma once

#include <rest/IHostProvider.h>

#include <QPair>
#include <QVector>

namespace Fakes {

// Records the hosts it is given; every host it holds is alive.
class HostProvider final : public Rest::IHostProvider
{
    Q_OBJECT

public:
    void addHost(QUrl url, int priority) override
    {
        added.append({url, priority});
        hosts.append({url, priority});
    }
    void clearHosts() override
    {
        ++clears;
        hosts.clear();
    }
    QVector<QUrl> getAliveHosts() override { return getHosts(); }
    QVector<QUrl> getHosts() override
    {
        QVector<QUrl> urls;
        for (const auto &host : hosts)
            urls.append(host.first);
        return urls;
    }
    QDeadlineTimer backInService() override
    {
        return hosts.isEmpty() ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(0);
    }
    void onHostFailed(const QUrl &) override {}
    void onHostAnswered(const QUrl &) override {}

    QVector<QPair<QUrl, int>> added; // every addHost call, in order
    QVector<QPair<QUrl, int>> hosts; // what it holds now
    int clears = 0;
};

} // namespace Fakes
