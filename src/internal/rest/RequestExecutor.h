#pragma once

#include "IHostProvider.h"
#include "RequestTask.h"

#include <QObject>
#include <QUrl>
#include <QVector>

#include <memory>
#include <vector>

namespace Rest {

// Runs REST requests on the hosts that are alive when they start, in priority order. A host whose
// reply is retryable is reported to the host provider, which takes it out of service for
// everybody; every request still running on it then moves on at once. A request that could not
// reach its host for a reason not the host's (the proxy on the way) moves on alone. A host that
// gives a final reply is reported too, so that a probe brings it back into service. GUI thread only.
class RequestExecutor : public QObject
{
    Q_OBJECT

public:
    explicit RequestExecutor(IHostProvider &provider);
    ~RequestExecutor() override;

    void execute(std::unique_ptr<IRequestTask> task);
    // As `execute`, on every host, in service or not: finds out whether hosts out of service are
    // back, which no other request would ask until their pause is over. A host that fails it while
    // out of service keeps the pause it had: probes come as often as a pause lasts, and renewing it
    // each time would keep the host out of every other request for good.
    void probe(std::unique_ptr<IRequestTask> task);
    // Drops every pending request: their callers' futures never receive a value.
    void abortAll();

private Q_SLOTS:
    void removeHost(const QUrl &url);

private:
    struct ExecuteState
    {
        std::unique_ptr<IRequestTask> task;
        QVector<QUrl> hosts;
        QVector<bool> alive;
        int current = -1;
        // Tells this request apart from later ones in the same slot.
        quint64 serial = 0;
        bool probe = false;
    };

    int initTask(std::unique_ptr<IRequestTask> task, QVector<QUrl> hosts, bool probe);
    void onRetry(int slot);
    void doExecute(int slot);
    void selectNextHost(int slot);
    void fail(int slot);
    void finish(int slot);
    void removeHost(const QUrl &url, int slot);
    void shrink();

    // Whether `slot` still runs the request `serial`: a caller's continuation may have aborted
    // everything, or even started new requests, in the meantime.
    bool holds(int slot, quint64 serial) const;
    ExecuteState &getData(int slot);
    const ExecuteState &getData(int slot) const;
    QUrl getHost(int slot) const;
    bool hasHosts(int slot) const;
    bool isReady(int slot) const;

    IHostProvider &m_provider;
    std::vector<ExecuteState> m_states;
    quint64 m_lastSerial = 0;
};

} // namespace Rest
