#pragma once

#include "QueueAPI.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>

namespace Tbb {

class NOPJob;

// Keeps the queued jobs in priority order and hands them to a small pool of worker threads,
// created on demand and retired when there are too many. Every queue operation is carried out by
// the current state.
//
// Lock order: the scheduler's lock first, then a job's own mutex. Jobs run without the lock, and
// signals are emitted without it, so listeners may call back into the scheduler.
class Scheduler : public QueueAPI
{
    Q_OBJECT
public:
    explicit Scheduler(QObject *parent = nullptr);
    // Shuts down first unless that has been done.
    ~Scheduler() override;

    // Twice the hardware threads, from 4 to 8.
    static int maximumThreadsFor(unsigned hardwareThreads);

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

    JobPtr applyForWork(Thread *thread, bool wasBusy) override;
    void waitForAvailableJob(Thread *thread) override;

    // Takes the lock itself, step by step.
    void shutdown_locked() override;
    void setMaximumNumberOfThreads_locked(int maximum) override;
    int getMaximumNumberOfThreads_locked() const override;
    int currentNumberOfThreads_locked() const override;
    void dequeue_locked() override;
    bool dequeue_locked(const JobPtr &job) override;
    void finish_locked() override;
    bool isEmpty_locked() const override;
    bool isIdle_locked() const override;
    int queueLength_locked() const override;
    void enqueue_locked(const QVector<JobPtr> &jobs);

    // Waits for the next reschedule().
    void blockThread(Thread *thread);
    // The working state's hand-out of a job to an asking worker thread.
    JobPtr takeAvailableJob(Thread *thread, bool wasBusy);
    void setState(StateID id);

private:
    // Switches and returns the new state, or nullptr when it already was the current one; the
    // caller emits stateChanged once the lock is released.
    State *setState_locked(StateID id);
    State *state(StateID id) const;
    void startThreadsFor_locked(int arrivedJobs);
    JobPtr takeStartableJob_locked();
    // Takes the lock itself, and releases it before joining.
    void joinRetiredThreads();

    // Plain standard primitives, so that thread checkers see every hand-over between threads.
    mutable std::mutex m_lock;
    std::condition_variable_any m_jobAvailable;
    std::condition_variable_any m_jobFinished;
    std::atomic<State *> m_state{nullptr};
    QVector<std::shared_ptr<State>> m_states;
    QVector<Thread *> m_workers;
    QVector<Thread *> m_retired;
    int m_activeThreads = 0;
    int m_maximumNumberOfThreads;
    // Highest priority first, in order of arrival within one priority.
    std::list<JobPtr> m_jobs;
    // Jobs dropped by dequeue(), released only once the lock is.
    std::list<JobPtr> m_dropped;
    std::shared_ptr<NOPJob> m_nopJob;
};

} // namespace Tbb
