/*
 * Implements the common job. execute drives the executor through begin, run, end and cleanup,
 * setting the status to Running and then, unless run changed it, to Succeeded. Queue policies are
 * kept under the job's mutex. end frees each policy and forgets it, and the destructor tells any
 * policy still attached.
 */
#include "Job.h"

#include "DefaultExecutor.h"
#include "QueuePolicy.h"

namespace Tbb {

Job::Job()
    : m_executor(defaultExecutor())
{}

Job::~Job()
{
    for (QueuePolicy *policy : std::as_const(m_queuePolicies))
        policy->destructed(this);
}

void Job::execute(const JobPtr &self, Thread *thread)
{
    Executor *executor = getExecutor();
    executor->begin(self, thread);
    setStatus(Running);
    executor->execute(self, thread);
    // Compare-exchange from Running only, so a run that set Failed or Aborted keeps that status,
    // and end sees the real outcome.
    JobStatus running = Running;
    m_status.compare_exchange_strong(running, Succeeded);
    executor->end(self, thread);
    executor->cleanup(self, thread);
}

void Job::setExecutor(Executor *executor)
{
    // Null falls back to the default executor, so getExecutor never returns null.
    m_executor = executor ? executor : defaultExecutor();
}

Executor *Job::getExecutor()
{
    return m_executor;
}

void Job::aboutToBeQueued(QueueAPI *queue)
{
    std::lock_guard lock(m_mutex);
    about_to_be_queued_locked(queue);
}

void Job::aboutToBeDequeued(QueueAPI *queue)
{
    std::lock_guard lock(m_mutex);
    about_to_be_dequeued_locked(queue);
}

void Job::begin(JobPtr, Thread *) {}

void Job::end(JobPtr self, Thread *)
{
    QVector<QueuePolicy *> policies;
    {
        std::lock_guard lock(m_mutex);
        // The list is swapped out under the lock and the policies are freed outside it, so each is
        // freed once and the destructor no longer tells them.
        policies.swap(m_queuePolicies);
    }
    for (QueuePolicy *policy : std::as_const(policies))
        policy->free(self);
}

void Job::addQueuePolicy(QueuePolicy *policy)
{
    std::lock_guard lock(m_mutex);
    // A policy added twice is kept once.
    if (!m_queuePolicies.contains(policy))
        m_queuePolicies.append(policy);
}

void Job::removeQueuePolicy(QueuePolicy *policy)
{
    std::lock_guard lock(m_mutex);
    m_queuePolicies.removeOne(policy);
}

QVector<QueuePolicy *> Job::queuePolicies() const
{
    std::lock_guard lock(m_mutex);
    return m_queuePolicies;
}

int Job::priority() const
{
    return 0;
}

JobInterface::JobStatus Job::getStatus() const
{
    return m_status;
}

void Job::setStatus(JobStatus status)
{
    m_status = status;
}

bool Job::isFinished() const
{
    const JobStatus status = getStatus();
    return status == Succeeded || status == Failed || status == Aborted;
}

bool Job::isSuccess() const
{
    return getStatus() == Succeeded;
}

std::mutex *Job::mutex() const
{
    return &m_mutex;
}

void Job::about_to_be_queued_locked(QueueAPI *) {}

void Job::about_to_be_dequeued_locked(QueueAPI *) {}

} // namespace Tbb
