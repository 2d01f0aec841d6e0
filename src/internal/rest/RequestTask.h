#pragma once

#include "Types.h"

#include <base/Future.h>
#include <network/Response.h>

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace Rest {

using ReplyFuture = std::shared_ptr<Base::Future<tl::expected<Net::Response, Error>>>;

// One REST request that the executor tries on one host after the other. It emits `retry` when a
// host's reply calls for the next host, `passOn` when the host could not be reached for a reason
// not its own (the proxy on the way), `answered` when a host gave a final reply, just before the
// caller gets it, and `done` when the caller has its reply; the executor may delete it inside
// `retry`, `passOn` or `done`, so nothing of the task is touched after them.
class IRequestTask : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void execute(QUrl host) = 0;
    virtual void cancel() = 0;
    virtual void retryFailed() = 0;

Q_SIGNALS:
    void retry();
    void passOn();
    void answered();
    void done();
};

class RequestTask : public IRequestTask
{
    Q_OBJECT

public:
    using Send = std::function<std::shared_ptr<Base::Future<Net::Response>>(const QUrl &host)>;

    static std::unique_ptr<RequestTask> create(Send send);

    explicit RequestTask(Send send);

    // The caller's future; made once per task, before the task runs. A second call is a fault of
    // the caller, reported, and answered with the same future while the caller still holds it.
    ReplyFuture getFuture();

    void execute(QUrl host) override;
    // Drops the reply of the host being tried, which aborts its transfer.
    void cancel() override;
    // Ends the caller's future with NetworkError: no host is left.
    void retryFailed() override;

    // Every transport failure and every HTTP error status but 404 sends the request on; a request
    // that was not sent (too many to its host under way) goes back to the caller as it is.
    static bool shouldRetry(const Net::Response &response);

private Q_SLOTS:
    void onResponse();

private:
    void processResponse();

    Base::Promise<tl::expected<Net::Response, Error>> m_promise;
    bool m_futureTaken = false;
    // Not kept alive here: a caller that drops it lets the reply go unread.
    std::weak_ptr<Base::Future<tl::expected<Net::Response, Error>>> m_future;
    std::shared_ptr<Base::Future<Net::Response>> m_current;
    Send m_send;
};

} // namespace Rest
