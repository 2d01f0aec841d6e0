#include <network/HopEvents.h>

#include <QTest>

// What the network thread adds to a hop that its waiter let go.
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
};

QTEST_GUILESS_MAIN(tst_HopEvents)
#include "tst_hopevents.moc"
