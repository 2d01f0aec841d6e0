/*
 * Runs queued jobs on a pool of worker threads through a state object. Public calls take m_lock
 * and forward to the current state, which calls back into the _locked methods. Jobs sit in a list
 * ordered by priority. Workers ask through applyForWork and get a startable job or the NOP
 * placeholder, which means ask again. Threads are started as jobs arrive, up to the maximum, and
 * are retired when there are more than the maximum. Shutdown waits for running jobs, switches to
 * ShuttingDown, joins every worker and then switches to Destructed.
 */
#include "Scheduler.h"

#include "NOPJob.h"
#include "QueuePolicy.h"
#include "States.h"
#include "Thread.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Tbb {

namespace {

// How long finish_locked waits for a job to end before waking the threads and checking again.
constexpr std::chrono::milliseconds FinishWait{50};
// Length of each wait for an exiting worker during shutdown; after each timeout the worker is
// woken and the wait is repeated.
constexpr int ThreadExitWaitMs = 100;

void debugLine(const QString &line)
{
    qDebug().noquote() << line;
}

} // namespace

Scheduler::Scheduler(QObject *parent)
    : QueueAPI(parent)
    , m_maximumNumberOfThreads(maximumThreadsFor(std::thread::hardware_concurrency()))
    , m_nopJob(std::make_shared<NOPJob>())
{
    // Indexed by StateID. Construction becomes current before the other states exist, then Working
    // is entered; each switch emits stateChanged.
    m_states.resize(4);
    m_states[int(StateID::Construction)] = std::make_shared<ConstructionState>(this);
    setState(StateID::Construction);
    m_states[int(StateID::ShuttingDown)] = std::make_shared<ShuttingDownState>(this);
    m_states[int(StateID::Destructed)] = std::make_shared<DestructedState>(this);
    m_states[int(StateID::Working)] = std::make_shared<WorkingState>(this);
    setState(StateID::Working);
}

Scheduler::~Scheduler()
{
    // Worker threads must not outlive the scheduler they call into.
    if (getState()->ID() != StateID::Destructed)
        shutdown();
}

int Scheduler::maximumThreadsFor(unsigned hardwareThreads)
{
    // Twice the hardware threads, kept within 4 to 8. For example 1 gives 4, 3 gives 6 and 16
    // gives 8, and 0 (count unknown) gives 4.
    return int(std::clamp<qint64>(2 * qint64(hardwareThreads), 4, 8));
}

State *Scheduler::getState() const
{
    return m_state;
}

void Scheduler::shutdown()
{
    // Called without m_lock, because shutdown_locked takes the lock itself in separate holds so
    // that workers can finish and be joined.
    getState()->shutdown();
}

void Scheduler::setMaximumNumberOfThreads(int maximum)
{
    std::lock_guard locker(m_lock);
    getState()->setMaximumNumberOfThreads(maximum);
}

int Scheduler::getMaximumNumberOfThreads() const
{
    std::lock_guard locker(m_lock);
    return getState()->getMaximumNumberOfThreads();
}

int Scheduler::currentNumberOfThreads() const
{
    std::lock_guard locker(m_lock);
    return getState()->currentNumberOfThreads();
}

void Scheduler::enqueue(const QVector<JobPtr> &jobs)
{
    std::lock_guard locker(m_lock);
    getState()->enqueue(jobs);
}

void Scheduler::dequeue()
{
    // Declared first, so released after the lock: a job's destructor must not run under it.
    std::list<JobPtr> dropped;
    std::lock_guard locker(m_lock);
    getState()->dequeue();
    dropped.swap(m_dropped);
}

bool Scheduler::dequeue(const JobPtr &job)
{
    std::lock_guard locker(m_lock);
    return getState()->dequeue(job);
}

void Scheduler::finish()
{
    std::lock_guard locker(m_lock);
    getState()->finish();
}

bool Scheduler::isEmpty() const
{
    std::lock_guard locker(m_lock);
    return getState()->isEmpty();
}

bool Scheduler::isIdle() const
{
    std::lock_guard locker(m_lock);
    return getState()->isIdle();
}

int Scheduler::queueLength() const
{
    std::lock_guard locker(m_lock);
    return getState()->queueLength();
}

void Scheduler::reschedule()
{
    m_jobAvailable.notify_all();
}

JobPtr Scheduler::applyForWork(Thread *thread, bool wasBusy)
{
    JobPtr job = getState()->applyForWork(thread, wasBusy);
    // wasBusy goes only with the first ask, so an ended job is reported once however often the
    // placeholder comes back.
    while (job == m_nopJob)
        job = getState()->applyForWork(thread, false);
    return job;
}

void Scheduler::waitForAvailableJob(Thread *thread)
{
    getState()->waitForAvailableJob(thread);
}

