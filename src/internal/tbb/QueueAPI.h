#pragma once

#include "QueueSignals.h"
#include "SchedulerInterface.h"

namespace Tbb {

// A queue that also serves worker threads. Apart from shutdown_locked, the operations below run
// with the scheduler's lock already held; the scheduler's states call them.
class QueueAPI : public QueueSignals, public SchedulerInterface
{
    Q_OBJECT
public:
    using QueueSignals::QueueSignals;

    virtual void shutdown_locked() = 0;
    virtual void setMaximumNumberOfThreads_locked(int maximum) = 0;
    virtual int getMaximumNumberOfThreads_locked() const = 0;
    virtual int currentNumberOfThreads_locked() const = 0;
    virtual void dequeue_locked() = 0;
    virtual bool dequeue_locked(const JobPtr &job) = 0;
    virtual void finish_locked() = 0;
    virtual bool isEmpty_locked() const = 0;
    virtual bool isIdle_locked() const = 0;
    virtual int queueLength_locked() const = 0;
};

} // namespace Tbb
