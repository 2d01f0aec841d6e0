/*
 * Asks a job's policies in turn under the job's mutex; a refusal cancels those that had agreed, so
 * none stays taken.
 */
#include "QueuePolicy.h"

namespace Tbb {

bool policiesAllowStart(const JobPtr &job)
{
    const QVector<QueuePolicy *> policies = job->queuePolicies();
    // With no policies the job may start at once, without locking it.
    if (policies.isEmpty())
        return true;
    std::lock_guard lock(*job->mutex());
    QVector<QueuePolicy *> agreed;
    for (QueuePolicy *policy : policies) {
        if (!policy->canRun(job)) {
            for (QueuePolicy *taken : std::as_const(agreed))
                taken->cancel(job);
            return false;
        }
        agreed.append(policy);
    }
    return true;
}

} // namespace Tbb