void Scheduler::shutdown_locked()
{
    debugLine(QStringLiteral("Tbb::Scheduler::shutdown_locked: destroying."));
    State *shuttingDown = nullptr;
    {
        // Waiting and switching under one hold of the lock: a job accepted while working is
        // never left behind by the switch.
        std::lock_guard locker(m_lock);
        // Still in Working at this point, so queued jobs are waited for as well as running ones.
        finish_locked();
        shuttingDown = setState_locked(StateID::ShuttingDown);
    }
    if (shuttingDown)
        Q_EMIT stateChanged(shuttingDown);
    // Wakes workers that are waiting for jobs, and anyone waiting in finish, so they see
    // ShuttingDown.
    reschedule();
    m_jobFinished.notify_all();

    for (;;) {
        Thread *thread = nullptr;
        std::list<JobPtr> dropped;
        State *destructed = nullptr;
        {
            std::lock_guard locker(m_lock);
            if (m_workers.isEmpty()) {
                // Switching while still holding the lock: nothing can start a thread afterwards.
                dropped.swap(m_jobs);
                debugLine(QStringLiteral("Tbb::Scheduler::shutdown_locked: done."));
                destructed = setState_locked(StateID::Destructed);
            } else {
                // Taken out of m_workers before the join, which happens without the lock, so the
                // loop ends once every worker has been joined.
                thread = m_workers.takeFirst();
            }
        }
        if (!thread) {
            // Threads retired earlier are joined as well before Destructed is announced.
            joinRetiredThreads();
            if (destructed)
                Q_EMIT stateChanged(destructed);
            return;
        }
        // A worker still running may be waiting for a job again, so it is woken every
        // ThreadExitWaitMs until it exits.
        if (!thread->isFinished()) {
            reschedule();
            while (!thread->wait(QDeadlineTimer(ThreadExitWaitMs))) {
                debugLine(QStringLiteral("Tbb::Scheduler::shutdown_locked: thread %1 did not exit "
                                         "as expected. Retrying.")
                              .arg(thread->id()));
                reschedule();
            }
        }
        delete thread;
    }
}

// A maximum of 0 or below becomes 1. Lowering the maximum stops no thread here; takeAvailableJob
// retires the extra ones as they ask for work.
void Scheduler::setMaximumNumberOfThreads_locked(int maximum)
{
    // Without a thread no queued job would ever end, and a shutdown waiting for them would hang.
    m_maximumNumberOfThreads = std::max(1, maximum);
}

int Scheduler::getMaximumNumberOfThreads_locked() const
{
    return m_maximumNumberOfThreads;
}

int Scheduler::currentNumberOfThreads_locked() const
{
    // Counts started workers, busy or idle; retired ones are not included.
    return m_workers.size();
}

void Scheduler::enqueue_locked(const QVector<JobPtr> &jobs)
{
    if (jobs.isEmpty())
        return;
    for (const JobPtr &job : jobs) {
        if (!job)
            continue;
        job->aboutToBeQueued(this);
        const int priority = job->priority();
        auto position = m_jobs.end();
        // Steps back from the end only past lower priorities, so equal priorities stay first in,
        // first out. For example, 5,3,0 plus a new 3 gives 5,3,3,0.
        while (position != m_jobs.begin() && (*std::prev(position))->priority() < priority)
            --position;
        m_jobs.insert(position, job);
        job->setStatus(JobInterface::Queued);
    }
    // Starts threads only for jobs beyond the idle workers, and only within the maximum.
    startThreadsFor_locked(jobs.size());
    reschedule();
}

void Scheduler::dequeue_locked()
{
    debugLine(QStringLiteral("Tbb::Scheduler::dequeue_locked: dequeueing all jobs."));
    // Moved to m_dropped instead of being destroyed here, so the public dequeue can release the
    // jobs after dropping the lock.
    m_dropped.splice(m_dropped.end(), m_jobs);
}

bool Scheduler::dequeue_locked(const JobPtr &job)
{
    const auto position = std::find(m_jobs.begin(), m_jobs.end(), job);
    if (position == m_jobs.end())
        return false;
    job->aboutToBeDequeued(this);
    // Set back to New so the job can be queued again. Finish waiters are woken because the queue
    // may now be empty.
    job->setStatus(JobInterface::New);
    m_jobs.erase(position);
    m_jobFinished.notify_all();
    return true;
}

void Scheduler::finish_locked()
{
    for (;;) {
        // Once no thread takes jobs any more, queued ones will never run: only running ones are
        // waited for.
        const bool queuedJobsWillRun = getState()->ID() < StateID::ShuttingDown;
        // For example, in Working with 0 active threads and 2 queued jobs this keeps waiting,
        // while in ShuttingDown the same case returns at once.
        if (m_activeThreads == 0 && (m_jobs.empty() || !queuedJobsWillRun)) {
            debugLine(QStringLiteral("Scheduler::finish_locked: done."));
            return;
        }
        debugLine(QStringLiteral("Tbb::Scheduler::finish_locked: not done, waiting."));
        // wait_for releases m_lock while waiting, so workers can take jobs and report their ends.
        if (m_jobFinished.wait_for(m_lock, FinishWait) == std::cv_status::timeout) {
            debugLine(QStringLiteral("Tbb::Scheduler::finish_locked: wait timed out, %1 jobs left, "
                                     "waking threads.")
                          .arg(m_jobs.size()));
            reschedule();
        }
    }
}

