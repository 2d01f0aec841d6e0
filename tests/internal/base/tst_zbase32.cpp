/*
 * Tests the ZBase32 encoder and decoder: fixed byte-to-text pairs, the encoded length for each
 * input size with a round trip, and how decoding treats case, separators, characters outside the
 * alphabet and left-over bits. Debug lines are collected per test, so decoding that should be
 * silent can be checked as silent, and empty input can be checked to raise exactly one soft
 * assertion.
 */
#include <base/ZBase32.h>

#include <QTest>

namespace {

QStringList g_debugLines;

void collectDebugLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        g_debugLines << message;
}

// Deterministic bytes that vary from byte to byte, so a round trip cannot pass by chance on
// uniform data.
QByteArray sampleBytes(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((i * 97 + 13) & 0xFF));
    return bytes;
}

} // namespace

class tst_ZBase32 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        g_debugLines.clear();
        qInstallMessageHandler(collectDebugLines);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void encode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("zero byte") << QByteArray(1, '\0') << QByteArray("yy");
        QTest::newRow("all bits set") << QByteArray("\xff") << QByteArray("9h");
        QTest::newRow("three bytes") << QByteArray("\xf0\xbf\xc7") << QByteArray("6n9hq");
        QTest::newRow("one full group") << QByteArray("hello") << QByteArray("pb1sa5dx");
        QTest::newRow("counting bytes") << QByteArray::fromHex("000102030405") << QByteArray("yyyoryaryw");
        QTest::newRow("text") << QByteArray("Hello, World!") << QByteArray("jb1sa5dxfoofq551pt1nn");
    }

    void encode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);

        QCOMPARE(ZBase32::Encode(bytes), text);
    }

    // Each character holds five bits and the last one is padded, so the length is the bit count
    // divided by five and rounded up: 4 bytes are 32 bits and 32 / 5 = 6.4, giving 7 characters;
    // 20 bytes are 160 bits, exactly 32 characters; 41 bytes are 328 bits, giving 66.
    void lengths_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("characters");

        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 4;
        QTest::newRow("3") << 3 << 5;
        QTest::newRow("4") << 4 << 7;
        QTest::newRow("5") << 5 << 8;
        QTest::newRow("6") << 6 << 10;
        QTest::newRow("digest") << 20 << 32;
        QTest::newRow("41") << 41 << 66;
    }

    void lengths()
    {
        QFETCH(int, bytes);
        QFETCH(int, characters);

        const QByteArray data = sampleBytes(bytes);
        const QByteArray text = ZBase32::Encode(data);
        QCOMPARE(text.size(), characters);
        // The round trip shows that the padding bits of the last character are dropped rather than
        // decoded into an extra byte.
        QCOMPARE(ZBase32::Decode(text), data);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("lower case") << QByteArray("pb1sa5dx") << QByteArray("hello");
        QTest::newRow("upper case") << QByteArray("PB1SA5DX") << QByteArray("hello");
        QTest::newRow("blanks and dashes") << QByteArray(" pb1s-a5dx ") << QByteArray("hello");
        QTest::newRow("characters outside the alphabet")
            << QByteArray("0pb1lsav5d2x\xc3\xa9") << QByteArray("hello");
        // Two characters give ten bits: eight make one byte and the two left over are discarded,
        // while one character's five bits are too few for any byte.
        QTest::newRow("left-over bits dropped") << QByteArray("yb") << QByteArray(1, '\0');
        QTest::newRow("single character") << QByteArray("y") << QByteArray();
        QTest::newRow("nothing usable") << QByteArray("-- 0") << QByteArray();
        // Nine characters are 45 bits: 40 make the five bytes, and the five bits of the ninth
        // character are too few for another.
        QTest::newRow("group of eight and one") << QByteArray("pb1sa5dxy") << QByteArray("hello");
    }

    void decode()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);

        QCOMPARE(ZBase32::Decode(text), bytes);
        // Every row, even one with ignored characters, must decode without a soft assertion.
        QVERIFY(g_debugLines.isEmpty());
    }

    void decodingNothingIsReported()
    {
        QCOMPARE(ZBase32::Decode(QByteArray()), QByteArray());
        QCOMPARE(g_debugLines.size(), 1);
        QVERIFY(g_debugLines.first().startsWith(QLatin1String("SOFT ASSERT: \"size\" in file ")));
        // The expected message pins the file and line of the check inside the decoder, so moving
        // that check breaks this test.
        QVERIFY(g_debugLines.first().endsWith(QLatin1String("src/internal/base/ZBase32.cpp, line 84")));
    }
};

QTEST_GUILESS_MAIN(tst_ZBase32)
#include "tst_zbase32.moc"
