#pragma once

#include <QMetaType>
#include <QVector>

#include <memory>
#include <mutex>

namespace Tbb {

class Executor;
class JobInterface;
class QueueAPI;
class QueuePolicy;
class Thread;

// Jobs are always shared: the scheduler, the worker thread running the job and its owner each
// hold a reference.
using JobPtr = std::shared_ptr<JobInterface>;

// What the scheduler and the worker threads know of a job.
class JobInterface
{
public:
    enum JobStatus {
        New = 1,
        Queued = 2,
        Running = 3,
        Succeeded = 4,
        Failed = 5,
        Aborted = 6,
    };

    virtual ~JobInterface() = default;

    // Runs the job on `thread`, framed by its executor.
    virtual void execute(const JobPtr &self, Thread *thread) = 0;
    // nullptr selects the process-wide default executor.
    virtual void setExecutor(Executor *executor) = 0;
    virtual Executor *getExecutor() = 0;
    virtual void aboutToBeQueued(QueueAPI *queue) = 0;
    virtual void aboutToBeDequeued(QueueAPI *queue) = 0;
    virtual void begin(JobPtr self, Thread *thread) = 0;
    virtual void end(JobPtr self, Thread *thread) = 0;
    virtual void addQueuePolicy(QueuePolicy *policy) = 0;
    virtual void removeQueuePolicy(QueuePolicy *policy) = 0;
    virtual QVector<QueuePolicy *> queuePolicies() const = 0;
    virtual int priority() const = 0;
    virtual JobStatus getStatus() const = 0;
    virtual void setStatus(JobStatus status) = 0;
    // Succeeded, Failed or Aborted.
    virtual bool isFinished() const = 0;
    // Succeeded only.
    virtual bool isSuccess() const = 0;
    virtual std::mutex *mutex() const = 0;
    // The job's own work, on a worker thread. Leaving the status alone means success; set Failed
    // on an error and Aborted when stopping early.
    virtual void run(JobPtr self, Thread *thread) = 0;
};

} // namespace Tbb

Q_DECLARE_METATYPE(Tbb::JobPtr)