bool Scheduler::isEmpty_locked() const
{
    return m_jobs.empty();
}

bool Scheduler::isIdle_locked() const
{
    return m_jobs.empty() && m_activeThreads == 0;
}

int Scheduler::queueLength_locked() const
{
    return int(m_jobs.size());
}

void Scheduler::blockThread(Thread *)
{
    std::lock_guard locker(m_lock);
    // Sleeps until reschedule wakes it, with the lock released during the wait.
    m_jobAvailable.wait(m_lock);
}

JobPtr Scheduler::takeAvailableJob(Thread *thread, bool wasBusy)
{
    // Retired threads are joined before m_lock is taken.
    joinRetiredThreads();
    bool nowFinished = false;
    JobPtr answer;
    {
        std::lock_guard locker(m_lock);
        // Keeps a spare worker ready when every other one is busy.
        startThreadsFor_locked(1);
        if (wasBusy) {
            // This thread's previous job has ended. If that leaves nothing queued or running,
            // finished() is emitted below, outside the lock.
            --m_activeThreads;
            nowFinished = m_jobs.empty() && m_activeThreads == 0;
            m_jobFinished.notify_all();
        }
        // Outside Working, every asking thread gets the placeholder.
        if (getState() != state(StateID::Working)) {
            answer = m_nopJob;
        } else if (m_maximumNumberOfThreads < m_workers.size()) {
            m_workers.removeOne(thread);
            m_retired.append(thread);
        } else if (JobPtr job = takeStartableJob_locked()) {
            // Counted as active here, so its next call with wasBusy balances the count.
            ++m_activeThreads;
            // Jobs that arrived while this thread still counted as idle get threads of their own
            // instead of waiting behind the one it has just taken.
            if (!m_jobs.empty() && m_activeThreads < m_maximumNumberOfThreads) {
                startThreadsFor_locked(int(m_jobs.size()));
                reschedule();
            }
            answer = job;
        } else {
            // With finished() still to be told, the thread comes back to wait after telling it.
            if (!nowFinished)
                m_jobAvailable.wait(m_lock);
            answer = m_nopJob;
        }
    }
    if (nowFinished)
        Q_EMIT finished();
    return answer;
}

void Scheduler::setState(StateID id)
{
    State *changed = nullptr;
    {
        std::lock_guard locker(m_lock);
        changed = setState_locked(id);
    }
    if (changed)
        Q_EMIT stateChanged(changed);
}

State *Scheduler::setState_locked(StateID id)
{
    State *next = state(id);
    // Exchanged atomically so that getState reads it without m_lock. Re-entering the current state
    // returns null and emits nothing.
    State *previous = m_state.exchange(next);
    if (previous && previous->ID() == next->ID())
        return nullptr;
    next->activated();
    return next;
}

State *Scheduler::state(StateID id) const
{
    return m_states.at(int(id)).get();
}

void Scheduler::startThreadsFor_locked(int arrivedJobs)
{
    // idle counts the workers not running a job. For example, with 4 workers, 3 active, a maximum
    // of 8 and 3 arriving jobs, min(3, 4, 2) gives 2 new threads. A result of zero or below starts
    // none.
    const int idle = m_workers.size() - m_activeThreads;
    const int count =
        std::min({arrivedJobs, m_maximumNumberOfThreads - int(m_workers.size()), arrivedJobs - idle});
    for (int i = 0; i < count; ++i) {
        auto *thread = new Thread(this);
        // The thread object is moved into its own thread, so queued calls to it run there.
        thread->moveToThread(thread);
        m_workers.append(thread);
        thread->start();
    }
}

JobPtr Scheduler::takeStartableJob_locked()
{
    for (auto position = m_jobs.begin(); position != m_jobs.end(); ++position) {
        // Takes the first job in priority order whose policies all agree. A refused job stays
        // queued and the next one is tried, so a lower priority job can start ahead of it.
        if (policiesAllowStart(*position)) {
            JobPtr job = std::move(*position);
            m_jobs.erase(position);
            return job;
        }
    }
    return {};
}

void Scheduler::joinRetiredThreads()
{
    QVector<Thread *> retired;
    {
        std::lock_guard locker(m_lock);
        retired.swap(m_retired);
    }
    // Joined without the lock: a retiring thread may still be telling finished() to a listener
    // in its own thread that calls back into the scheduler.
    for (Thread *thread : std::as_const(retired)) {
        thread->wait();
        delete thread;
    }
}

} // namespace Tbb
