#pragma once

#include "JobInterface.h"

namespace Tbb {

class Job;

// Lets an outside party hold a queued job back. Policies are not owned by their jobs and are
// consulted with the scheduler's lock and the job's mutex held, so they must not call back into
// either.
class QueuePolicy
{
public:
    virtual ~QueuePolicy() = default;
    // May the job start now? Answering true counts as taken by the job until `free` or `cancel`.
    virtual bool canRun(const JobPtr &job) = 0;
    // The job has ended.
    virtual void free(const JobPtr &job) = 0;
    // The job did not start after all, because another policy refused.
    virtual void cancel(const JobPtr &job) = 0;
    virtual void destructed(Job *job) = 0;
};

// Asks the job's policies, in order, whether it may start; on the first refusal the policies
// that had agreed are cancelled.
bool policiesAllowStart(const JobPtr &job);

} // namespace Tbb
