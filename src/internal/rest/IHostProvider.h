#pragma once

#include <QObject>
#include <QUrl>
#include <QVector>

#include <chrono>
#include <memory>

namespace Rest {

constexpr std::chrono::milliseconds DEFAULT_HOST_PAUSE{30000};

// The hosts of the active mirror in priority order, and which of them failed recently. A failed
// host is out of service for everybody for a fixed pause.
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

public Q_SLOTS:
    virtual void onHostFailed(const QUrl &url) = 0;

Q_SIGNALS:
    void hostFailed(QUrl url);
};

} // namespace Rest
