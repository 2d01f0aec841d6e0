/*
 * Every method of the placeholder job does nothing or answers emptily: no executor, no policies,
 * no mutex, status New, never finished. Scheduler::applyForWork loops past it by comparing
 * addresses, so workers never receive it.
 */
#include "NOPJob.h"

namespace Tbb {

void NOPJob::execute(const JobPtr &, Thread *) {}
void NOPJob::setExecutor(Executor *) {}
Executor *NOPJob::getExecutor()
{
    return nullptr;
}
void NOPJob::aboutToBeQueued(QueueAPI *) {}
void NOPJob::aboutToBeDequeued(QueueAPI *) {}
void NOPJob::begin(JobPtr, Thread *) {}
void NOPJob::end(JobPtr, Thread *) {}
void NOPJob::addQueuePolicy(QueuePolicy *) {}
void NOPJob::removeQueuePolicy(QueuePolicy *) {}
QVector<QueuePolicy *> NOPJob::queuePolicies() const
{
    return {};
}
int NOPJob::priority() const
{
    return 0;
}
JobInterface::JobStatus NOPJob::getStatus() const
{
    return New;
}
void NOPJob::setStatus(JobStatus) {}
bool NOPJob::isFinished() const
{
    return false;
}
bool NOPJob::isSuccess() const
{
    return false;
}
std::mutex *NOPJob::mutex() const
{
    return nullptr;
}
void NOPJob::run(JobPtr, Thread *) {}

} // namespace Tbb
