#pragma once

#include "FutureJob.h"
#include "Queue.h"

#include <base/FunctionTraits.h>
#include <base/Future.h>
#include <base/SoftAssert.h>

namespace Tbb {

// A future of a job-backed chain. Each computing step runs as a job of the process-wide queue on
// a worker thread; the hand-over between steps happens in the thread of a context object, and a
// chain whose context is destroyed stops there. Create one with std::make_shared; start a chain
// with a CallableJob that fills it.
template <class T>
class ContinuationFuture : public Base::Future<T>
{
public:
    // `f` takes this future's value and returns a plain value, computed on a worker thread.
    template <class F>
    auto continuationThenImpl(QObject *context, F &&f) const
        -> std::shared_ptr<ContinuationFuture<typename Base::FunctionTraits<F>::ReturnType>>
    {
        using R = typename Base::FunctionTraits<F>::ReturnType;
        auto output = std::make_shared<ContinuationFuture<R>>();
        JobPtr job = std::make_shared<FutureJob<std::decay_t<F>, T>>(std::forward<F>(f), self(), output);
        // Runs at once when the value is there; the job is let go once queued, so a connection
        // that outlives the hand-over keeps nothing alive.
        this->thenFuncImpl(context, [job](const auto &...) mutable {
            const JobPtr step = std::move(job);
            Queue::instance()->enqueue(step);
        });
        return output;
    }

    // `f` takes this future's value and starts an operation that returns a future of its own; it
    // runs in the context's thread, and so does the hand-over of the operation's result.
    template <class F>
    auto continuationThen(QObject *context, F &&f) const -> std::shared_ptr<
        Base::Future<typename Base::FunctionTraits<F>::ReturnType::element_type::ValueType>>
    {
        using U = typename Base::FunctionTraits<F>::ReturnType::element_type::ValueType;
        auto output = std::make_shared<Base::Future<U>>();
        this->thenFuncImpl(context, [context, step = std::forward<F>(f),
                                     promise = Base::Promise<U>(output)](const auto &...value) mutable {
            const auto inner = step(value...);
            BASE_ASSERT(inner, return);
            inner->thenFuncImpl(context, [promise](const auto &...result) { promise.setValue(result...); });
        });
        return output;
    }

private:
    std::shared_ptr<Base::Future<T>> self() const
    {
        return std::const_pointer_cast<Base::Future<T>>(this->shared_from_this());
    }
};

} // namespace Tbb
