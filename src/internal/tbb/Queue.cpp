#include "Queue.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>

#include <mutex>

namespace Tbb {

namespace {

// The queue of the application object that lives now, or of none when it was made before one;
// null once it has gone with its application.
Queue *s_instance = nullptr;
// The application object the queue belongs to, null for a queue made before any.
QCoreApplication *s_owner = nullptr;
// Whether a queue has gone with its application: what calls after it, with no application, finds
// the ended queue.
bool s_ended = false;
// Guards the three above.
QBasicMutex s_instanceLock;

// What instance() gives once the application's queue has gone: shut down, it runs nothing and holds
// nothing. Never destroyed, so that it outlives whatever may still call.
Queue *endedQueue()
{
    static Queue *const ended = [] {
        qWarning("The job queue has ended with the application: jobs queued from now on do not run");
        auto *queue = new Queue;
        queue->shutdown();
        return queue;
    }();
    return ended;
}

} // namespace

Queue::Queue(QObject *parent)
    : QueueSignals(parent)
    , m_inner(new Scheduler)
{
    forwardSignals();
}

Queue::Queue(QueueSignals *inner, QObject *parent)
    : QueueSignals(parent)
    , m_inner(inner)
{
    m_inner->setParent(this);
    forwardSignals();
}

Queue::~Queue()
{
    if (m_inner->getState()->ID() != StateID::Destructed)
        m_inner->shutdown();
    // Given up only after the shutdown: the jobs that it runs to their ends may still queue their
    // continuations here.
    {
        const std::lock_guard<QBasicMutex> locked(s_instanceLock);
        if (s_instance == this) {
            s_instance = nullptr;
            s_ended = true;
        }
    }
    delete m_inner;
}

Queue *Queue::instance()
{
    const std::lock_guard<QBasicMutex> locked(s_instanceLock);
    QCoreApplication *application = QCoreApplication::instance();
    Queue *queue = s_instance;
    // The application's own, or one made before any; while an application goes, its queue is
    // still reached by the jobs it runs to their ends.
    if (queue && (!application || s_owner == application || !s_owner))
        return queue;
    if (!application && s_ended)
        return endedQueue();
    queue = new Queue;
    queue->setObjectName(QStringLiteral("Tbb::Queue::instance_"));
    if (application) {
        // The first caller may be any thread; the queue belongs with the application object.
        queue->m_inner->moveToThread(application->thread());
        queue->moveToThread(application->thread());
        queue->setParent(application);
    }
    s_owner = application;
    s_instance = queue;
    return queue;
}

void Queue::enqueue(const JobPtr &job)
{
    enqueue(QVector<JobPtr>{job});
}

State *Queue::getState() const
{
    return m_inner->getState();
}

void Queue::shutdown()
{
    m_inner->shutdown();
}

void Queue::setMaximumNumberOfThreads(int maximum)
{
    m_inner->setMaximumNumberOfThreads(maximum);
}

int Queue::getMaximumNumberOfThreads() const
{
    return m_inner->getMaximumNumberOfThreads();
}

int Queue::currentNumberOfThreads() const
{
    return m_inner->currentNumberOfThreads();
}

void Queue::enqueue(const QVector<JobPtr> &jobs)
{
    m_inner->enqueue(jobs);
}

void Queue::dequeue()
{
    m_inner->dequeue();
}

bool Queue::dequeue(const JobPtr &job)
{
    return m_inner->dequeue(job);
}

void Queue::finish()
{
    m_inner->finish();
}

bool Queue::isEmpty() const
{
    return m_inner->isEmpty();
}

bool Queue::isIdle() const
{
    return m_inner->isIdle();
}

int Queue::queueLength() const
{
    return m_inner->queueLength();
}

void Queue::reschedule()
{
    m_inner->reschedule();
}

void Queue::forwardSignals()
{
    connect(m_inner, &QueueSignals::finished, this, &QueueSignals::finished);
    connect(m_inner, &QueueSignals::stateChanged, this, &QueueSignals::stateChanged);
}

} // namespace Tbb
