/*
 * Tests for Tbb::Scheduler: how many threads it may use, the order jobs start in, dequeueing, the
 * finished signal, shutdown and its state changes, how it behaves once destructed, and enqueueing
 * from worker and other threads. occupyOnlyThread and startHeldJobsOneByOne hold worker threads on
 * a Gate so later jobs stay queued, JobTree queues jobs from inside jobs, and stateIds reads the
 * states a spy caught. Several tests open the gate from a DebugLines callback on the destroying
 * line, so a shutdown begins while jobs are still queued. The scope guards open the gate on any
 * early return, so a failing check leaves no worker blocked.
 */
#include "TestJobs.h"

#include <tbb/Scheduler.h>
#include <tbb/Thread.h>

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

using Tbb::JobInterface;
using Tbb::JobPtr;
using Tbb::Scheduler;
using Tbb::StateID;
using TbbTest::DebugLines;
using TbbTest::Gate;
using TbbTest::makeJob;
using TbbTest::Record;

namespace {

// Milliseconds to wait in timed polls before a test fails.
constexpr int Patience = 30000;

// Starts a job that holds the scheduler's only thread until `gate` opens, and waits until it runs.
JobPtr occupyOnlyThread(Scheduler &scheduler, Gate &gate)
{
    // One thread only, so every job queued after this one waits until the gate opens.
    scheduler.setMaximumNumberOfThreads(1);
    // Shared and captured by value because the job may outlive this function; the gate is captured
    // by reference, so the caller must keep it alive until the job ends.
    auto running = std::make_shared<std::atomic<bool>>(false);
    JobPtr job = makeJob([&gate, running] {
        *running = true;
        gate.wait();
    });
    scheduler.enqueue({job});
    // qWaitFor processes events while polling; qFatal ends the whole test run.
    if (!QTest::qWaitFor([&] { return running->load(); }, Patience))
        qFatal("the first job never started");
    return job;
}

// Queues `count` jobs one call at a time, each held until `gate` opens, and tells whether they
// all came to run at the same time.
bool startHeldJobsOneByOne(Scheduler &scheduler, Gate &gate, int count)
{
    // The maximum equals the count, so all jobs can run at once only if each enqueue call starts a
    // thread of its own.
    scheduler.setMaximumNumberOfThreads(count);
    auto running = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < count; ++i) {
        scheduler.enqueue({makeJob([&gate, running] {
            ++*running;
            gate.wait();
        })});
    }
    // True only if all count jobs are running at the same time, each blocked on the gate.
    return QTest::qWaitFor([&] { return running->load() == count; }, Patience);
}

// Jobs that queue two more jobs each from their worker threads, down to a given depth.
struct JobTree
{
    explicit JobTree(Scheduler &scheduler)
        : scheduler(scheduler)
    {}

    // Each call counts one run and, above depth 0, queues two children from the worker it runs on;
    // grow(6) gives 1+2+4+...+64 = 127 runs.
    void grow(int depth)
    {
        ++runs;
        if (depth > 0)
            scheduler.enqueue({makeJob([this, depth] { grow(depth - 1); }),
                               makeJob([this, depth] { grow(depth - 1); })});
    }

    // Held by reference; the scheduler and the tree must outlive every job of the tree.
    Scheduler &scheduler;
    // Atomic because many workers add to it at once.
    std::atomic<int> runs{0};
};

// The first argument of each stateChanged emission is the new state.
QList<StateID> stateIds(const QSignalSpy &spy)
{
    QList<StateID> ids;
    for (const QList<QVariant> &arguments : spy)
        ids << arguments.at(0).value<Tbb::State *>()->ID();
    return ids;
}

} // namespace

