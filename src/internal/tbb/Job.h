#pragma once

#include "JobInterface.h"

#include <atomic>

namespace Tbb {

// The base of every job: status, executor and queue policies. Subclasses implement `run`.
class Job : public JobInterface
{
public:
    Job();
    ~Job() override;
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    void execute(const JobPtr &self, Thread *thread) override;
    void setExecutor(Executor *executor) override;
    Executor *getExecutor() override;
    void aboutToBeQueued(QueueAPI *queue) override;
    void aboutToBeDequeued(QueueAPI *queue) override;
    void begin(JobPtr self, Thread *thread) override;
    void end(JobPtr self, Thread *thread) override;
    void addQueuePolicy(QueuePolicy *policy) override;
    void removeQueuePolicy(QueuePolicy *policy) override;
    QVector<QueuePolicy *> queuePolicies() const override;
    int priority() const override;
    JobStatus getStatus() const override;
    void setStatus(JobStatus status) override;
    bool isFinished() const override;
    bool isSuccess() const override;
    std::mutex *mutex() const override;

protected:
    // Called with the job's mutex held.
    virtual void about_to_be_queued_locked(QueueAPI *queue);
    virtual void about_to_be_dequeued_locked(QueueAPI *queue);

private:
    mutable std::mutex m_mutex;
    // Written by the scheduler and by the job's worker thread, read from anywhere.
    std::atomic<JobStatus> m_status{New};
    std::atomic<Executor *> m_executor;
    // Not owned; guarded by m_mutex.
    QVector<QueuePolicy *> m_queuePolicies;
};

} // namespace Tbb
