#pragma once

// The program's job queue, in the test's process, held by the test.
#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>

#include <QSemaphore>

#include <memory>
#include <utility>

namespace Fakes {

// The job queue down to one thread, which a job holds until release: what the program queues
// meanwhile waits. Holding once the job started, which may take up to `startWaitMs`.
class HeldQueue
{
public:
    explicit HeldQueue(int startWaitMs)
        : m_threads(Tbb::Queue::instance()->getMaximumNumberOfThreads())
    {
        Tbb::Queue::instance()->setMaximumNumberOfThreads(1);
        const auto hold = [this] {
            m_started.release();
            m_release.acquire();
        };
        Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<decltype(hold)>>(
            hold, std::make_shared<Tbb::ContinuationFuture<void>>()));
        m_holding = m_started.tryAcquire(1, startWaitMs);
    }
    HeldQueue(const HeldQueue &) = delete;
    HeldQueue &operator=(const HeldQueue &) = delete;
    ~HeldQueue()
    {
        release();
        Tbb::Queue::instance()->setMaximumNumberOfThreads(m_threads);
    }

    bool isHolding() const { return m_holding; }
    void release()
    {
        if (std::exchange(m_holding, false))
            m_release.release();
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_release;
    bool m_holding = false;
};

} // namespace Fakes
