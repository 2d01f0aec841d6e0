/*
 * Tests ContinuationFuture chains that run on Tbb::Queue. A chain starts as a CallableJob on the
 * shared queue. continuationThenImpl steps run on worker threads. continuationThen steps run on
 * the context object's thread and may return an inner future whose result fills their output, and
 * thenFuncImpl adds a final callback on the context thread. The tests check that errors in
 * tl::expected pass along the chain, that destroying the context stops unrun steps, and that
 * finished chains keep no futures alive.
 */
#include "TestJobs.h"

#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>

#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

using Tbb::ContinuationFuture;
using TbbTest::Gate;

using IntResult = tl::expected<int, QString>;

namespace {

// Starts a chain the way its users do: the first step as a job of the process-wide queue.
template <class F>
auto startChain(F f)
{
    using R = typename Base::FunctionTraits<F>::ReturnType;
    // The job and the caller share this future; the job fills it when it runs.
    auto future = std::make_shared<ContinuationFuture<R>>();
    Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<F>>(std::move(f), future));
    return future;
}

template <class T>
std::shared_ptr<ContinuationFuture<T>> readyContinuation(T value)
{
    auto future = std::make_shared<ContinuationFuture<T>>();
    // Filled before returning, so chain methods called on it see an already-ready future.
    Base::Promise<T>(future).setValue(std::move(value));
    return future;
}

} // namespace

