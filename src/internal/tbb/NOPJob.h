#pragma once

#include "JobInterface.h"

namespace Tbb {

// The scheduler's answer "nothing for you now, ask again". Only its address matters: it is never
// queued or run.
class NOPJob : public JobInterface
{
public:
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
    void run(JobPtr self, Thread *thread) override;
};

} // namespace Tbb
