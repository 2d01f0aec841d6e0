/*
 * Tests for Tbb::Queue, which forwards its operations to an inner Tbb::Scheduler, takes it as a
 * child and repeats its finished and stateChanged signals. The tests check that forwarding, the
 * adoption of a given scheduler, that destroying a queue runs every job still queued, that a
 * shutdown is not repeated by the destructor, and that instance() returns one queue, owned by the
 * application, from any thread. DebugLines sees each debug line, and opening a Gate on the
 * destroying line makes destruction begin while jobs are still held.
 */
#include "TestJobs.h"

#include <tbb/Queue.h>
#include <tbb/Scheduler.h>

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

using Tbb::JobPtr;
using Tbb::Queue;
using Tbb::StateID;
using TbbTest::DebugLines;
using TbbTest::Gate;
using TbbTest::makeJob;

namespace {

// Milliseconds to wait in timed polls before a test fails.
constexpr int Patience = 30000;

// The scheduler logs this line when a shutdown begins; tests match it exactly.
const QString destroyingLine = QStringLiteral("Tbb::Scheduler::shutdown_locked: destroying.");

} // namespace

class tst_Queue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forwardsOperationsAndRepeatsSignals()
    {
        Queue queue;
        QSignalSpy finished(&queue, &Queue::finished);
        QSignalSpy states(&queue, &Queue::stateChanged);
        QCOMPARE(queue.getState()->ID(), StateID::Working);
        queue.setMaximumNumberOfThreads(3);
        QCOMPARE(queue.getMaximumNumberOfThreads(), 3);

        std::atomic<int> runs{0};
        queue.enqueue(makeJob([&runs] { ++runs; }));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);
        QCOMPARE(runs.load(), 1);
        QVERIFY(queue.isIdle());
        QVERIFY(queue.isEmpty());
        QCOMPARE(queue.queueLength(), 0);
        // After a single job two threads remain, as with a plain Scheduler.
        QCOMPARE(queue.currentNumberOfThreads(), 2);

        queue.shutdown();
        // shutdown emits exactly two state changes, ShuttingDown then Destructed, both repeated by
        // the queue.
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(0).at(0).value<Tbb::State *>()->ID(), StateID::ShuttingDown);
        QCOMPARE(states.at(1).at(0).value<Tbb::State *>()->ID(), StateID::Destructed);
    }

    void adoptsTheInnerQueue()
    {
        // No delete is needed: the queue becomes the scheduler's parent, and owner deletes the
        // queue with its child at the end of the scope.
        auto *inner = new Tbb::Scheduler;
        QObject owner;
        auto *queue = new Queue(inner, &owner);
        QCOMPARE(inner->parent(), queue);
        QCOMPARE(queue->getState(), inner->getState());
        QSignalSpy finished(queue, &Queue::finished);
        queue->enqueue(makeJob([] {}));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, Patience);
    }

    void destructionRunsEveryQueuedJob()
    {
        Gate gate;
        std::atomic<int> runs{0};
        {
            // The first job is let go only once the destruction has begun.
            DebugLines lines([&gate](const QString &line) {
                if (line == destroyingLine)
                    gate.open();
            });
            Queue queue;
            // With one thread, the held first job keeps the ten others queued until destruction
            // starts.
            queue.setMaximumNumberOfThreads(1);
            queue.enqueue(makeJob([&gate] { gate.wait(); }));
            for (int i = 0; i < 10; ++i)
                queue.enqueue(makeJob([&runs] { ++runs; }));
        }
        // The destructor returned only after all ten queued jobs had run.
        QCOMPARE(runs.load(), 10);
    }

    void destructionAfterShutdownDoesNotShutDownAgain()
    {
        DebugLines lines;
        {
            Queue queue;
            queue.shutdown();
        }
        // The destructor finds the queue already shut down and logs no second destroying line.
        QCOMPARE(lines.lines().count(destroyingLine), 1);
    }

    void instanceIsOneQueueOfTheApplication()
    {
        Queue *fromThreads[2] = {nullptr, nullptr};
        // Two threads call instance() at once; both must get the same queue.
        std::thread first([&] { fromThreads[0] = Queue::instance(); });
        std::thread second([&] { fromThreads[1] = Queue::instance(); });
        first.join();
        second.join();
        Queue *queue = Queue::instance();
        QCOMPARE(fromThreads[0], queue);
        QCOMPARE(fromThreads[1], queue);
        QCOMPARE(queue->objectName(), QStringLiteral("Tbb::Queue::instance_"));
        // Whichever thread made it, the queue is a child of the application and lives in its
        // thread.
        QCOMPARE(queue->parent(), QCoreApplication::instance());
        QCOMPARE(queue->thread(), QCoreApplication::instance()->thread());

        std::atomic<bool> ran{false};
        queue->enqueue(makeJob([&ran] { ran = true; }));
        queue->finish();
        QVERIFY(ran);
    }
};

QTEST_MAIN(tst_Queue)
#include "tst_queue.moc"