class tst_Scheduler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows expect 4 for 0 to 2 hardware threads, 6 for 3, and 8 for both 4 and 16.
    void maximumThreads_data()
    {
        QTest::addColumn<unsigned>("hardwareThreads");
        QTest::addColumn<int>("maximum");
        QTest::newRow("unknown") << 0u << 4;
        QTest::newRow("1") << 1u << 4;
        QTest::newRow("2") << 2u << 4;
        QTest::newRow("3") << 3u << 6;
        QTest::newRow("4") << 4u << 8;
        QTest::newRow("16") << 16u << 8;
    }

    void maximumThreads()
    {
        QFETCH(unsigned, hardwareThreads);
        QFETCH(int, maximum);
        QCOMPARE(Scheduler::maximumThreadsFor(hardwareThreads), maximum);
    }

    void newSchedulerWorksWithoutThreads()
    {
        Scheduler scheduler;
        QCOMPARE(scheduler.getState()->ID(), StateID::Working);
        QCOMPARE(scheduler.getMaximumNumberOfThreads(),
                 Scheduler::maximumThreadsFor(std::thread::hardware_concurrency()));
        // A new scheduler starts no threads until it is given a job.
        QCOMPARE(scheduler.currentNumberOfThreads(), 0);
        QVERIFY(scheduler.isIdle());
    }

    void noThreadsAtAllMeansOne_data()
    {
        QTest::addColumn<int>("asked");
        QTest::newRow("0") << 0;
        QTest::newRow("-3") << -3;
    }

    void noThreadsAtAllMeansOne()
    {
        QFETCH(int, asked);
        Scheduler scheduler;
        scheduler.setMaximumNumberOfThreads(asked);
        // A maximum of 0 or below is raised to 1, and the job still runs on that one thread.
        QCOMPARE(scheduler.getMaximumNumberOfThreads(), 1);

        std::atomic<bool> ran{false};
        scheduler.enqueue({makeJob([&ran] { ran = true; })});
        QVERIFY(QTest::qWaitFor([&] { return ran.load(); }, Patience));
        scheduler.shutdown();
        // After shutdown no thread is left.
        QCOMPARE(scheduler.currentNumberOfThreads(), 0);
    }

    void startOrder_data()
    {
        QTest::addColumn<QList<int>>("priorities");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("equal priorities: arrival") << QList<int>{0, 0, 0} << QStringList{"0", "1", "2"};
        // Higher priorities start first and equal ones in arrival order: the two 5s (indexes 1,
        // 3), then the two 0s (0, 4), then -1 (2).
        QTest::newRow("higher priority first")
            << QList<int>{0, 5, -1, 5, 0} << QStringList{"1", "3", "0", "4", "2"};
    }

    void startOrder()
    {
        QFETCH(QList<int>, priorities);
        QFETCH(QStringList, order);
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        // Holding the only thread keeps all jobs queued until the gate opens, so their start order
        // depends only on priority and arrival.
        occupyOnlyThread(scheduler, gate);
        Record started;
        for (int i = 0; i < priorities.size(); ++i)
            scheduler.enqueue({makeJob([&started, i] { started.add(QString::number(i)); }, priorities[i])});
        gate.open();
        scheduler.finish();
        QCOMPARE(started.entries(), order);
    }

    void nullJobsAreSkipped()
    {
        Scheduler scheduler;
        std::atomic<int> runs{0};
        // Null jobs in a list and an empty list are ignored; only the one real job runs.
        scheduler.enqueue({nullptr, makeJob([&runs] { ++runs; }), nullptr});
        scheduler.enqueue({});
        scheduler.finish();
        QCOMPARE(runs.load(), 1);
    }

    void dequeueOne()
    {
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        const JobPtr running = occupyOnlyThread(scheduler, gate);
        bool ran = false;
        const JobPtr queued = makeJob([&ran] { ran = true; });
        scheduler.enqueue({queued});
        QCOMPARE(queued->getStatus(), JobInterface::Queued);

        // Taking a queued job out returns true and sets it back to New; a second try finds
        // nothing, and a running job cannot be taken out and stays Running.
        QVERIFY(scheduler.dequeue(queued));
        QCOMPARE(queued->getStatus(), JobInterface::New);
        QVERIFY(!scheduler.dequeue(queued));
        QVERIFY(!scheduler.dequeue(running));
        QCOMPARE(running->getStatus(), JobInterface::Running);

        gate.open();
        scheduler.finish();
        // The job taken out never runs, even after finish().
        QVERIFY(!ran);
        QCOMPARE(running->getStatus(), JobInterface::Succeeded);
    }

    void dequeueAllLeavesRunningJobsAlone()
    {
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        const JobPtr running = occupyOnlyThread(scheduler, gate);
        std::atomic<int> runs{0};
        const QVector<JobPtr> queued{makeJob([&runs] { ++runs; }), makeJob([&runs] { ++runs; })};
        scheduler.enqueue(queued);
        {
            DebugLines lines;
            // dequeue() with no argument takes out every queued job and logs it.
            scheduler.dequeue();
            QCOMPARE(lines.lines(), QStringList{"Tbb::Scheduler::dequeue_locked: dequeueing all jobs."});
        }
        QVERIFY(scheduler.isEmpty());
        // Empty but not idle, since the held job is still running; the jobs taken out keep their
        // Queued status.
        QVERIFY(!scheduler.isIdle());
        for (const JobPtr &job : queued)
            QCOMPARE(job->getStatus(), JobInterface::Queued);

        gate.open();
        scheduler.finish();
        QCOMPARE(runs.load(), 0);
        QCOMPARE(running->getStatus(), JobInterface::Succeeded);
    }

    void oneJobLeavesTwoThreadsAndTellsFinished()
    {
        Scheduler scheduler;
        QObject receiver;
        int finishedCount = 0;
        // Queued to a receiver in the test thread, so the count only rises while QTRY processes
        // events.
        connect(&scheduler, &Scheduler::finished, &receiver, [&] { ++finishedCount; }, Qt::QueuedConnection);
        // A listener in the emitting thread may ask the scheduler at once.
        std::atomic<bool> idleWhenTold{false};
        // Runs in the emitting worker thread and may call into the scheduler there; it finds the
        // scheduler already idle.
        connect(&scheduler, &Scheduler::finished, &scheduler,
                [&] { idleWhenTold = scheduler.isIdle(); }, Qt::DirectConnection);

        scheduler.enqueue({makeJob([] {})});
        QTRY_COMPARE_WITH_TIMEOUT(finishedCount, 1, Patience);
        QVERIFY(idleWhenTold);
        QVERIFY(scheduler.isIdle());
        QCOMPARE(scheduler.queueLength(), 0);
        QCOMPARE(scheduler.currentNumberOfThreads(), 2);
    }

    void finishOnIdleSchedulerReturnsAtOnce()
    {
        Scheduler scheduler;
        DebugLines lines;
        scheduler.finish();
        // An idle scheduler has nothing to wait for, so finish() only logs that it is done.
        QCOMPARE(lines.lines(), QStringList{"Scheduler::finish_locked: done."});
    }

    void unusedSchedulerShutsDownAtOnce()
    {
        Scheduler scheduler;
        QSignalSpy states(&scheduler, &Scheduler::stateChanged);
        DebugLines lines;
        scheduler.shutdown();
        // Even unused, shutdown logs the start of destruction, a finish with nothing to wait for,
        // and its end, in that order.
        QCOMPARE(lines.lines(), (QStringList{"Tbb::Scheduler::shutdown_locked: destroying.",
                                             "Scheduler::finish_locked: done.",
                                             "Tbb::Scheduler::shutdown_locked: done."}));
        QCOMPARE(stateIds(states), (QList<StateID>{StateID::ShuttingDown, StateID::Destructed}));
    }

    void stateSequence()
    {
        Scheduler scheduler;
        QSignalSpy states(&scheduler, &Scheduler::stateChanged);
        QCOMPARE(scheduler.getState()->ID(), StateID::Working);
        // Setting the current state again emits nothing.
        scheduler.setState(StateID::Working);
        QCOMPARE(states.count(), 0);

        scheduler.enqueue({makeJob([] {})});
        scheduler.shutdown();
        QCOMPARE(stateIds(states), (QList<StateID>{StateID::ShuttingDown, StateID::Destructed}));
        QCOMPARE(scheduler.getState()->ID(), StateID::Destructed);
        // A second shutdown is a no-op and emits no more state changes.
        scheduler.shutdown();
        QCOMPARE(states.count(), 2);
    }

    void shutdownRunsJobsQueuedBeforeAndNoneAfter()
    {
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        occupyOnlyThread(scheduler, gate);
        scheduler.setMaximumNumberOfThreads(2);
        std::atomic<int> runs{0};
        for (int i = 0; i < 30; ++i)
            scheduler.enqueue({makeJob([&runs] { ++runs; })});

        std::atomic<bool> lateJobRan{false};
        std::weak_ptr<JobInterface> lateJob;
        // A job queued by a listener of ShuttingDown reports Queued yet never runs, and the
        // scheduler keeps no reference to it.
        connect(&scheduler, &Scheduler::stateChanged, this, [&](Tbb::State *state) {
            if (state->ID() != StateID::ShuttingDown)
                return;
            const JobPtr job = makeJob([&lateJobRan] { lateJobRan = true; });
            lateJob = job;
            scheduler.enqueue({job});
            QCOMPARE(job->getStatus(), JobInterface::Queued);
        });
        // The first job is let go only once the shutdown has begun, so every other job is still
        // queued then.
        DebugLines lines([&gate](const QString &line) {
            if (line == QLatin1String("Tbb::Scheduler::shutdown_locked: destroying."))
                gate.open();
        });
        scheduler.shutdown();

        // Every one of the 30 jobs queued before the shutdown has run by the time shutdown()
        // returns.
        QCOMPARE(runs.load(), 30);
        QVERIFY(!lateJobRan);
        QVERIFY(lateJob.expired());
        QCOMPARE(scheduler.getState()->ID(), StateID::Destructed);
    }

    void jobsQueuedByRunningJobsDuringShutdownRun()
    {
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        JobTree tree(scheduler);
        // The root job waits until the shutdown has begun and only then grows the tree, so all of
        // the tree's jobs are queued during shutdown.
        scheduler.enqueue({makeJob([&] {
            gate.wait();
            tree.grow(6);
        })});
        DebugLines lines([&gate](const QString &line) {
            if (line == QLatin1String("Tbb::Scheduler::shutdown_locked: destroying."))
                gate.open();
        });
        scheduler.shutdown();
        // Unlike jobs queued from outside, those queued by running jobs still run: all 127 runs of
        // grow(6).
        QCOMPARE(tree.runs.load(), 127);
    }

    // Once shut down, every call does nothing: no logging, no signals, no threads, and the job is
    // left New and unreferenced.
    void destructedSchedulerIsHarmless()
    {
        Scheduler scheduler;
        scheduler.shutdown();
        QSignalSpy states(&scheduler, &Scheduler::stateChanged);
        bool ran = false;
        JobPtr job = makeJob([&ran] { ran = true; });
        std::weak_ptr<JobInterface> weakJob = job;
        DebugLines lines;

        scheduler.enqueue({job});
        scheduler.setMaximumNumberOfThreads(3);
        scheduler.reschedule();
        scheduler.finish();
        scheduler.dequeue();
        QVERIFY(!scheduler.dequeue(job));
        scheduler.shutdown();

        QCOMPARE(job->getStatus(), JobInterface::New);
        QVERIFY(scheduler.isEmpty());
        QVERIFY(scheduler.isIdle());
        QCOMPARE(scheduler.queueLength(), 0);
        QCOMPARE(scheduler.currentNumberOfThreads(), 0);
        // A destructed scheduler reports a maximum of 0, not the clamped 1 of a working one.
        QCOMPARE(scheduler.getMaximumNumberOfThreads(), 0);
        QVERIFY(lines.lines().isEmpty());
        QCOMPARE(states.count(), 0);
        job.reset();
        // Only the test held the job, so the scheduler kept no copy of it.
        QVERIFY(weakJob.expired());
        QVERIFY(!ran);
    }

    void jobsQueuedFromWorkerThreadsAreNotLost()
    {
        Scheduler scheduler;
        JobTree tree(scheduler);
        for (int round = 0; round < 20; ++round) {
            // Reset each round so the total counts only this round's runs.
            tree.runs = 0;
            scheduler.enqueue({makeJob([&tree] { tree.grow(6); })});
            std::vector<std::thread> producers;
            // Four threads queue 50 jobs each while the tree grows on the workers, so enqueue
            // calls from many threads overlap.
            for (int p = 0; p < 4; ++p) {
                producers.emplace_back([&] {
                    for (int i = 0; i < 50; ++i)
                        scheduler.enqueue({makeJob([&tree] { ++tree.runs; })});
                });
            }
            for (std::thread &producer : producers)
                producer.join();
            scheduler.finish();
            // finish() must wait for all of them: 127 tree runs plus 4 * 50 = 327.
            QCOMPARE(tree.runs.load(), 127 + 4 * 50);
            QVERIFY(scheduler.isIdle());
        }
    }

    void workerRunsJobOnItsOwnThread()
    {
        Scheduler scheduler;
        std::atomic<bool> sameThread{false};
        std::atomic<bool> currentJobIsSelf{false};
        auto job = std::make_shared<TbbTest::FunctionJob>([&](Tbb::Job &self, Tbb::Thread *thread) {
            // The thread passed to the job is the one it runs on, and its currentJob() is that
            // job.
            sameThread = thread == QThread::currentThread();
            currentJobIsSelf = thread->currentJob().get() == &self;
        });
        scheduler.enqueue({job});
        scheduler.finish();
        QVERIFY(sameThread);
        QVERIFY(currentJobIsSelf);
    }

    void threadIdsCountUpAcrossTheProcess()
    {
        Tbb::Thread first(nullptr);
        Tbb::Thread second(nullptr);
        QVERIFY(first.id() >= 1);
        // Ids come from one counter for the process, so two threads made one after the other get
        // consecutive ids.
        QCOMPARE(second.id(), first.id() + 1);
    }

    void jobsQueuedOneByOneRunSideBySide()
    {
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        QVERIFY(startHeldJobsOneByOne(scheduler, gate, 4));
        // Each enqueue call, while under the maximum, started a thread, so four held jobs mean
        // four threads.
        QCOMPARE(scheduler.currentNumberOfThreads(), 4);
        gate.open();
    }

    void loweringTheMaximumRetiresThreads()
    {
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        QVERIFY(startHeldJobsOneByOne(scheduler, gate, 4));

        // Lowered while all four threads are busy; once their jobs end, the extra threads retire
        // down to one.
        scheduler.setMaximumNumberOfThreads(1);
        gate.open();
        QTRY_COMPARE_WITH_TIMEOUT(scheduler.currentNumberOfThreads(), 1, Patience);
        bool ran = false;
        scheduler.enqueue({makeJob([&ran] { ran = true; })});
        scheduler.finish();
        // The one remaining thread still runs new work and stays.
        QVERIFY(ran);
        QCOMPARE(scheduler.currentNumberOfThreads(), 1);
    }

    void listenerInRetiringThreadMayCallBack()
    {
        Gate gate;
        Scheduler scheduler;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        occupyOnlyThread(scheduler, gate);
        // A second thread that stays, idle, beside the held one.
        scheduler.setMaximumNumberOfThreads(2);
        std::atomic<bool> secondRan{false};
        scheduler.enqueue({makeJob([&secondRan] { secondRan = true; })});
        QVERIFY(QTest::qWaitFor([&] { return secondRan.load(); }, Patience));

        // The held thread ends the last job and retires; its listener wakes the idle thread,
        // which comes to join it, and then asks the scheduler.
        std::atomic<bool> told{false};
        std::atomic<bool> idleWhenTold{false};
        // The slot runs in the emitting thread and calls back into the scheduler; if finished were
        // emitted while the scheduler's lock was held, these calls would never return and told
        // would stay false.
        connect(&scheduler, &Scheduler::finished, &scheduler, [&] {
            scheduler.reschedule();
            // Gives the woken thread time to act before isIdle is read; the scheduler must still
            // report idle.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            idleWhenTold = scheduler.isIdle();
            told = true;
        }, Qt::DirectConnection);
        // Lowering the maximum to one makes the held thread retire once its job ends.
        scheduler.setMaximumNumberOfThreads(1);
        gate.open();
        if (!QTest::qWaitFor([&] { return told.load(); }, Patience))
            qFatal("the listener of finished() never got the scheduler's lock");
        QVERIFY(idleWhenTold);
        // One thread stays after the other retires.
        QTRY_COMPARE_WITH_TIMEOUT(scheduler.currentNumberOfThreads(), 1, Patience);
    }
};

QTEST_MAIN(tst_Scheduler)
#include "tst_scheduler.moc"
