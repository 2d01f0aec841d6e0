#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QUrl>
#include <QVector>

#include <chrono>
#include <memory>

namespace Rest {

constexpr std::chrono::milliseconds DEFAULT_HOST_PAUSE{30000};

// The hosts of the active mirror in priority order, and which of them failed recently. A failed
// host is out of service for everybody for a fixed pause, or until it answers a request.
class IHostProvider : public QObject
{
    Q_OBJECT

public:
    static std::unique_ptr<IHostProvider> create(std::chrono::milliseconds pause = DEFAULT_HOST_PAUSE);

    using QObject::QObject;

    // Only hosts that may be given the user's credentials are taken: https hosts, and http hosts
    // on the loopback interface. Re-adding a known host brings it back into service at once.
    virtual void addHost(QUrl url, int priority) = 0;
    virtual void clearHosts() = 0;
    virtual QVector<QUrl> getAliveHosts() = 0;
    // Every known host, in service or not, in priority order: what a check of whether the service
    // is back asks.
    virtual QVector<QUrl> getHosts() = 0;
    // When a host is in service again: a deadline already passed while one is, one that never
    // passes while no host is known.
    virtual QDeadlineTimer backInService() = 0;

public Q_SLOTS:
    virtual void onHostFailed(const QUrl &url) = 0;
    // A host that gave a final reply is back in service at once, at its priority. An unknown host
    // changes nothing.
    virtual void onHostAnswered(const QUrl &url) = 0;

Q_SIGNALS:
    void hostFailed(QUrl url);
    // A host came into service: it was added, or, while out of service, it answered or was added
    // again.
    void hostInService(QUrl url);
};

} // namespace Rest
