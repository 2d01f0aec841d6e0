#pragma once

#include "JobInterface.h"

namespace Tbb {

// What a worker thread asks of its scheduler.
class SchedulerInterface
{
public:
    virtual ~SchedulerInterface() = default;
    // A job to run, or an empty pointer when the thread is to end. `wasBusy`: the thread has just
    // finished a job.
    virtual JobPtr applyForWork(Thread *thread, bool wasBusy) = 0;
    virtual void waitForAvailableJob(Thread *thread) = 0;
};

} // namespace Tbb
