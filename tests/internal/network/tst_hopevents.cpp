#include <network/HopEvents.h>

#include <QTest>

// What the network thread adds to a hop, and when its waiter takes it.
class tst_HopEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The transfer runs on for a while before it hears that it was let go: what it adds meanwhile
    // is neither held nor waited for, however much it is.
    void aDetachedHopHoldsNoBody_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("without a limit") << qint64(0);
        QTest::newRow("with a limit") << qint64(64 * 1024);
    }

    void aDetachedHopHoldsNoBody()
    {
        QFETCH(qint64, limit);
        int turns = 0;
        Net::HopEvents events(this, [&turns](const Net::HopEvents *) { ++turns; }, limit);
        const QByteArray piece(16 * 1024, 'b');

        events.detach();
        for (int i = 0; i < 64; ++i)
            QVERIFY(events.addBody(piece.constData(), static_cast<size_t>(piece.size())));
        QCoreApplication::processEvents();

        const Net::HopEvents::Taken taken = events.take();
        QCOMPARE(taken.body.size(), 0);
        QCOMPARE(taken.body.capacity(), 0);
        QVERIFY(!taken.resume);
        QCOMPARE(turns, 0);
    }

    // A whole answer wakes its taker once: what came before the end waits for it, whole.
    void aWholeAnswerIsTakenAtItsEnd()
    {
        int turns = 0;
        Net::HopEvents events(this, [&turns](const Net::HopEvents *) { ++turns; }, 0,
                              Net::HopEvents::Turns::AtTheEnd);
        Net::HopEvents::Head head;
        head.httpCode = 200;
        events.addHead(head);
        QVERIFY(events.addBody("whole ", 6));
        QVERIFY(events.addBody("answer", 6));
        QCoreApplication::processEvents();
        QCOMPARE(turns, 0);

        events.addEnd({});
        QCoreApplication::processEvents();
        QCOMPARE(turns, 1);
        const Net::HopEvents::Taken taken = events.take();
        QVERIFY(taken.head);
        QCOMPARE(taken.head->httpCode, 200);
        QCOMPARE(taken.body, QByteArray("whole answer"));
        QVERIFY(taken.end);
    }
};

QTEST_GUILESS_MAIN(tst_HopEvents)
#include "tst_hopevents.moc"
