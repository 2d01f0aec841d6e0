#pragma once

#include <package/Error.h>
#include <rest/IRestService.h>

#include <base/Future.h>

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace Pk {

// What a catalogue request hands out.
template <class T>
using FetchFuture = std::shared_ptr<Base::Future<Result<T>>>;

namespace Private {

// What every catalogue provider shares: the client it asks and the requests still waiting for
// their reply. The session start waits on these futures, so a provider that goes away resolves
// every request it still holds with FetchFailed rather than leaving its caller waiting forever.
// A provider with members of its own fails them from its own destructor, while a caller's
// continuation that calls back into it still finds those members in place.
class ProviderBase : public QObject
{
    Q_OBJECT

protected:
    ProviderBase(Rest::IRestService &rest, QObject *parent);
    ~ProviderBase() override;

    Rest::IRestService &rest() const { return *m_rest; }
    // Requests already sent keep the client they were sent with.
    void setRest(Rest::IRestService &rest) { m_rest = &rest; }

    // Resolves every request waiting now with FetchFailed; the destructor fails those that the
    // callers' continuations start meanwhile.
    void failWaiting();

    // Hands `reply` to `handler(promise, result)` on this provider's thread, at once when the reply
    // is already there, never after the provider is gone; returns the promise's future.
    template <class V, class R, class Handler>
    FetchFuture<V> request(const Rest::ResultFuture<R> &reply, Handler handler);

private:
    Rest::IRestService *m_rest;
    quint64 m_nextTicket = 0;
    // How to fail each request still waiting, by ticket.
    std::map<quint64, std::function<void()>> m_waiting;
};

template <class V, class R, class Handler>
FetchFuture<V> ProviderBase::request(const Rest::ResultFuture<R> &reply, Handler handler)
{
    auto [future, promise] = Base::makeFuture<Result<V>>();
    const quint64 ticket = m_nextTicket++;
    m_waiting.emplace(ticket, [promise = promise] { promise.setValue(tl::make_unexpected(Error::FetchFailed)); });
    reply->thenFuncImpl(this, [this, ticket, promise = promise,
                               handler = std::move(handler)](const Rest::Result<R> &result) mutable {
        m_waiting.erase(ticket);
        handler(promise, result);
    });
    return future;
}

} // namespace Private
} // namespace Pk
