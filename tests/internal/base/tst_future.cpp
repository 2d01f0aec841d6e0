/*
 * Checks the one-shot `Future`/`Promise` pair from `Base::makeFuture`: the future is shared
 * through a `shared_ptr`, and the promise sets its value at most once. Continuations attached with
 * `thenFuncImpl` or `thenMemberImpl` belong to a context object. They run at once when the value
 * is already set in the context's thread, are queued to that thread when set from elsewhere, and
 * are dropped when the context dies. `waitResult` blocks with an optional limit and returns a
 * default value when the wait ends without one. The lifetime tests use weak pointers to show when
 * a future is freed.
 */
#include <base/Future.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

using Base::Future;
using Base::FutureError;
using Base::Promise;

using IntResult = tl::expected<int, QString>;

class tst_Future : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void continuationOnReadyFutureRunsBeforeReturn()
    {
        auto [future, promise] = Base::makeFuture<int>();
        QVERIFY(promise.setValue(7));
        QObject context;
        int seen = 0;
        std::thread::id ranOn;
        // The future is already ready, so the continuation must run inside this call on the
        // calling thread.
        future->thenFuncImpl(&context, [&](const int &value) {
            seen = value;
            ranOn = std::this_thread::get_id();
        });
        QCOMPARE(seen, 7);
        QCOMPARE(ranOn, std::this_thread::get_id());
    }

    void continuationRunsInContextThreadWhenSetFromAnotherThread()
    {
        auto [future, promise] = Base::makeFuture<QString>();
        QObject context;
        QString seen;
        QThread *ranOn = nullptr;
        future->thenFuncImpl(&context, [&](const QString &value) {
            seen = value;
            ranOn = QThread::currentThread();
        });
        // The promise is copied into the thread. Joining before the check makes sure the value is
        // set, so an empty `seen` shows the call was queued rather than run on the producer.
        std::thread producer([promise = promise] { promise.setValue(QStringLiteral("done")); });
        producer.join();
        QVERIFY(seen.isEmpty()); // queued to this thread, not run on the producer's
        // `QTRY_COMPARE` spins the event loop, which delivers the queued call.
        QTRY_COMPARE(seen, QStringLiteral("done"));
        QCOMPARE(ranOn, QThread::currentThread());
    }

    void destroyedContextCancelsContinuationAndFreesFuture()
    {
        auto [future, promise] = Base::makeFuture<int>();
        std::weak_ptr<Future<int>> weak = future;
        bool ran = false;
        {
            QObject context;
            // The context dies at the end of this block, before any value is set, so the
            // continuation must be cancelled.
            future->thenFuncImpl(&context, [&](const int &) { ran = true; });
        }
        future.reset();
        QVERIFY(weak.expired());
        // With the context gone and the last `shared_ptr` reset, the future is freed, and setting
        // a value reports `FutureGone` instead of calling anything.
        QCOMPARE(promise.setValue(1).error(), FutureError::FutureGone);
        QVERIFY(!ran);
    }

    void pendingContinuationKeepsFutureAliveUntilItRuns_data()
    {
        QTest::addColumn<bool>("fromAnotherThread");
        QTest::newRow("set in the context's thread") << false;
        QTest::newRow("set from another thread") << true;
    }

    void pendingContinuationKeepsFutureAliveUntilItRuns()
    {
        QFETCH(bool, fromAnotherThread);
        auto [future, promise] = Base::makeFuture<QString>();
        std::weak_ptr<Future<QString>> weak = future;
        QObject context;
        QString seen;
        future->thenFuncImpl(&context, [&](const QString &value) { seen = value; });
        // Only the pending continuation now holds the future; the weak pointer shows it is still
        // alive.
        future.reset();
        QVERIFY(!weak.expired());
        if (fromAnotherThread)
            std::thread([promise = promise] { promise.setValue(QStringLiteral("set")); }).join();
        else
            QVERIFY(promise.setValue(QStringLiteral("set")));
        QTRY_COMPARE(seen, QStringLiteral("set"));
        // The continuation dropped the last reference while its own call was being delivered.
        QVERIFY(weak.expired());
        // Lets any events still queued by the delivery run before the next row starts.
        QCoreApplication::processEvents();
    }

    void continuationsRunOnceEachInAttachOrder()
    {
        auto [future, promise] = Base::makeFuture<int>();
        QObject first, second;
        QStringList order;
        // Continuations on two contexts are interleaved; they must run in attach order, not
        // grouped by context.
        future->thenFuncImpl(&first, [&](const int &) { order << "a"; });
        future->thenFuncImpl(&second, [&](const int &) { order << "b"; });
        future->thenFuncImpl(&first, [&](const int &) { order << "c"; });
        QVERIFY(promise.setValue(1));
        QCOMPARE(order, (QStringList{"a", "b", "c"}));
        // Extra event processing must not run any continuation a second time.
        QCoreApplication::processEvents();
        QCOMPARE(order.size(), 3);
    }

    void secondSetValueIsRefusedAndFirstValueStays()
    {
        auto [future, promise] = Base::makeFuture<IntResult>();
        // `ready` must fire once, for the first value only.
        QSignalSpy ready(future.get(), &Base::Private::FutureSignalImpl::ready);
        QVERIFY(promise.setValue(IntResult(1)));
        // The second value is refused with `AlreadySet`, and the first one stays readable.
        QCOMPARE(promise.setValue(IntResult(2)).error(), FutureError::AlreadySet);
        QCOMPARE(future->value().value(), 1);
        QCOMPARE(ready.count(), 1);
    }

    void setValueAfterReleaseIsFutureGone()
    {
        auto [future, promise] = Base::makeFuture<void>();
        // Releasing the only future before setting the value leaves the promise nothing to deliver
        // to.
        future.reset();
        QCOMPARE(promise.setValue().error(), FutureError::FutureGone);
    }

    void memberContinuation()
    {
        struct Receiver : QObject
        {
            int value = 0;
            bool voidCalled = false;
            void onValue(const int &v) { value = v; }
            void onDone() { voidCalled = true; }
        } receiver;
        auto [future, promise] = Base::makeFuture<int>();
        // The member overload passes the value to a member function of the receiver, which also
        // serves as the context.
        future->thenMemberImpl(&receiver, &Receiver::onValue);
        promise.setValue(9);
        QCOMPARE(receiver.value, 9);

        auto voidFuture = Base::makeReadyFuture();
        // A void future calls a member function that takes no argument; being ready, it calls it
        // at once.
        voidFuture->thenMemberImpl(&receiver, &Receiver::onDone);
        QVERIFY(receiver.voidCalled);
    }

    void boundVoidPromiseFollowsAnotherFuture()
    {
        auto [source, sourcePromise] = Base::makeFuture<int>();
        auto [done, donePromise] = Base::makeFuture<void>();
        QObject context;
        // `std::bind` holds a copy of `donePromise` and discards the `int` it is called with. The
        // source's value therefore just completes `done`.
        source->thenFuncImpl(&context, std::bind(&Promise<void>::setValue, donePromise));
        QVERIFY(!done->isReady());
        sourcePromise.setValue(3);
        QVERIFY(done->isReady());
    }

    void waitOnReadyFutureRunsNoLoop()
    {
        auto future = Base::makeReadyFuture(IntResult(4));
        bool eventProcessed = false;
        QObject timerContext;
        // A zero-delay timer fires only if an event loop runs, so it staying unfired proves that
        // `waitResult` on a ready future returned without one.
        QTimer::singleShot(0, &timerContext, [&] { eventProcessed = true; });
        QCOMPARE(Base::waitResult(future).value(), 4);
        QVERIFY(!eventProcessed);
        // A limit of -1 means no limit; the plain `int` result is returned as is.
        QCOMPARE(Base::waitResult(Base::makeReadyFuture(2), -1), 2);
    }

    void waitEndedWithoutValueGivesDefault_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("threadQuits");
        QTest::newRow("limit 0") << 0 << false;
        QTest::newRow("no limit, thread quits") << -1 << true;
    }

    void waitEndedWithoutValueGivesDefault()
    {
        QFETCH(int, limit);
        QFETCH(bool, threadQuits);
        // A sentinel value that only a returned default can replace with an empty string.
        QString result = QStringLiteral("not returned");
        // On a thread of its own: quitting ends every nested loop of the thread for good.
        std::unique_ptr<QThread> waiter(QThread::create([&] {
            auto [future, promise] = Base::makeFuture<QString>();
            if (threadQuits)
                QTimer::singleShot(0, [] { QThread::currentThread()->exit(); });
            // A limit of 0 ends the wait at once, which gives the default-constructed `QString`.
            result = limit < 0 ? Base::waitResult(future) : Base::waitResult(future, limit);
        }));
        waiter->start();
        // Bounds the test at ten seconds if the wait never ends.
        QVERIFY(waiter->wait(10000));
        QCOMPARE(result, QString());
    }

    // Without a limit, only the thread quitting ends a wait early; an expected result must then
    // read as failure, never as a success that did not happen.
    void waitEndedWithoutValueIsNoSuccess()
    {
        tl::expected<void, QString> result;
        std::unique_ptr<QThread> waiter(QThread::create([&] {
            auto [future, promise] = Base::makeFuture<tl::expected<void, QString>>();
            QTimer::singleShot(0, [] { QThread::currentThread()->exit(); });
            result = Base::waitResult(future);
        }));
        waiter->start();
        QVERIFY(waiter->wait(10000));
        // A default-constructed `expected<void, …>` holds a value, so only an error returned by
        // `waitResult` makes this check pass.
        QVERIFY(!result.has_value());
    }

    void waitOnNullVoidFutureReturns()
    {
        // A null void future must return at once, both without and with a limit, instead of
        // waiting.
        Base::waitResult(std::shared_ptr<Future<void>>());
        Base::waitResult(std::shared_ptr<Future<void>>(), 10);
    }

    void waitEndsWhenValueArrivesFromAnotherThread_data()
    {
        // Delays of 0, 20 and 2000 microseconds place the value before, around and after the point
        // where the wait begins.
        QTest::addColumn<int>("delayMicroseconds");
        QTest::newRow("immediately") << 0;
        QTest::newRow("while the wait starts") << 20;
        QTest::newRow("during the loop") << 2000;
    }

    void waitEndsWhenValueArrivesFromAnotherThread()
    {
        QFETCH(int, delayMicroseconds);
        // Repeated so that the value lands on every side of the readiness check; the watchdog
        // fails the test instead of hanging it.
        for (int i = 0; i < 300; ++i) {
            auto [future, promise] = Base::makeFuture<IntResult>();
            std::atomic<bool> finished{false};
            std::thread producer([promise = promise, delayMicroseconds] {
                std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
                promise.setValue(IntResult(42));
            });
            // The watchdog polls every millisecond for up to ten seconds and aborts the whole
            // process if the wait is still stuck.
            std::thread watchdog([&finished] {
                for (int ms = 0; ms < 10000 && !finished; ++ms)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (!finished)
                    qFatal("waitResult did not return");
            });
            QCOMPARE(Base::waitResult(future).value(), 42);
            // Set before the joins so the watchdog leaves its loop instead of waiting out the full
            // ten seconds.
            finished = true;
            producer.join();
            watchdog.join();
        }
    }

    void valueOfNonTrivialTypeIsDestroyed()
    {
        // Ownership of the tracked `int` moves into the future's value, so only the future keeps
        // it alive.
        auto tracked = std::make_shared<int>(1);
        std::weak_ptr<int> weak = tracked;
        {
            auto future = Base::makeReadyFuture(std::move(tracked));
            QVERIFY(!weak.expired());
        }
        // Destroying the future must destroy its stored value; the weak pointer expiring shows the
        // `shared_ptr` inside was released.
        QVERIFY(weak.expired());
    }
};

QTEST_GUILESS_MAIN(tst_Future)
#include "tst_future.moc"
