/*
 * A table test of bytesToString: one decimal place, with units b, Kb, Mb and Gb in steps of 1024,
 * and Gb as the largest unit.
 */
#include <utils/ByteSize.h>

#include <QTest>

class tst_ByteSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytesToString_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero") << quint64(0) << "0.0 b";
        QTest::newRow("below a kilobyte") << quint64(1023) << "1023.0 b";
        QTest::newRow("one kilobyte") << quint64(1024) << "1.0 Kb";
        QTest::newRow("one and a half kilobytes") << quint64(1536) << "1.5 Kb";
        // 1048575 is below 1048576, so Kb is chosen; 1048575 / 1024 = 1023.999 rounds to 1024.0
        // only when it is formatted.
        QTest::newRow("unit chosen before rounding") << quint64(1048575) << "1024.0 Kb";
        QTest::newRow("one megabyte") << quint64(1048576) << "1.0 Mb";
        QTest::newRow("one gigabyte") << (quint64(1) << 30) << "1.0 Gb";
        // 2 << 40 bytes is 2048 units of 2^30, and with no larger unit it stays in Gb.
        QTest::newRow("no unit after gigabytes") << (quint64(2) << 40) << "2048.0 Gb";
    }

    void bytesToString()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);

        QCOMPARE(Utils::bytesToString(bytes), text);
    }
};

QTEST_GUILESS_MAIN(tst_ByteSize)
#include "tst_bytesize.moc"
