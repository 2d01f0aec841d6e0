#include "Queue.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QDebug>

#include <atomic>
#include <mutex>

namespace Tbb {

namespace {

// The process-wide queue; null once it has gone with the application.
std::atomic<Queue *> s_instance{nullptr};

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
    Queue *self = this;
    s_instance.compare_exchange_strong(self, nullptr);
    delete m_inner;
}

Queue *Queue::instance()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto *queue = new Queue;
        queue->setObjectName(QStringLiteral("Tbb::Queue::instance_"));
        if (QCoreApplication *application = QCoreApplication::instance()) {
            // The first caller may be any thread; the queue belongs with the application object.
            queue->m_inner->moveToThread(application->thread());
            queue->moveToThread(application->thread());
            queue->setParent(application);
        }
        s_instance = queue;
    });
    Queue *queue = s_instance;
    return queue ? queue : endedQueue();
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
