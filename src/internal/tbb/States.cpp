/*
 * Carries out each phase of the scheduler. The states built on SchedulerImplState forward queue
 * operations to the scheduler's _locked methods and differ mainly in how they answer a request for
 * work. ConstructionState parks the asking thread until a reschedule, then asks the scheduler
 * again, which reaches whatever state is current by then. WorkingState hands out a job.
 * ShuttingDownState and DestructedState return an empty pointer, which ends the worker's run loop.
 */
#include "States.h"

#include "Scheduler.h"

namespace Tbb {

SchedulerImplState::SchedulerImplState(Scheduler *scheduler)
    : m_scheduler(scheduler)
{}

Scheduler *SchedulerImplState::scheduler() const
{
    return m_scheduler;
}

State *SchedulerImplState::getState() const
{
    // The state object itself is what gets reported as the state; const_cast only undoes the const
    // of this method.
    return const_cast<SchedulerImplState *>(this);
}

void SchedulerImplState::shutdown()
{
    m_scheduler->shutdown_locked();
}

void SchedulerImplState::setMaximumNumberOfThreads(int maximum)
{
    m_scheduler->setMaximumNumberOfThreads_locked(maximum);
}

int SchedulerImplState::getMaximumNumberOfThreads() const
{
    return m_scheduler->getMaximumNumberOfThreads_locked();
}

int SchedulerImplState::currentNumberOfThreads() const
{
    return m_scheduler->currentNumberOfThreads_locked();
}

void SchedulerImplState::enqueue(const QVector<JobPtr> &jobs)
{
    m_scheduler->enqueue_locked(jobs);
}

void SchedulerImplState::dequeue()
{
    m_scheduler->dequeue_locked();
}

bool SchedulerImplState::dequeue(const JobPtr &job)
{
    return m_scheduler->dequeue_locked(job);
}

void SchedulerImplState::finish()
{
    m_scheduler->finish_locked();
}

bool SchedulerImplState::isEmpty() const
{
    return m_scheduler->isEmpty_locked();
}

bool SchedulerImplState::isIdle() const
{
    return m_scheduler->isIdle_locked();
}

int SchedulerImplState::queueLength() const
{
    return m_scheduler->queueLength_locked();
}

// The scheduler's own reschedule does the waking.
void SchedulerImplState::reschedule() {}

void SchedulerImplState::waitForAvailableJob(Thread *thread)
{
    m_scheduler->blockThread(thread);
}

StateID ConstructionState::ID() const
{
    return StateID::Construction;
}

JobPtr ConstructionState::applyForWork(Thread *thread, bool wasBusy)
{
    // Waits only while this is still the scheduler's state; if the scheduler switched meanwhile,
    // the thread asks again at once. The renewed request repeats the wait for as long as
    // construction lasts.
    if (scheduler()->getState() == this)
        waitForAvailableJob(thread);
    return scheduler()->applyForWork(thread, wasBusy);
}

StateID WorkingState::ID() const
{
    return StateID::Working;
}

JobPtr WorkingState::applyForWork(Thread *thread, bool wasBusy)
{
    return scheduler()->takeAvailableJob(thread, wasBusy);
}

StateID ShuttingDownState::ID() const
{
    return StateID::ShuttingDown;
}

// A second shutdown does nothing.
void ShuttingDownState::shutdown() {}

JobPtr ShuttingDownState::applyForWork(Thread *, bool)
{
    // An empty job makes Thread::run return, so every worker that asks during shutdown ends.
    return {};
}

void ShuttingDownState::waitForAvailableJob(Thread *) {}

StateID DestructedState::ID() const
{
    return StateID::Destructed;
}

void DestructedState::shutdown() {}
void DestructedState::setMaximumNumberOfThreads(int) {}
int DestructedState::getMaximumNumberOfThreads() const
{
    return 0;
}
int DestructedState::currentNumberOfThreads() const
{
    return 0;
}
void DestructedState::enqueue(const QVector<JobPtr> &) {}
void DestructedState::dequeue() {}
bool DestructedState::dequeue(const JobPtr &)
{
    return false;
}
void DestructedState::finish() {}
bool DestructedState::isEmpty() const
{
    // Reports an empty, idle queue with no threads, whatever the scheduler held.
    return true;
}
bool DestructedState::isIdle() const
{
    return true;
}
int DestructedState::queueLength() const
{
    return 0;
}
void DestructedState::reschedule() {}
JobPtr DestructedState::applyForWork(Thread *, bool)
{
    return {};
}
void DestructedState::waitForAvailableJob(Thread *) {}

} // namespace Tbb
