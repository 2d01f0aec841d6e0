#pragma once

#include <network/Response.h>
#include <network/ThreadedNetworkService.h>
#include <network/Utils.h>

#include <QThread>

#include <atomic>

namespace Net::Private {

// The thread of one request: it makes the manager and a NetworkService over it, sends the request,
// announces the answer and ends. Everything Qt does with the answer happens here. Deletes itself
// on the thread that started it once it has ended.
class RequestThread : public QThread
{
    Q_OBJECT

public:
    using Limits = TransferLimits;

    RequestThread(ManagerFactory makeManager, const Limits &limits, Request request,
                  QNetworkAccessManager::Operation operation);

    // From any thread: the request is aborted as soon as its thread gets to it, and no answer is
    // announced after that.
    void cancel();

Q_SIGNALS:
    // Emitted on this thread; receivers elsewhere take it queued.
    void answered(Net::Response response);

protected:
    void run() override;

private:
    const ManagerFactory m_makeManager;
    const Limits m_limits;
    const Request m_request;
    const QNetworkAccessManager::Operation m_operation;
    std::atomic<bool> m_cancelled{false};
};

} // namespace Net::Private
