#pragma once

#include "FutureSignal.h"

#include <tl/expected.hpp>

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

namespace Base {

enum class FutureError {
    FutureGone = 2, // every shared pointer to the future was released
    AlreadySet = 3, // the future already holds a value
};

template <class T>
class Promise;

namespace Private {

// The value slot of a valued future. The value is not constructed while the slot is empty; only
// the non-trivial variant has to run its destructor.
template <class T, bool TriviallyDestructible = std::is_trivially_destructible_v<T>>
class Storage
{
protected:
    Storage() {}
    ~Storage()
    {
        if (m_hasValue)
            m_value.~T();
    }
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    union {
        T m_value;
    };
    bool m_hasValue = false;
};

template <class T>
class Storage<T, true>
{
protected:
    Storage() {}
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    union {
        T m_value;
    };
    bool m_hasValue = false;
};

// A slot object for the `ready()` connection: owns a reference to the future until it has run,
// so that a pending continuation keeps its future alive, and drops it afterwards.
template <class FuturePtr, class Call>
class Continuation
{
public:
    Continuation(FuturePtr future, Call call)
        : m_future(std::move(future))
        , m_call(std::move(call))
    {}

    void operator()()
    {
        if (!m_future)
            return;
        FuturePtr future = std::move(m_future);
        m_call(*future);
    }

private:
    FuturePtr m_future;
    Call m_call;
};

} // namespace Private

// A one-shot, thread-safe result. Always created with std::make_shared; the producer keeps a
// Promise, consumers keep shared pointers and attach continuations or wait.
template <class T>
class Future : public Private::FutureSignalImpl,
               public std::enable_shared_from_this<Future<T>>,
               public Private::Storage<T>
{
public:
    using ValueType = T;

    Future() = default;

    bool isReady() const
    {
        std::lock_guard lock(m_mutex);
        return this->m_hasValue;
    }

    T value() const
    {
        std::lock_guard lock(m_mutex);
        return this->m_value;
    }

    // Runs `f(const T&)` at once when the value is there (with the mutex held, so `f` must not
    // call into this future), otherwise in `context`'s thread when it arrives. Never runs when
    // `context` is destroyed first.
    template <class F>
    void thenFuncImpl(QObject *context, F &&f) const
    {
        auto *self = const_cast<Future *>(this);
        std::lock_guard lock(m_mutex);
        if (this->m_hasValue) {
            f(this->m_value);
            return;
        }
        auto call = [fn = std::forward<F>(f)](const Future &future) mutable { fn(future.m_value); };
        QObject::connect(self, &Private::FutureSignalImpl::ready, context,
                         Private::Continuation<std::shared_ptr<Future>, decltype(call)>(
                             self->shared_from_this(), std::move(call)));
    }

    template <class Obj>
    void thenMemberImpl(Obj *object, void (Obj::*method)(const T &)) const
    {
        thenFuncImpl(object, [object, method](const T &value) { (object->*method)(value); });
    }

private:
    friend class Promise<T>;

    tl::expected<void, FutureError> store(T &&value)
    {
        {
            std::lock_guard lock(m_mutex);
            if (this->m_hasValue)
                return tl::make_unexpected(FutureError::AlreadySet);
            new (&this->m_value) T(std::move(value));
            this->m_hasValue = true;
        }
        Q_EMIT ready();
        return {};
    }

    mutable std::mutex m_mutex;
};

template <>
class Future<void> : public Private::FutureSignalImpl, public std::enable_shared_from_this<Future<void>>
{
public:
    using ValueType = void;

    Future() = default;

    bool isReady() const
    {
        std::lock_guard lock(m_mutex);
        return m_ready;
    }

    template <class F>
    void thenFuncImpl(QObject *context, F &&f) const
    {
        auto *self = const_cast<Future *>(this);
        std::lock_guard lock(m_mutex);
        if (m_ready) {
            f();
            return;
        }
        auto call = [fn = std::forward<F>(f)](const Future &) mutable { fn(); };
        QObject::connect(self, &Private::FutureSignalImpl::ready, context,
                         Private::Continuation<std::shared_ptr<Future>, decltype(call)>(
                             self->shared_from_this(), std::move(call)));
    }

    template <class Obj>
    void thenMemberImpl(Obj *object, void (Obj::*method)()) const
    {
        thenFuncImpl(object, [object, method]() { (object->*method)(); });
    }

private:
    friend class Promise<void>;

