#pragma once

#include "State.h"

namespace Tbb {

class Scheduler;

// A state that carries the queue operations out on its scheduler, whose lock the caller holds.
class SchedulerImplState : public State
{
public:
    explicit SchedulerImplState(Scheduler *scheduler);

    Scheduler *scheduler() const;

    State *getState() const override;
    void shutdown() override;
    void setMaximumNumberOfThreads(int maximum) override;
    int getMaximumNumberOfThreads() const override;
    int currentNumberOfThreads() const override;
    void enqueue(const QVector<JobPtr> &jobs) override;
    void dequeue() override;
    bool dequeue(const JobPtr &job) override;
    void finish() override;
    bool isEmpty() const override;
    bool isIdle() const override;
    int queueLength() const override;
    void reschedule() override;
    void waitForAvailableJob(Thread *thread) override;

private:
    Scheduler *m_scheduler;
};

// While the scheduler is being built: no thread may take work yet.
class ConstructionState : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    StateID ID() const override;
    JobPtr applyForWork(Thread *thread, bool wasBusy) override;
};

class WorkingState : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    StateID ID() const override;
    JobPtr applyForWork(Thread *thread, bool wasBusy) override;
};

// Jobs may still come and go, but no thread takes them: every asking thread ends.
class ShuttingDownState : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    StateID ID() const override;
    void shutdown() override;
    JobPtr applyForWork(Thread *thread, bool wasBusy) override;
    void waitForAvailableJob(Thread *thread) override;
};

// After the shutdown: every operation is accepted and does nothing; the scheduler is not touched.
class DestructedState : public SchedulerImplState
{
public:
    using SchedulerImplState::SchedulerImplState;
    StateID ID() const override;
    void shutdown() override;
    void setMaximumNumberOfThreads(int maximum) override;
    int getMaximumNumberOfThreads() const override;
    int currentNumberOfThreads() const override;
    void enqueue(const QVector<JobPtr> &jobs) override;
    void dequeue() override;
    bool dequeue(const JobPtr &job) override;
    void finish() override;
    bool isEmpty() const override;
    bool isIdle() const override;
    int queueLength() const override;
    void reschedule() override;
    JobPtr applyForWork(Thread *thread, bool wasBusy) override;
    void waitForAvailableJob(Thread *thread) override;
};

} // namespace Tbb
