/*
 * Tests QuitControl, which quits only when it has no blocks and its predicate, here the idle state
 * of a Queue, returns true. Each test's lambda reads Queue::busy by reference, so flipping busy
 * changes the answer between calls. requestClose emits closeBlocked when something holds.
 * setWantQuit and unblockQuit never emit closeBlocked; they either quit or wait. With a wanted
 * quit and a busy queue, the control polls at its interval and emits quitRequested once when the
 * queue empties.
 */
#include <browser/QuitControl.h>

#include <fakes/base/LogCapture.h>

#include <QSignalSpy>
#include <QTest>

using App::QuitControl;
using namespace std::chrono_literals;

class tst_QuitControl : public QObject
{
    Q_OBJECT

private:
    // A job queue whose business the test sets.
    struct Queue
    {
        // The predicate returns !busy, so true here holds the quit back.
        bool busy = false;
    };

    // Names the single call each table row makes after setup; the data column stores it as an int.
    enum Event { Close, WantQuit, Unblock };

private Q_SLOTS:
    void decidesOnEachEvent_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("queueBusy");
        QTest::addColumn<bool>("wantQuit");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<bool>("blockedReported");

        // Columns run blocks, queueBusy, wantQuit, event, quits, blockedReported. For example, in
        // "close, a block" one block turns requestClose into one closeBlocked and no quit.
        QTest::newRow("close, nothing holds") << 0 << false << false << int(Close) << true << false;
        QTest::newRow("close, a block") << 1 << false << false << int(Close) << false << true;
        QTest::newRow("close, queue busy") << 0 << true << false << int(Close) << false << true;
        QTest::newRow("close, both") << 2 << true << false << int(Close) << false << true;
        QTest::newRow("want quit, nothing holds") << 0 << false << false << int(WantQuit) << true
                                                  << false;
        // A held quit wish emits neither signal, unlike a held close.
        QTest::newRow("want quit, a block") << 1 << false << false << int(WantQuit) << false << false;
        QTest::newRow("want quit, queue busy") << 0 << true << false << int(WantQuit) << false
                                               << false;
        QTest::newRow("last unblock, quit wanted") << 1 << false << true << int(Unblock) << true
                                                   << false;
        QTest::newRow("last unblock, no quit wanted") << 1 << false << false << int(Unblock) << false
                                                      << false;
        // Two blocks minus one leaves one, so the wanted quit still waits.
        QTest::newRow("unblock of two, quit wanted") << 2 << false << true << int(Unblock) << false
                                                     << false;
        QTest::newRow("last unblock, queue busy") << 1 << true << true << int(Unblock) << false
                                                  << false;
    }

    void decidesOnEachEvent()
    {
        QFETCH(int, blocks);
        QFETCH(bool, queueBusy);
        QFETCH(bool, wantQuit);
        QFETCH(int, event);
        QFETCH(bool, quits);
        QFETCH(bool, blockedReported);

        Queue queue;
        // Capturing by reference lets every later change to busy reach the control.
        QuitControl control([&queue] { return !queue.busy; }, 10ms);
        for (int i = 0; i < blocks; ++i)
            control.blockQuit();
        queue.busy = queueBusy;
        if (wantQuit) {
            // Setting wantQuit while busy keeps the setup itself from quitting; the row's busy
            // state is restored afterwards.
            queue.busy = true; // kept pending, not quitting yet
            control.setWantQuit(true);
            queue.busy = queueBusy;
        }
        // Spies created after setup count only the signals caused by the event.
        QSignalSpy quit(&control, &QuitControl::quitRequested);
        QSignalSpy blocked(&control, &QuitControl::closeBlocked);

        switch (Event(event)) {
        case Close:
            control.requestClose();
            break;
        case WantQuit:
            control.setWantQuit(true);
            break;
        case Unblock:
            control.unblockQuit();
            break;
        }

        QCOMPARE(quit.count(), quits ? 1 : 0);
        QCOMPARE(blocked.count(), blockedReported ? 1 : 0);
    }

    void pendingQuitFollowsTheEndOfQueuedWork()
    {
        Queue queue{true};
        QuitControl control([&queue] { return !queue.busy; }, 5ms);
        QSignalSpy quit(&control, &QuitControl::quitRequested);
        QSignalSpy blocked(&control, &QuitControl::closeBlocked);

        control.requestClose();
        QCOMPARE(blocked.count(), 1);
        control.setWantQuit(true);
        QVERIFY(control.isPolling());
        // 20 ms spans about four 5 ms polls, and none may quit while the queue is busy.
        QTest::qWait(20);
        QCOMPARE(quit.count(), 0);

        queue.busy = false;
        QVERIFY(quit.wait(1000));
        QVERIFY(!control.isPolling());
        // A further wait shows the polling ended and no second quit follows.
        QTest::qWait(20);
        QCOMPARE(quit.count(), 1);
    }

    void givingUpAPendingQuitStopsThePolling()
    {
        Queue queue{true};
        QuitControl control([&queue] { return !queue.busy; }, 5ms);
        QSignalSpy quit(&control, &QuitControl::quitRequested);
        control.setWantQuit(true);
        // Withdrawing the wish must stop the timer, so the queue emptying later emits nothing.
        control.setWantQuit(false);
        QVERIFY(!control.isPolling());
        queue.busy = false;
        QTest::qWait(20);
        QCOMPARE(quit.count(), 0);
    }

    void unblockWithoutABlockIsRefused()
    {
        Fakes::LogCapture log;
        QuitControl control([] { return true; }, 5ms);
        QSignalSpy quit(&control, &QuitControl::quitRequested);
        control.setWantQuit(true);
        QCOMPARE(quit.count(), 1);

        // With zero blocks, unblocking trips a soft assert, keeps the count at 0 and adds no quit.
        control.unblockQuit();
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().contains(QLatin1String("m_blocks > 0")));
        QCOMPARE(control.blocks(), 0);
        QVERIFY(control.canQuit());
        QCOMPARE(quit.count(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_QuitControl)
#include "tst_quitcontrol.moc"
