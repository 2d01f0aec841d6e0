/*
 * Checks the JSON records of unfinished install and unpack tasks: writing a record and reading it
 * back keeps every field, and malformed records are either rejected or read as bounded numbers.
 * Install records are read through a table of damaged inputs, with LogCapture confirming exactly
 * one soft assertion for each rejected record and none for each accepted one. Unpack records are
 * rejected without a message, except when the document is not a JSON object at all. The id-to-key
 * mapping is checked to round-trip both ASCII and non-ASCII ids.
 */
#include <package/private/TaskRecords.h>

#include <fakes/base/LogCapture.h>

#include <QTest>

#include <limits>

using Pk::Private::InstallData;
using Pk::Private::UnzipData;

namespace {

// The largest qint64, the value that oversized counts are expected to clamp to.
constexpr qint64 LARGEST = std::numeric_limits<qint64>::max();

} // namespace

// The saved form of unfinished tasks: what is written reads back, and a record edited or damaged
// by hand reads as nothing or as safe numbers, never as a task that does harm.
class tst_PkTaskRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installRoundTrip()
    {
        InstallData data;
        // A non-ASCII letter in the name checks that text outside ASCII survives the write and the
        // read.
        data.name = QStringLiteral("Brakmor SDK 2.19 \u00e9dition");
        data.archPath = QStringLiteral("/data/.tmp/a.zip");
        data.archCurrBytes = 5000;
        data.archTotalBytes = 9000;
        data.archDeclaredBytes = 8800;
        data.archBoundBytes = 8700;
        // The validator carries its own quotation marks, so they must be escaped in the JSON and
        // come back byte for byte.
        data.archValidator = "\"5f2-1b7e\"";
        data.dstPath = QStringLiteral("/data/sdks/a");
        data.state = 3;
        // 123456789012 is about 28 times 2^32, so a count narrowed to 32 bits anywhere on the way
        // would fail the comparison.
        data.diskSpaceUsage = 123456789012ULL;

        const QByteArray json = Pk::Private::writeInstallData(data);
        // Compact: no line breaks and no blanks between members.
        QVERIFY(!json.contains('\n'));
        // The separator of a key and its value, followed by a blank, would show pretty-printed
        // output.
        QVERIFY(!json.contains("\": "));
        const auto read = Pk::Private::readInstallData(json);
        QVERIFY(read);
        QCOMPARE(read->name, data.name);
        QCOMPARE(read->archPath, data.archPath);
        QCOMPARE(read->archCurrBytes, data.archCurrBytes);
        QCOMPARE(read->archTotalBytes, data.archTotalBytes);
        QCOMPARE(read->archDeclaredBytes, data.archDeclaredBytes);
        QCOMPARE(read->archBoundBytes, data.archBoundBytes);
        QCOMPARE(read->archValidator, data.archValidator);
        QCOMPARE(read->dstPath, data.dstPath);
        QCOMPARE(read->state, data.state);
        QCOMPARE(read->diskSpaceUsage, data.diskSpaceUsage);
    }

    void unzipRoundTrip()
    {
        UnzipData data;
        data.name = QStringLiteral("Tool");
        data.zipPath = QStringLiteral("/data/.tmp/t.zip");
        data.dstPath = QStringLiteral("/data/tools/t");
        data.extractedEntries = 42;
        data.diskSpaceUsage = 77;

        const auto read = Pk::Private::readUnzipData(Pk::Private::writeUnzipData(data));
        QVERIFY(read);
        QCOMPARE(read->name, data.name);
        QCOMPARE(read->zipPath, data.zipPath);
        QCOMPARE(read->dstPath, data.dstPath);
        QCOMPARE(read->extractedEntries, data.extractedEntries);
        QCOMPARE(read->diskSpaceUsage, data.diskSpaceUsage);
    }

    void readInstall_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("assertion");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("state");
        QTest::addColumn<quint64>("usage");

        // Both required paths, spliced into every row that is meant to read successfully.
        const QByteArray paths = R"("arch_path":"/a.zip","dst_path":"/d")";
        // Rejected rows name the expression that the reader's soft assertion must quote; their
        // numeric columns go unused.
        QTest::newRow("not json") << QByteArray("{oops") << false << "doc_js.isObject()"
                                  << qint64(0) << qint64(0) << 0 << quint64(0);
        QTest::newRow("array") << QByteArray("[1]") << false << "doc_js.isObject()" << qint64(0)
                               << qint64(0) << 0 << quint64(0);
        QTest::newRow("no archive") << QByteArray(R"({"dst_path":"/d"})") << false
                                    << "!arch_fpath.isEmpty()" << qint64(0) << qint64(0) << 0
                                    << quint64(0);
        // A number where the archive path should be reads as an empty path and trips the same
        // assertion as a missing one.
        QTest::newRow("archive not text") << QByteArray(R"({"arch_path":7,"dst_path":"/d"})")
                                          << false << "!arch_fpath.isEmpty()" << qint64(0)
                                          << qint64(0) << 0 << quint64(0);
        QTest::newRow("no folder") << QByteArray(R"({"arch_path":"/a.zip"})") << false
                                   << "!dst_path.isEmpty()" << qint64(0) << qint64(0) << 0
                                   << quint64(0);
        QTest::newRow("only paths") << "{" + paths + "}" << true << QString() << qint64(0)
                                    << qint64(0) << 0 << quint64(0);
        // 12.9 reads as 12, truncated rather than rounded. A total of -1 reads back as -1, while a
        // negative disk usage reads as 0.
        QTest::newRow("fractions truncate")
            << "{" + paths + R"(,"arch_curr_bytes":12.9,"arch_total_bytes":-1,"state":1})" << true
            << QString() << qint64(12) << qint64(-1) << 1 << quint64(0);
        // A state that is not a whole number, or 4294967296 (2^32, one past the 32-bit range),
        // reads as 0 rather than being cast.
        QTest::newRow("state not integral")
            << "{" + paths + R"(,"state":2.5})" << true << QString() << qint64(0) << qint64(0) << 0
            << quint64(0);
        QTest::newRow("state out of range")
            << "{" + paths + R"(,"state":4294967296})" << true << QString() << qint64(0)
            << qint64(0) << 0 << quint64(0);
        // 1e30 is beyond qint64, so the current count clamps to LARGEST. The unsigned disk usage
        // clamps to that same signed maximum, not to the quint64 maximum.
        QTest::newRow("huge counts saturate")
            << "{" + paths + R"(,"arch_curr_bytes":1e30,"disk_space_usage":1e30})" << true
            << QString() << LARGEST << qint64(0) << 0 << quint64(LARGEST);
        QTest::newRow("negative usage") << "{" + paths + R"(,"disk_space_usage":-5})" << true
                                        << QString() << qint64(0) << qint64(0) << 0 << quint64(0);
        // Numbers given as JSON strings are not parsed; both fields keep their default of 0.
        QTest::newRow("numbers as text")
            << "{" + paths + R"(,"arch_curr_bytes":"100","state":"3"})" << true << QString()
            << qint64(0) << qint64(0) << 0 << quint64(0);
    }

    void readInstall()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QFETCH(QString, assertion);
        QFETCH(qint64, current);
        QFETCH(qint64, total);
        QFETCH(int, state);
        QFETCH(quint64, usage);

        Fakes::LogCapture log;
        const auto read = Pk::Private::readInstallData(json);
        QCOMPARE(bool(read), valid);
        const QStringList asserts = log.softAsserts();
        // A rejected record returns InvalidTaskRecord and logs exactly one soft assertion whose
        // text quotes the failed expression.
        if (!valid) {
            QCOMPARE(read.error(), Pk::Error::InvalidTaskRecord);
            QCOMPARE(asserts.size(), 1);
            QVERIFY2(asserts.first().contains('"' + assertion + '"'), qPrintable(asserts.first()));
            return;
        }
        QVERIFY(asserts.isEmpty());
        QCOMPARE(read->archCurrBytes, current);
        QCOMPARE(read->archTotalBytes, total);
        // Records of older versions declare no archive size, and name no file.
        QCOMPARE(read->archDeclaredBytes, qint64(-1));
        QCOMPARE(read->archBoundBytes, qint64(-1));
        QCOMPARE(read->archValidator, QByteArray());
        QCOMPARE(read->state, state);
        QCOMPARE(read->diskSpaceUsage, usage);
    }

    void readUnzip_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint64>("entries");

        // Unlike an install record, an unpack record is rejected without its name.
        QTest::newRow("no name") << QByteArray(R"({"zip_path":"/z","dst_path":"/d"})") << false
                                 << quint64(0);
        QTest::newRow("no archive") << QByteArray(R"({"name":"n","dst_path":"/d"})") << false
                                    << quint64(0);
        QTest::newRow("no folder") << QByteArray(R"({"name":"n","zip_path":"/z"})") << false
                                   << quint64(0);
        QTest::newRow("no count")
            << QByteArray(R"({"name":"n","zip_path":"/z","dst_path":"/d"})") << true << quint64(0);
        // A count that is negative or beyond 32 bits reads as 0 while the record stays valid, so
        // no entry counts as already extracted.
        QTest::newRow("negative count restarts")
            << QByteArray(R"({"name":"n","zip_path":"/z","dst_path":"/d","extracted_entries":-3})")
            << true << quint64(0);
        QTest::newRow("count beyond 32 bits restarts")
            << QByteArray(
                   R"({"name":"n","zip_path":"/z","dst_path":"/d","extracted_entries":4294967296})")
            << true << quint64(0);
        QTest::newRow("count") << QByteArray(
            R"({"name":"n","zip_path":"/z","dst_path":"/d","extracted_entries":17})")
                               << true << quint64(17);
    }

    void readUnzip()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QFETCH(quint64, entries);

        Fakes::LogCapture log;
        const auto read = Pk::Private::readUnzipData(json);
        QCOMPARE(bool(read), valid);
        // Damaged unpack records are dropped without a message.
        QVERIFY(log.softAsserts().isEmpty());
        if (valid)
            QCOMPARE(read->extractedEntries, entries);
    }

    void unzipNotObjectAsserts()
    {
        Fakes::LogCapture log;
        // A JSON string is valid JSON but not an object. This is the one unpack rejection that
        // logs a soft assertion.
        QVERIFY(!Pk::Private::readUnzipData("\"text\""));
        const QStringList asserts = log.softAsserts();
        QCOMPARE(asserts.size(), 1);
        QVERIFY(asserts.first().contains("\"json.isObject()\""));
    }

    void idKeys_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("ascii") << QByteArray("sdk-2.19.0-community-linux");
        QTest::newRow("non-ascii") << QStringLiteral("sdk-\u00e9t\u00e9-\u4e2d").toUtf8();
    }

    void idKeys()
    {
        QFETCH(QByteArray, id);
        // keyToId must undo idToKey exactly, including for ids that hold multi-byte UTF-8
        // characters.
        QCOMPARE(Pk::Private::keyToId(Pk::Private::idToKey(id)), id);
    }
};

QTEST_GUILESS_MAIN(tst_PkTaskRecords)
#include "tst_pktaskrecords.moc"
