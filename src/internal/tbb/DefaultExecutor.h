#pragma once

#include "Executor.h"

namespace Tbb {

// Calls the job's own begin, run and end hooks.
class DefaultExecutor : public Executor
{
public:
    void begin(const JobPtr &job, Thread *thread) override;
    void end(const JobPtr &job, Thread *thread) override;
    void execute(const JobPtr &job, Thread *thread) override;
    void cleanup(const JobPtr &job, Thread *thread) override;
};

// The one default executor of the process, created on first use.
DefaultExecutor *defaultExecutor();

} // namespace Tbb
