/*
 * Runs a worker's loop: take a job from the scheduler, publish it as current, run it, and repeat
 * until the scheduler answers empty.
 */
#include "Thread.h"

#include "SchedulerInterface.h"

#include <atomic>

namespace Tbb {

namespace {

unsigned nextThreadId()
{
    static std::atomic<unsigned> counter{1};
    // Post-increment of an atomic: the first id is 1, and ids stay distinct even when threads are
    // built concurrently.
    return counter++;
}

} // namespace

Thread::Thread(SchedulerInterface *scheduler)
    : m_scheduler(scheduler)
    , m_id(nextThreadId())
{}

unsigned Thread::id() const
{
    return m_id;
}

JobPtr Thread::currentJob() const
{
    std::lock_guard lock(m_mutex);
    return m_currentJob;
}

void Thread::run()
{
    bool wasBusy = false;
    for (;;) {
        JobPtr job = m_scheduler->applyForWork(this, wasBusy);
        if (!job)
            return;
        {
            std::lock_guard lock(m_mutex);
            m_currentJob = job;
        }
        job->execute(job, this);
        JobPtr finished;
        {
            std::lock_guard lock(m_mutex);
            // Clears the current job under the mutex; this thread's references drop after the
            // mutex is released.
            finished.swap(m_currentJob);
        }
        wasBusy = true;
    }
}

} // namespace Tbb
