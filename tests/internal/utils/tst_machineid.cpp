/*
 * Tests machine-identity helpers against a temporary folder of fake DMI fact files. MachineFacts
 * points the helpers at that folder and at a drive path, and writeFact and writeBoard rewrite the
 * board files before each case. The cases cover joining the board facts, drives that cannot be
 * queried, the CPU id format, the joined system info, and the machine id as a z-base-32 SHA-1
 * digest. Slots run in declaration order, so machineIdIsTheDigestOfTheSystemInfo makes the first
 * getMachineId call. machineIdStaysWhenFactsChange then expects that first id back even after the
 * facts change.
 */
#include <utils/MachineId.h>

#include <base/ZBase32.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>

using Utils::Host::MachineFacts;

namespace {

// A fact file that the table leaves out is not created at all.
const QByteArray missing = QByteArrayLiteral("<missing>");

} // namespace

class tst_MachineId : public QObject
{
    Q_OBJECT

private:
    // A QTemporaryDir removes its folder when the test object is destroyed, so the fact files
    // never outlive the run.
    QTemporaryDir m_dir;
    // Shared by every test. It is filled in once in initTestCase, and tests that need other values
    // copy it first.
    MachineFacts m_facts;

    void writeFact(const QString &name, const QByteArray &content)
    {
        // The old file is removed first so a row that wants a fact missing does not see the file
        // from an earlier row.
        QFile::remove(m_dir.filePath(name));
        if (content == missing)
            return;
        QFile file(m_dir.filePath(name));
        // On failure, QVERIFY returns only from this helper. The caller carries on, but the
        // failure is already recorded.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    void writeBoard(const QByteArray &name, const QByteArray &vendor, const QByteArray &firmware)
    {
        writeFact(QStringLiteral("board_name"), name);
        writeFact(QStringLiteral("board_vendor"), vendor);
        writeFact(QStringLiteral("bios_vendor"), firmware);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_facts.dmiFolder = m_dir.path();
        // Pointing the drive at a path that does not exist keeps the drive field empty, which
        // systemInfoJoinsTheFacts relies on.
        m_facts.drivePath = m_dir.filePath(QStringLiteral("no-such-drive"));
    }

    void motherboard_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("info");

        // Facts are joined with ":" in the order name, vendor, firmware, with the trailing line
        // end removed.
        QTest::newRow("all three") << QByteArray("B450M\n") << QByteArray("Maker Inc.\n")
                                   << QByteArray("Firmware Ltd\n") << "B450M:Maker Inc.:Firmware Ltd";
        // A missing or empty file adds no field and no extra ":".
        QTest::newRow("vendor unreadable") << QByteArray("B450M\n") << missing
                                           << QByteArray("Firmware Ltd\n") << "B450M:Firmware Ltd";
        QTest::newRow("empty file adds nothing") << QByteArray("B450M\n") << QByteArray()
                                                 << QByteArray("Fw\n") << "B450M:Fw";
        // With no readable fact, the result is a null text.
        QTest::newRow("none readable") << missing << missing << missing << QString();
        // A "\r\n" ending is stripped as a whole.
        QTest::newRow("carriage returns") << QByteArray("B\r\n") << QByteArray("V\r\n")
                                          << QByteArray("F\r\n") << "B:V:F";
        QTest::newRow("up to the first NUL") << QByteArray("B\0junk\n", 7) << QByteArray("V\n")
                                             << QByteArray("F\n") << "BV:F";
        QTest::newRow("outer blanks trimmed") << QByteArray("  B \n") << QByteArray("V\n")
                                              << QByteArray("F \n") << "B :V:F";
        // A ":" inside a fact is not escaped, so the joined text cannot be split back into fields.
        QTest::newRow("colon inside a fact") << QByteArray("A:B\n") << missing << QByteArray("F\n")
                                             << "A:B:F";
    }

    void motherboard()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, vendor);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, info);

        writeBoard(name, vendor, firmware);
        QCOMPARE(Utils::Host::getMotherboardInfo(m_facts), info);
    }

    void driveThatCannotBeAsked_data()
    {
        QTest::addColumn<QString>("path");

        // A missing path, a regular file and a character device that is not a disk must all give
        // an empty text.
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("no-such-drive"));
        QTest::newRow("plain file") << m_dir.filePath(QStringLiteral("board_name"));
        QTest::newRow("not a drive") << QStringLiteral("/dev/null");
    }

    void driveThatCannotBeAsked()
    {
        QFETCH(QString, path);

        // The "plain file" row points at board_name, so the file is written here to make sure it
        // exists.
        writeFact(QStringLiteral("board_name"), "B\n");
        // A copy keeps the shared m_facts and its drive path unchanged for later tests.
        MachineFacts facts = m_facts;
        facts.drivePath = path;
        QCOMPARE(Utils::Host::getHddInfo(facts), QString());
    }

    void cpuIdIsSixteenUpperCaseHexDigits()
    {
        const QString id = Utils::Host::getCpuId();
        // 16 hex digits hold 64 bits. The second call must return the same text.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(id).hasMatch(), qPrintable(id));
        QCOMPARE(Utils::Host::getCpuId(), id);
    }

    void systemInfoJoinsTheFacts()
    {
        writeBoard("Board\n", missing, "Firmware\n");
        // Fields are joined with ":" in this order. The board field reads "Board:Firmware" because
        // the vendor is missing, and the empty drive field leaves a trailing ":".
        const QString expected = QStringList{QSysInfo::prettyProductName(), QSysInfo::buildAbi(),
                                             QSysInfo::currentCpuArchitecture(), Utils::Host::getCpuId(),
                                             QStringLiteral("Board:Firmware"), QString()}
                                     .join(QLatin1Char(':'));
        QCOMPARE(Utils::Host::getSystemInfo(m_facts), expected);
    }

    void machineIdIsTheDigestOfTheSystemInfo()
    {
        writeBoard("Board\n", "Vendor\n", "Firmware\n");
        const QString info = Utils::Host::getSystemInfo(m_facts);

        const QByteArray id = Utils::Host::getMachineId(m_facts);
        // z-base-32 stores 5 bits per character, so 32 characters carry the 160 bits of a 20-byte
        // SHA-1 digest.
        QVERIFY2(QRegularExpression(QStringLiteral("^[YBNDRFG8EJKMCPQXOT1UWISZA345H769]{32}$"))
                     .match(QString::fromLatin1(id))
                     .hasMatch(),
                 id.constData());
        // Decoding the id must give back the SHA-1 of the UTF-8 system info read just before.
        QCOMPARE(ZBase32::Decode(id), QCryptographicHash::hash(info.toUtf8(), QCryptographicHash::Sha1));
    }

    void machineIdStaysWhenFactsChange()
    {
        const QByteArray first = Utils::Host::getMachineId(m_facts);
        writeBoard("Other board\n", missing, missing);
        MachineFacts other = m_facts;
        other.drivePath = QStringLiteral("/dev/null");

        // Both the changed facts and the default-argument call must return the id from the first
        // call.
        QCOMPARE(Utils::Host::getMachineId(other), first);
        QCOMPARE(Utils::Host::getMachineId(), first);
    }
};

QTEST_GUILESS_MAIN(tst_MachineId)
#include "tst_machineid.moc"
