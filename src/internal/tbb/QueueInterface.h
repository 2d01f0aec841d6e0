#pragma once

#include "JobInterface.h"

namespace Tbb {

class State;

// The operations of a job queue.
class QueueInterface
{
public:
    virtual ~QueueInterface() = default;
    virtual State *getState() const = 0;
    // Runs every queued job to its end, then stops the worker threads.
    virtual void shutdown() = 0;
    virtual void setMaximumNumberOfThreads(int maximum) = 0;
    virtual int getMaximumNumberOfThreads() const = 0;
    virtual int currentNumberOfThreads() const = 0;
    virtual void enqueue(const QVector<JobPtr> &jobs) = 0;
    // Removes every queued job; running jobs go on.
    virtual void dequeue() = 0;
    // Removes one queued job; false when it is not queued (any more).
    virtual bool dequeue(const JobPtr &job) = 0;
    // Waits until no job is queued and none is running.
    virtual void finish() = 0;
    virtual bool isEmpty() const = 0;
    virtual bool isIdle() const = 0;
    virtual int queueLength() const = 0;
    // Wakes every waiting worker thread.
    virtual void reschedule() = 0;
};

} // namespace Tbb
