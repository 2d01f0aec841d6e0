#pragma once

#include "INetworkService.h"
#include "Utils.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <functional>
#include <memory>

namespace Net {

// Makes the network access manager of one request, on the request's own thread.
using ManagerFactory = std::function<std::unique_ptr<QNetworkAccessManager>()>;

// Sends each request on a thread of its own, through a manager made there, under the bounds of a
// NetworkService (size limit, time limit across all hops, redirects within the origin). Qt handles
// the answer on the manager's thread, and some of that work grows with the square of what the host
// sends (its header lines): none of it can hold the caller's thread. The time limit is kept on the
// caller's thread as well, so a request ends within it even while its thread is still held inside
// Qt; such a thread is left to finish and then goes by itself. The caller's thread needs an event
// loop; the signals and the futures' values arrive there.
class ThreadedNetworkService : public INetworkService
{
    Q_OBJECT

public:
    // Without a factory each request gets a plain manager.
    explicit ThreadedNetworkService(ManagerFactory makeManager = {},
                                    std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT,
                                    qint64 maxBodySize = DEFAULT_MAX_BODY_SIZE,
                                    std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT,
                                    QObject *parent = nullptr);
    // Cancels the requests under way.
    ~ThreadedNetworkService() override;

    ResponseFuture get(Request request) override;
    ResponseFuture post(Request request) override;

private:
    ResponseFuture start(Request request, QNetworkAccessManager::Operation operation);
    void deliver(const Base::Promise<Response> &promise, const Response &response);

    const ManagerFactory m_makeManager;
    const std::chrono::milliseconds m_transferTimeout;
    const qint64 m_maxBodySize;
    const std::chrono::milliseconds m_requestTimeout;
};

} // namespace Net
