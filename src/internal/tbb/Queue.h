#pragma once

#include "QueueSignals.h"

namespace Tbb {

// The face of a job queue: forwards every operation to an inner queue (a Scheduler unless given
// another) and repeats its signals in the facade's own thread.
class Queue : public QueueSignals
{
    Q_OBJECT
public:
    explicit Queue(QObject *parent = nullptr);
    // Adopts `inner` as a child.
    Queue(QueueSignals *inner, QObject *parent);
    // Shuts the inner queue down, which runs every queued job to its end, then deletes it.
    ~Queue() override;

    // The queue of the application object, created by its first caller from any thread as a child
    // of it, and destroyed with it; an application object made later gets a queue of its own.
    // While none lives after one has gone, a queue that has ended: it runs no job queued to it, and
    // a warning says so once.
    static Queue *instance();

    void enqueue(const JobPtr &job);

    State *getState() const override;
    void shutdown() override;
    void setMaximumNumberOfThreads(int maximum) override;
    int getMaximumNumberOfThreads() const override;
    int currentNumberOfThreads() const override;
    void enqueue(const QVector<JobPtr> &jobs) override;
    void dequeue() override;
    bool dequeue(const JobPtr &job) override;
    void finish() override;
    bool isEmpty() const override;
    bool isIdle() const override;
    int queueLength() const override;
    void reschedule() override;

private:
    void forwardSignals();

    QueueSignals *const m_inner;
};

} // namespace Tbb
