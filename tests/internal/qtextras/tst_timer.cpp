/*
 * Checks the Timer wrapper against what the event dispatcher actually registers: its interval, its
 * timer type, and whether it is active after firing, repeating, restarting or cancelling. Each
 * test starts a Timer, then either asks the global dispatcher for the object's registered timers
 * or spins the event loop with QTRY_* until the callback has run. The last test runs the same
 * sequence on FakeTimer, where fire() invokes the callback by hand, so the fake has to follow the
 * real timer's once/each and type rules.
 */
#include <fakes/qtextras/FakeTimer.h>
#include <qtextras/Timer.h>

#include <QAbstractEventDispatcher>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using QtExtras::Timer;
using QtExtras::TimerInterface;

namespace {

// Asks the application's event dispatcher for every timer registered on that object; an empty list
// means no timer is running.
QList<QAbstractEventDispatcher::TimerInfo> runningTimers(QObject *object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object);
}

} // namespace

class tst_Timer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows pin the threshold: 1000 ms still gets a PreciseTimer and 1001 ms gets a
    // CoarseTimer, for single-shot and repeating starts alike.
    void timerTypeFollowsTheInterval_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("interval");
        QTest::addColumn<Qt::TimerType>("type");

        QTest::newRow("once, a second") << false << 1000 << Qt::PreciseTimer;
        QTest::newRow("once, above a second") << false << 1001 << Qt::CoarseTimer;
        QTest::newRow("each, short") << true << 50 << Qt::PreciseTimer;
        QTest::newRow("each, a second") << true << 1000 << Qt::PreciseTimer;
        QTest::newRow("each, above a second") << true << 1001 << Qt::CoarseTimer;
    }
    void timerTypeFollowsTheInterval()
    {
        QFETCH(bool, repeat);
        QFETCH(int, interval);
        QFETCH(Qt::TimerType, type);

        const std::chrono::milliseconds ms(interval);
        // The static default is checked first, then the dispatcher's registration must carry the
        // same type and the exact interval.
        QCOMPARE(TimerInterface::defaultType(ms), type);
        Timer timer;
        if (repeat)
            timer.callEach(ms);
        else
            timer.callOnce(ms);
        const auto timers = runningTimers(&timer);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first().interval, interval);
        QCOMPARE(timers.first().timerType, type);
    }

    // The explicit type overrides the interval rule: 5000 ms would default to coarse and 100 ms to
    // precise, yet each timer gets the type it was given.
    void explicitTypeWins()
    {
        Timer timer;
        timer.callEach(5000ms, Qt::PreciseTimer);
        QCOMPARE(runningTimers(&timer).first().timerType, Qt::PreciseTimer);
        timer.callOnce(100ms, Qt::CoarseTimer);
        QCOMPARE(runningTimers(&timer).first().timerType, Qt::CoarseTimer);
    }

    void singleShotCallsOnceAndStops()
    {
        int calls = 0;
        Timer timer([&calls] { ++calls; });
        timer.callOnce(1ms);
        QVERIFY(timer.isActive());
        // QTRY_COMPARE spins the event loop until the count reaches 1 or the wait times out.
        QTRY_COMPARE(calls, 1);
        QVERIFY(!timer.isActive());
        // After the single shot fires, the timer must also be gone from the dispatcher, not just
        // report inactive.
        QVERIFY(runningTimers(&timer).isEmpty());
    }

    void repeatingTimerKeepsCalling()
    {
        int calls = 0;
        Timer timer([&calls] { ++calls; });
        timer.callEach(1ms);
        // Three calls rule out a single shot that happened to fire once.
        QTRY_VERIFY(calls >= 3);
        QVERIFY(timer.isActive());
        timer.cancel();
        QVERIFY(!timer.isActive());
        QVERIFY(runningTimers(&timer).isEmpty());
    }

    void startingAgainReplacesTheRunningTimer()
    {
        Timer timer;
        // The second start replaces the first, so exactly one timer remains and it has the newer
        // 2000 ms interval.
        timer.callOnce(60000ms);
        timer.callEach(2000ms);
        const auto timers = runningTimers(&timer);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first().interval, 2000);
    }

    void singleShotFunctionMayStartTheTimerAgain()
    {
        Timer timer;
        int calls = 0;
        // The callback restarts the timer while it is being called; the test expects that restart
        // to stand after the call returns.
        timer.setCallback([&] {
            ++calls;
            timer.callOnce(60000ms);
        });
        timer.callOnce(1ms);
        QTRY_COMPARE(calls, 1);
        QVERIFY(timer.isActive());
        const auto timers = runningTimers(&timer);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first().interval, 60000);
    }

    // A timer with no callback must still go inactive once its single shot has elapsed.
    void timerWithoutAFunctionStillStops()
    {
        Timer timer;
        timer.callOnce(1ms);
        QTRY_VERIFY(!timer.isActive());
    }

    void cancelOfAnIdleTimerDoesNothing()
    {
        Timer timer;
        timer.cancel();
        QVERIFY(!timer.isActive());
        // A second cancel of an already cancelled timer, like the first cancel of an idle one,
        // must change nothing.
        timer.callOnce(60000ms);
        timer.cancel();
        timer.cancel();
        QVERIFY(!timer.isActive());
        QVERIFY(runningTimers(&timer).isEmpty());
    }

    void newFunctionServesTheRunningTimer()
    {
        QString called;
        Timer timer([&called] { called = QStringLiteral("first"); });
        timer.callOnce(1ms);
        // The callback is swapped before the timer fires, so the firing runs the new callback.
        timer.setCallback([&called] { called = QStringLiteral("second"); });
        QTRY_COMPARE(called, QStringLiteral("second"));
    }

    // The running function is destroyed by setCallback; what it captured must survive its call.
    void functionMayReplaceItself()
    {
        Timer timer;
        auto label = std::make_shared<QString>(QStringLiteral("captured"));
        QString seen;
        timer.setCallback([&timer, &seen, label] {
            timer.setCallback({});
            seen = *label;
        });
        // From here on the lambda's copy is the only owner of the string.
        label.reset();
        timer.callOnce(1ms);
        QTRY_COMPARE(seen, QStringLiteral("captured"));
    }

    void fakeTimerFiresLikeTheRealOne()
    {
        int calls = 0;
        QtExtras::FakeTimer timer([&calls] { ++calls; });
        // fire() on a timer that was never started calls nothing.
        timer.fire();
        QCOMPARE(calls, 0);

        timer.callOnce(1001ms);
        // 1001 ms is just past the 1000 ms threshold, so the fake also picks the coarse type.
        QCOMPARE(timer.type(), Qt::CoarseTimer);
        timer.fire();
        // The second fire comes after the single shot has ended, so the count stays at 1.
        timer.fire();
        QCOMPARE(calls, 1);
        QVERIFY(!timer.isActive());

        timer.callEach(30000ms);
        timer.fire();
        timer.fire();
        QCOMPARE(calls, 3);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 30000ms);
        // starts() counts the two starts, callOnce and callEach, not the fires.
        QCOMPARE(timer.starts(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_Timer)
#include "tst_timer.moc"
