#pragma once

#include <base/Future.h>
#include <package/Error.h>

#include <QHash>
#include <QObject>

#include <memory>

namespace App {

// The catalogue fetches of a package page. A fetch's result reaches the page only while the
// session that asked lasts: a result that the end of the session brings (its provider fails the
// requests still waiting) only completes the future handed out. Futures still waiting when the
// page goes are completed with FetchFailed, so that no session start waits for ever.
class CatalogueFetches
{
public:
    using Outcome = tl::expected<void, Pk::Error>;
    using Result = std::shared_ptr<Base::Future<Outcome>>;

    CatalogueFetches() = default;
    ~CatalogueFetches();
    CatalogueFetches(const CatalogueFetches &) = delete;
    CatalogueFetches &operator=(const CatalogueFetches &) = delete;

    // From now on, results of earlier fetches no longer reach the page.
    void endSession() { ++m_session; }

    // Calls `take(result)` in `context`'s thread once the fetch ends, then completes the returned
    // future with success or the fetch's error.
    template <class T, class Take>
    Result relay(QObject *context, const std::shared_ptr<Base::Future<Pk::Result<T>>> &fetched,
                 Take take);
    // Calls `take(result)` in `context`'s thread once the fetch ends, if the session still lasts;
    // the caller hands out the fetch's own future.
    template <class T, class Take>
    void follow(QObject *context, const std::shared_ptr<Base::Future<Pk::Result<T>>> &fetched,
                Take take);

private:
    quint64 m_session = 0;
    quint64 m_nextTicket = 0;
    QHash<quint64, Base::Promise<Outcome>> m_waiting;
};

template <class T, class Take>
CatalogueFetches::Result CatalogueFetches::relay(
    QObject *context, const std::shared_ptr<Base::Future<Pk::Result<T>>> &fetched, Take take)
{
    auto [future, promise] = Base::makeFuture<Outcome>();
    const quint64 ticket = m_nextTicket++;
    m_waiting.insert(ticket, promise);
    fetched->thenFuncImpl(context, [this, take, ticket, session = m_session,
                                    promise = promise](const Pk::Result<T> &result) {
        if (session == m_session)
            take(result);
        m_waiting.remove(ticket);
        promise.setValue(result ? Outcome() : tl::make_unexpected(result.error()));
    });
    return future;
}

template <class T, class Take>
void CatalogueFetches::follow(QObject *context,
                              const std::shared_ptr<Base::Future<Pk::Result<T>>> &fetched, Take take)
{
    fetched->thenFuncImpl(context, [this, take, session = m_session](const Pk::Result<T> &result) {
        if (session == m_session)
            take(result);
    });
}

} // namespace App