    tl::expected<void, FutureError> store()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_ready)
                return tl::make_unexpected(FutureError::AlreadySet);
            m_ready = true;
        }
        Q_EMIT ready();
        return {};
    }

    mutable std::mutex m_mutex;
    bool m_ready = false;
};

// The producer's side: a copyable handle that never keeps its future alive.
template <class T>
class Promise
{
public:
    Promise() = default;
    explicit Promise(const std::shared_ptr<Future<T>> &future)
        : m_future(future)
    {}

    tl::expected<void, FutureError> setValue(T value) const
    {
        const std::shared_ptr<Future<T>> future = m_future.lock();
        if (!future)
            return tl::make_unexpected(FutureError::FutureGone);
        return future->store(std::move(value));
    }

private:
    std::weak_ptr<Future<T>> m_future;
};

template <>
class Promise<void>
{
public:
    Promise() = default;
    explicit Promise(const std::shared_ptr<Future<void>> &future)
        : m_future(future)
    {}

    tl::expected<void, FutureError> setValue() const
    {
        const std::shared_ptr<Future<void>> future = m_future.lock();
        if (!future)
            return tl::make_unexpected(FutureError::FutureGone);
        return future->store();
    }

private:
    std::weak_ptr<Future<void>> m_future;
};

// A new empty future and the promise that fills it.
template <class T>
std::pair<std::shared_ptr<Future<T>>, Promise<T>> makeFuture()
{
    auto future = std::make_shared<Future<T>>();
    return {future, Promise<T>(future)};
}

// A future that already holds `value`.
template <class T>
std::shared_ptr<Future<T>> makeReadyFuture(T value)
{
    auto future = std::make_shared<Future<T>>();
    Promise<T>(future).setValue(std::move(value));
    return future;
}

inline std::shared_ptr<Future<void>> makeReadyFuture()
{
    auto future = std::make_shared<Future<void>>();
    Promise<void>(future).setValue();
    return future;
}

namespace Private {

template <class T>
struct IsExpected : std::false_type
{};
template <class V, class E>
struct IsExpected<tl::expected<V, E>> : std::true_type
{};

// Runs a nested event loop in the calling thread until `future` is ready or `msec` (>= 0) ran out.
template <class T>
void waitForFuture(const std::shared_ptr<Future<T>> &future, int msec)
{
    if (future->isReady())
        return;
    QEventLoop loop;
    // Attaching checks readiness under the future's mutex: a value that arrives in between
    // quits the loop before it starts (the quit is posted or the call happens at once).
    bool readyNow = false;
    if constexpr (std::is_void_v<T>)
        future->thenFuncImpl(&loop, [&loop, &readyNow] { readyNow = true; loop.quit(); });
    else
        future->thenFuncImpl(&loop, [&loop, &readyNow](const T &) { readyNow = true; loop.quit(); });
    if (readyNow)
        return;
    if (msec >= 0)
        QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    loop.exec();
}

// The value once the wait is over. A loop that ended without it gives T{}, except that a
// tl::expected gives its default error: T{} would be a success that never happened.
template <class T>
T waitAndTake(const std::shared_ptr<Future<T>> &future, int msec)
{
    if constexpr (std::is_void_v<T>) {
        if (future)
            waitForFuture(future, msec);
    } else {
        waitForFuture(future, msec);
        if (future->isReady())
            return future->value();
        if constexpr (IsExpected<T>::value)
            return tl::make_unexpected(typename T::error_type{});
        else
            return T{};
    }
}

} // namespace Private

// Waits in a nested event loop, without a time limit, and returns the value. A loop ended from
// outside (the application or the thread quitting) has no value to copy: it returns T{}, or the
// default error of a tl::expected.
template <class T>
T waitResult(std::shared_ptr<Future<T>> future)
{
    return Private::waitAndTake(future, -1);
}

// Waits at most `msec` milliseconds (negative: no limit); on time-out returns T{}. A time-out of
// a tl::expected would read as success, so such futures may only be waited for without a limit.
template <class T>
T waitResult(std::shared_ptr<Future<T>> future, int msec)
{
    static_assert(!Private::IsExpected<T>::value,
                  "waitResult with a time limit on a tl::expected future would report a time-out "
                  "as success; call waitResult(future) instead");
    return Private::waitAndTake(future, msec);
}

} // namespace Base
