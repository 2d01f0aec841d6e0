/*
 * Checks the single-instance wire helpers: the raw layout and checksum of InstanceBlock, the
 * framing that initMessage builds, and how ConnectionReader parses a connection's bytes. The block
 * tests fill a block through initialiseBlock, field writes and updateChecksum, then inspect its
 * memory through bytesOf. The reader tests feed initMessage output plus trailing user bytes and
 * check each Step, the stage, instanceId and finish.
 */
#include <browser/InstanceWire.h>

#include <QTest>

#include <cstring>

using namespace App::Private;

namespace {

// A 44-byte name; initMessage and every ConnectionReader here take it, so a reader accepts only
// messages built with the same name.
const QByteArray NAME = QByteArrayLiteral("Zm9vYmFyYmF6cXV4Zm9vYmFyYmF6cXV4Zm9vYmFyYmE=");

QByteArray bytesOf(const InstanceBlock &block)
{
    // Copies the block's memory, padding included, so each field's exact offset can be checked.
    return QByteArray(reinterpret_cast<const char *>(&block), sizeof block);
}

} // namespace

class tst_InstanceWire : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a byte offset and the bytes expected there, little-endian: pid 12345 = 0x3039
    // reads 39 30 then six zeros. The rows give primary at 0, padding to 4, secondary at 4, pid at
    // 8, a 128-byte user field from 16 to 143, the checksum at 144, and padding to 152.
    void blockFieldsLieAtTheirOffsets_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("primary") << 0 << QByteArray("\x01", 1);
        QTest::newRow("padding") << 1 << QByteArray(3, '\0');
        QTest::newRow("secondary") << 4 << QByteArray("\x07\x00\x00\x00", 4);
        QTest::newRow("primary pid") << 8 << QByteArray("\x39\x30\x00\x00\x00\x00\x00\x00", 8);
        // setPrimaryUser writes the terminating zero right after the name.
        QTest::newRow("primary user") << 16 << QByteArray("alice\0", 6);
        QTest::newRow("trailing padding") << 146 << QByteArray(6, '\0');
    }

    void blockFieldsLieAtTheirOffsets()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        InstanceBlock block;
        initialiseBlock(block);
        block.primary = true;
        block.secondary = 7;
        block.primaryPid = 12345;
        setPrimaryUser(block, "alice");
        updateChecksum(block);
        QCOMPARE(bytesOf(block).mid(offset, expected.size()), expected);
    }

    void checksumCoversTheFirst144Bytes()
    {
        InstanceBlock block;
        initialiseBlock(block);
        QVERIFY(isConsistent(block));
        QCOMPARE(block.primaryPid, qint64(-1));
        const QByteArray bytes = bytesOf(block);
        // The checksum is qChecksum over bytes 0 to 143, so it leaves out itself and the trailing
        // padding, and is stored in host byte order at 144.
        QCOMPARE(block.checksum, qChecksum(bytes.constData(), 144));
        QCOMPARE(bytes.mid(144, 2), QByteArray(reinterpret_cast<const char *>(&block.checksum), 2));

        block.padding2[3] = 0x7f; // outside the checksum
        QVERIFY(isConsistent(block));
        // A covered field changes without updateChecksum, so isConsistent must fail.
        block.secondary = 1;
        QVERIFY(!isConsistent(block));
    }

    void longUserNamesAreCut()
    {
        InstanceBlock block;
        initialiseBlock(block);
        // 200 bytes are cut to 127, so the zero at index 127 fits in the 128-byte field; the
        // later, shorter name reads back alone because its zero ends the read.
        setPrimaryUser(block, QByteArray(200, 'u'));
        QCOMPARE(primaryUser(block), QByteArray(127, 'u'));
        QCOMPARE(block.primaryUser[127], '\0');
        setPrimaryUser(block, "bob");
        QCOMPARE(primaryUser(block), QByteArrayLiteral("bob"));
    }

    void initMessageLayout()
    {
        const QByteArray message = initMessage(NAME, ConnectionType::SecondaryInstance, 3);
        QCOMPARE(NAME.size(), 44);
        // An 8-byte big-endian body length (0x37 = 55), then the body: a 4-byte name length (0x2c
        // = 44), the name, a type byte (02 here), a 4-byte id (3) and a 2-byte checksum; 4 + 44 +
        // 1 + 4 + 2 = 55.
        QCOMPARE(message.size(), 8 + 55);
        QCOMPARE(message.left(8), QByteArray::fromHex("0000000000000037"));
        QCOMPARE(message.mid(8, 4), QByteArray::fromHex("0000002c"));
        QCOMPARE(message.mid(12, 44), NAME);
        QCOMPARE(message.mid(56, 5), QByteArray::fromHex("0200000003"));
        const QByteArray body = message.mid(8);
        // The checksum covers the body minus its last two bytes and is sent big-endian: 0xa1b
        // becomes bytes 0a 1b.
        const quint16 checksum = qChecksum(body.constData(), uint(body.size() - 2));
        QCOMPARE(message.right(2), QByteArray::fromHex(QByteArray::number(checksum, 16).rightJustified(4, '0')));
    }

    // A connection's bytes arrive in pieces of any size.
    void readerTakesBytesInAnyPieces_data()
    {
        QTest::addColumn<int>("pieceSize");
        // Larger than the message, so everything goes in one feed.
        QTest::newRow("whole") << 100000;
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("sevens") << 7;
    }

    void readerTakesBytesInAnyPieces()
    {
        QFETCH(int, pieceSize);
        const QByteArray bytes = initMessage(NAME, ConnectionType::Reconnect, 5) + "brakmorsdk://x";
        ConnectionReader reader(NAME);
        int handshakes = 0;
        for (int at = 0; at < bytes.size(); at += pieceSize) {
            const ConnectionReader::Step step = reader.feed(bytes.mid(at, pieceSize));
            QVERIFY(!step.close);
            if (step.handshake) {
                QCOMPARE(*step.handshake, ConnectionType::Reconnect);
                ++handshakes;
            }
        }
        // However the bytes are split, exactly one feed reports the handshake.
        QCOMPARE(handshakes, 1);
        QCOMPARE(reader.instanceId(), 5u);
        QCOMPARE(reader.finish(), std::optional<QByteArray>("brakmorsdk://x"));
    }

    void readerRejects_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray wrongChecksum = initMessage(NAME, ConnectionType::NewInstance, 1);
        // Flips one bit of the checksum, leaving length and name valid.
        wrongChecksum[wrongChecksum.size() - 2] = char(wrongChecksum[wrongChecksum.size() - 2] ^ 1);
        QTest::newRow("wrong checksum") << wrongChecksum;
        QTest::newRow("foreign name") << initMessage(NAME.left(43) + "X", ConnectionType::NewInstance, 1);
        // Body length 0x401 = 1025, one over 1 KiB; the header alone is rejected.
        QTest::newRow("header over 1 KiB") << QByteArray::fromHex("0000000000000401");
        QTest::newRow("header of 2^40") << QByteArray::fromHex("0000010000000000");
        QTest::newRow("empty body") << QByteArray::fromHex("0000000000000000") + "x";
        // The body is 8 bytes, but it claims a 255-byte name.
        QTest::newRow("body cut inside the name")
            << QByteArray::fromHex("0000000000000008") + QByteArray::fromHex("000000ff00000000");
        QTest::newRow("user bytes over 64 KiB")
            << initMessage(NAME, ConnectionType::Reconnect, 1) + QByteArray(64 * 1024 + 1, 'x');
    }

    void readerRejects()
    {
        QFETCH(QByteArray, bytes);
        ConnectionReader reader(NAME);
        QVERIFY(reader.feed(bytes).close);
        QCOMPARE(reader.stage(), ConnectionReader::Stage::Rejected);
        // Rejection is final: more bytes still close, and finish yields nothing.
        QVERIFY(reader.feed("more").close);
        QVERIFY(!reader.finish());
    }

    void userBytesUpTo64KiBAreKept()
    {
        ConnectionReader reader(NAME);
        QVERIFY(!reader.feed(initMessage(NAME, ConnectionType::Reconnect, 2)).close);
        // 65535 bytes plus one make 65536, still kept across feeds.
        QVERIFY(!reader.feed(QByteArray(64 * 1024 - 1, 'x')).close);
        QVERIFY(!reader.feed("y").close);
        QCOMPARE(reader.finish()->size(), 64 * 1024);
        // Once finish has handed the bytes over, the reader takes no more.
        QVERIFY(reader.feed("z").close);
        QVERIFY(!reader.finish());
    }

    void nothingIsDeliveredBeforeTheHandshake()
    {
        const QByteArray message = initMessage(NAME, ConnectionType::Reconnect, 2);
        ConnectionReader reader(NAME);
        // 30 bytes are the 8-byte header and 22 body bytes that end inside the name.
        QVERIFY(!reader.feed(message.left(30)).close);
        QCOMPARE(reader.stage(), ConnectionReader::Stage::Body);
        QVERIFY(!reader.finish());

        ConnectionReader handshakeOnly(NAME);
        QVERIFY(handshakeOnly.feed(message).handshake);
        // A handshake with no user bytes after it gives nothing from finish either.
        QVERIFY(!handshakeOnly.finish());
    }
};

QTEST_GUILESS_MAIN(tst_InstanceWire)
#include "tst_instancewire.moc"
