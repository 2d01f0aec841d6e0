/*
 * Hands each stage back to the job's own hooks. cleanup does nothing, and a single static instance
 * serves the whole process.
 */
#include "DefaultExecutor.h"

namespace Tbb {

void DefaultExecutor::begin(const JobPtr &job, Thread *thread)
{
    job->begin(job, thread);
}

void DefaultExecutor::end(const JobPtr &job, Thread *thread)
{
    job->end(job, thread);
}

void DefaultExecutor::execute(const JobPtr &job, Thread *thread)
{
    job->run(job, thread);
}

void DefaultExecutor::cleanup(const JobPtr &, Thread *) {}

DefaultExecutor *defaultExecutor()
{
    static DefaultExecutor g_default_executor;
    return &g_default_executor;
}

} // namespace Tbb
