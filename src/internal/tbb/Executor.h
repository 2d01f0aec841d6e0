#pragma once

#include "JobInterface.h"

namespace Tbb {

// Frames the run of a job on a worker thread.
class Executor
{
public:
    virtual ~Executor() = default;
    virtual void begin(const JobPtr &job, Thread *thread) = 0;
    virtual void end(const JobPtr &job, Thread *thread) = 0;
    virtual void execute(const JobPtr &job, Thread *thread) = 0;
    virtual void cleanup(const JobPtr &job, Thread *thread) = 0;
};

} // namespace Tbb