class tst_Continuation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tests below rely on finish returning only after queued jobs have run, so no job outlives
    // its test.
    void cleanup() { Tbb::Queue::instance()->finish(); }

    void stepsRunOnWorkersAndHandOverOnTheContextThread()
    {
        QObject context;
        QThread *const contextThread = QThread::currentThread();
        // Atomic because workers write them while this thread reads. The two plain pointers are
        // written on this thread only.
        std::atomic<QThread *> firstOn{nullptr}, secondOn{nullptr};
        QThread *thirdOn = nullptr;
        QThread *finalOn = nullptr;

        auto first = startChain([&firstOn] {
            firstOn = QThread::currentThread();
            return IntResult(20);
        });
        auto second = first->continuationThenImpl(&context, [&secondOn](const IntResult &value) {
            secondOn = QThread::currentThread();
            return value.map([](int v) { return v + 1; });
        });
        // The third step fills its inner future from this thread later, so the third output
        // becomes ready only afterwards. It is joined before the checks.
        std::thread producer;
        auto third = second->continuationThen(&context, [&](const IntResult &value) {
            thirdOn = QThread::currentThread();
            auto [inner, promise] = Base::makeFuture<tl::expected<QString, QString>>();
            producer = std::thread([promise = promise, value] {
                promise.setValue(value.map([](int v) { return QString::number(v); }));
            });
            return inner;
        });
        third->thenFuncImpl(&context, [&](const tl::expected<QString, QString> &) {
            finalOn = QThread::currentThread();
        });

        // The final callback may arrive later through the event loop, hence the retrying
        // comparison with a timeout below.
        const tl::expected<QString, QString> result = Base::waitResult(third);
        producer.join();
        QCOMPARE(result.value(), QStringLiteral("21"));
        QVERIFY(firstOn.load() && firstOn.load() != contextThread);
        QVERIFY(secondOn.load() && secondOn.load() != contextThread);
        QCOMPARE(thirdOn, contextThread);
        QTRY_COMPARE_WITH_TIMEOUT(finalOn, contextThread, 30000);
    }

    void errorsTravelAlongTheChain()
    {
        QObject context;
        // map skips its function on an error, so "no disk" reaches the second future unchanged.
        auto first = startChain([] { return IntResult(tl::make_unexpected(QStringLiteral("no disk"))); });
        auto second = first->continuationThenImpl(&context, [](const IntResult &value) {
            return value.map([](int v) { return v * 2; });
        });
        QCOMPARE(Base::waitResult<IntResult>(second).error(), QStringLiteral("no disk"));
    }

    void voidStepsChain()
    {
        QObject context;
        std::atomic<int> runs{0};
        // A void first step is followed by a step taking no argument. The counter reaches 1, 2 and
        // 3 in order, so the second value is 2.
        auto first = startChain([&runs] { ++runs; });
        auto second = first->continuationThenImpl(&context, [&runs] { return ++runs; });
        auto third = second->continuationThenImpl(&context, [&runs](const int &) { ++runs; });
        Base::waitResult<void>(third);
        QCOMPARE(runs.load(), 3);
        QCOMPARE(second->value(), 2);
    }

    void contextDestroyedMidChainEndsTheChain()
    {
        Gate gate;
        // Opens the gate even when a check fails early, so the worker holding the first job is not
        // left blocked.
        const auto release = qScopeGuard([&gate] { gate.open(); });
        auto context = std::make_unique<QObject>();
        auto first = startChain([&gate] {
            gate.wait();
            return 1;
        });
        std::atomic<bool> secondRan{false};
        auto second = first->continuationThenImpl(context.get(), [&secondRan](const int &value) {
            secondRan = true;
            return value + 1;
        });
        bool finalRan = false;
        second->thenFuncImpl(context.get(), [&finalRan](const int &) { finalRan = true; });

        // The context is destroyed while the first step is still held at the gate, before any
        // later step can be handed over.
        context.reset();
        gate.open();
        QCOMPARE(Base::waitResult<int>(first), 1);
        // Delivers any pending hand-overs, and finish drains the workers, so the checks below see
        // the final state.
        QCoreApplication::processEvents();
        Tbb::Queue::instance()->finish();

        QVERIFY(!secondRan);
        QVERIFY(!finalRan);
        QVERIFY(!second->isReady());
        // The unrun step's job was released with the context: nothing keeps the first future.
        const std::weak_ptr<Base::Future<int>> firstLeft = first;
        first.reset();
        QVERIFY(firstLeft.expired());
    }

    void finishedChainKeepsNothingAlive()
    {
        QObject context;
        auto first = startChain([] { return 1; });
        auto second = first->continuationThenImpl(&context, [](const int &value) { return value + 1; });
        QCOMPARE(Base::waitResult<int>(second), 2);
        // The worker lets go of a step's job just after filling its future.
        Tbb::Queue::instance()->finish();
        const std::weak_ptr<Base::Future<int>> firstLeft = first, secondLeft = second;
        first.reset();
        second.reset();
        QVERIFY(firstLeft.expired());
        QVERIFY(secondLeft.expired());
    }

    void stepOnReadyFutureIsQueuedBeforeReturning()
    {
        Gate gate;
        const auto release = qScopeGuard([&gate] { gate.open(); });
        QObject context;
        // The source is already ready, so the step's job is enqueued inside this call. The gate
        // keeps it running, so the queue is not idle at the check.
        auto next = readyContinuation(4)->continuationThenImpl(&context, [&gate](const int &value) {
            gate.wait();
            return value * 2;
        });
        QVERIFY(!Tbb::Queue::instance()->isIdle());
        gate.open();
        QCOMPARE(Base::waitResult<int>(next), 8);
    }

    void stepWhoseFutureNobodyHoldsStillRuns()
    {
        std::atomic<bool> ran{false};
        // The returned future is dropped at once, yet the job still runs to the end.
        startChain([&ran] {
            ran = true;
            return 1;
        });
        Tbb::Queue::instance()->finish();
        QVERIFY(ran);
    }

    void readyInnerFutureFillsTheOutputAtOnce()
    {
        QObject context;
        // The inner future is already ready, so the output is filled within this call, without any
        // event processing.
        auto output = readyContinuation(3)->continuationThen(
            &context, [](const int &value) { return Base::makeReadyFuture(QString::number(value)); });
        QVERIFY(output->isReady());
        QCOMPARE(output->value(), QStringLiteral("3"));
    }
};

// Creates the application object whose event processing delivers the context-thread steps and
// callbacks.
QTEST_MAIN(tst_Continuation)
#include "tst_continuation.moc"
