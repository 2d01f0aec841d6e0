#pragma once

#include "INetworkService.h"
#include "Utils.h"

#include <chrono>
#include <memory>

namespace Net {

class CurlLoop;

// Sends each request on the process's one network thread, through a client that can end a transfer
// at any byte, under its bounds (size limit, time limit across all hops, at most MAX_REDIRECTS
// redirects and only within the origin): no host holds the caller's thread, nor a thread or a
// connection past its request's end, and requests to one host use its connections again. A request
// released by its caller ends at once. One refused by the network thread's bound on the requests to
// one host ends with NOT_SENT_ERROR, which is no failure of the host. The caller's thread needs an
// event loop; the signals and the futures' values arrive there.
class ThreadedNetworkService : public INetworkService
{
    Q_OBJECT

public:
    explicit ThreadedNetworkService(std::chrono::milliseconds transferTimeout = DEFAULT_TRANSFER_TIMEOUT,
                                    qint64 maxBodySize = DEFAULT_MAX_BODY_SIZE,
                                    std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT,
                                    QObject *parent = nullptr, Traffic traffic = Traffic::Service);
    // Cancels the requests under way.
    ~ThreadedNetworkService() override;

    ResponseFuture get(Request request) override;
    ResponseFuture post(Request request) override;

private:
    ResponseFuture start(Request request, QNetworkAccessManager::Operation operation);

    const Private::TransferLimits m_limits;
    // Held for the service's life, so that the connections it keeps serve the requests to come.
    const std::shared_ptr<CurlLoop> m_loop;
};

} // namespace Net
