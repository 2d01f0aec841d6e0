/*
 * Tests the collectors that gather CPU, GPU, RAM, OS and display facts. Each collector can take a
 * SystemProbes value whose fields replace its real sources: the cpuinfo path, sysconf, the product
 * version, screen capture and the process timeout. The programs the GPU collector runs are served
 * by Fakes::SystemPrograms, whose listing, per-slot details, hang setting and recorded calls are
 * cleared before each test. The combined hardware and software collectors are checked only for the
 * sections they hold.
 */
#include <statistics/collectors/HardwareCollector.h>
#include <statistics/collectors/SystemCollectors.h>

#include <fakes/fs/FileTree.h>
#include <fakes/statistics/SystemPrograms.h>

#include <QTest>

#include <unistd.h>

using namespace Statistics;

// Needed so a QTest data column can hold a vector of screens.
Q_DECLARE_METATYPE(QVector<Statistics::ScreenFacts::Screen>)

// The programs that the collectors start are the stand-ins of Fakes::SystemPrograms.
class tst_SystemCollectors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_programs.isValid()); }
    // Clears the previous test's listing, details, hang setting and call record.
    void init() { m_programs.clear(); }

    // The name comes from the first "model name" line, taking the text after its first ": " and
    // trimmed, so " Acme X1 " becomes "Acme X1". Later colons stay part of the name. The key is
    // matched case-sensitively, so "Model name" yields an empty name.
    void cpu_data()
    {
        QTest::addColumn<QByteArray>("cpuinfo");
        QTest::addColumn<QString>("name");
        QTest::newRow("first of several") << QByteArray("processor\t: 0\nmodel name\t:  Acme X1 \nprocessor\t: 1\n"
                                                        "model name\t: Acme X2\n")
                                          << "Acme X1";
        QTest::newRow("colon inside the model") << QByteArray("model name\t: Acme: Turbo 9\n") << "Acme: Turbo 9";
        QTest::newRow("capital M") << QByteArray("Model name\t: Acme\n") << "";
        QTest::newRow("no model") << QByteArray("processor\t: 0\n") << "";
    }

    void cpu()
    {
        QFETCH(QByteArray, cpuinfo);
        QFETCH(QString, name);
        SystemProbes probes;
        probes.cpuinfoPath = m_dir.filePath("cpuinfo");
        QVERIFY(Fakes::writeFile(probes.cpuinfoPath, cpuinfo));
        // The result is always a one-entry list, even when no model is found.
        QCOMPARE(CPUCollector(probes).collect(), QVariant(QVariantList{QVariantMap{{"name", name}}}));
    }

    void cpuWithoutTheFile()
    {
        SystemProbes probes;
        probes.cpuinfoPath = m_dir.filePath("missing");
        // An unreadable file still yields one entry, with a null name.
        QCOMPARE(CPUCollector(probes).collect(), QVariant(QVariantList{QVariantMap{{"name", QString()}}}));
    }

    // Only "VGA compatible controller" and "Display controller" lines are kept; the host bridge
    // and the "3D controller" are skipped. The name is cut at the next ": ", so "Other: Model Y"
    // gives "Other". Slots without detail output get -1 for memory.
    void gpuListing()
    {
        writeListing("00:01.0 Host bridge: Acme Root\n"
                     "00:02.0 VGA compatible controller: Vendor Corp Model X (rev 02)\n"
                     "01:00.0 VGA compatible controller: Other: Model Y\n"
                     "02:00.0 3D controller: Acme Compute\n"
                     "03:00.0 Display controller: Acme VGA Bridge\n");
        writeDetail("00:02.0", "\tMemory at e0000000 (64-bit, prefetchable) [size=256M]\n");
        const QVariantList gpus = GPUCollector().collect().toList();
        QCOMPARE(gpus, (QVariantList{
                           QVariantMap{{"name", "Vendor Corp Model X (rev 02)"}, {"memory_mb", qint64(256)}},
                           QVariantMap{{"name", "Other"}, {"memory_mb", qint64(-1)}},
                           QVariantMap{{"name", "Acme VGA Bridge"}, {"memory_mb", qint64(-1)}},
                       }));
        // One listing call, then one detail call per kept slot in listing order, including slots
        // with no detail output.
        QCOMPARE(m_programs.lspciCalls(), QStringList({"0:", "3:-v -s 00:02.0", "3:-v -s 01:00.0", "3:-v -s 03:00.0"}));
    }

    // Only lines starting "Memory at" count, and the largest region is taken in MiB: 256M beats
    // 16M, and 8G gives 8 × 1024 = 8192. A region given only in K rounds down to 0. Lower-case
    // units, bare byte counts and I/O port ranges are ignored, leaving -1.
    void gpuMemory_data()
    {
        QTest::addColumn<QByteArray>("detail");
        QTest::addColumn<qint64>("memory");
        QTest::newRow("largest region") << QByteArray("\tMemory at a (32-bit) [size=16M]\n"
                                                      "\tMemory at b (64-bit) [size=256M]\n"
                                                      "\tMemory at c (32-bit) [size=128K]\n")
                                        << qint64(256);
        QTest::newRow("gibibytes") << QByteArray("\tMemory at a [size=8G]\n") << qint64(8192);
        QTest::newRow("kibibytes only") << QByteArray("\tMemory at a [size=128K]\n") << qint64(0);
        QTest::newRow("lower-case unit and no unit") << QByteArray("\tMemory at a [size=16m]\n"
                                                                   "\tMemory at b [size=4096]\n")
                                                     << qint64(-1);
        QTest::newRow("not a memory line") << QByteArray("\tI/O ports at 1000 [size=128M]\n") << qint64(-1);
        QTest::newRow("none") << QByteArray("\tFlags: bus master\n") << qint64(-1);
    }

    void gpuMemory()
    {
        QFETCH(QByteArray, detail);
        QFETCH(qint64, memory);
        writeListing("00:02.0 VGA compatible controller: Acme\n");
        writeDetail("00:02.0", detail);
        QCOMPARE(GPUCollector().collect(),
                 QVariant(QVariantList{QVariantMap{{"name", "Acme"}, {"memory_mb", memory}}}));
    }

    void gpuWithoutLspci()
    {
        // PATH is replaced by one holding only a shell, so the listing program cannot be found. It
        // is restored before the comparison, so a failed check cannot leave it changed; the
        // collector then gives an empty list.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", m_programs.shellOnlyPath().toLocal8Bit());
        const QVariant gpus = GPUCollector().collect();
        qputenv("PATH", path);
        QCOMPARE(gpus, QVariant(QVariantList()));
    }

    void aHangingListingIsKilledAndWhatArrivedCounts()
    {
        writeListing("00:02.0 VGA compatible controller: Acme\n");
        // The fake program writes its output and then does not exit. With a 300 ms timeout it is
        // killed, and the listing line that already arrived still yields a GPU, with -1 memory.
        m_programs.setHanging(true);
        SystemProbes probes;
        probes.processTimeout = std::chrono::milliseconds(300);
        QCOMPARE(GPUCollector(probes).collect(),
                 QVariant(QVariantList{QVariantMap{{"name", "Acme"}, {"memory_mb", qint64(-1)}}}));
    }

    // memory_mb is pages × page size in whole MiB: 2,000,000 × 4096 = 8,192,000,000 bytes, which
    // is 7812.5 MiB, cut to 7812. If either sysconf value is -1, the result is 0.
    void ram_data()
    {
        QTest::addColumn<long>("pages");
        QTest::addColumn<long>("pageSize");
        QTest::addColumn<quint64>("memory");
        QTest::newRow("fraction dropped") << 2'000'000L << 4096L << quint64(7812);
        QTest::newRow("pages unknown") << -1L << 4096L << quint64(0);
        QTest::newRow("page size unknown") << 1000L << -1L << quint64(0);
    }

    void ram()
    {
        QFETCH(long, pages);
        QFETCH(long, pageSize);
        QFETCH(quint64, memory);
        SystemProbes probes;
        // Stands in for sysconf, answering only the two page queries and giving 0 for anything
        // else.
        probes.sysconf = [=](int name) { return name == _SC_PHYS_PAGES ? pages : name == _SC_PAGESIZE ? pageSize : 0; };
        QCOMPARE(RAMCollector(probes).collect(), QVariant(QVariantMap{{"memory_mb", memory}}));
    }

    // The product version is used as it is, even when empty. Only "unknown" makes the collector
    // look elsewhere, and for that row "6.1.0-test" is expected.
    void os_data()
    {
        QTest::addColumn<QString>("productVersion");
        QTest::addColumn<QString>("version");
        QTest::newRow("from Qt") << "12" << "12";
        QTest::newRow("empty stays") << "" << "";
        QTest::newRow("unknown asks uname") << "unknown" << "6.1.0-test";
    }

    void os()
    {
        QFETCH(QString, productVersion);
        QFETCH(QString, version);
        SystemProbes probes;
        probes.productVersion = [productVersion] { return productVersion; };
        QCOMPARE(OSCollector(probes).collect(),
                 QVariant(QVariantMap{{"name", QSysInfo::productType()}, {"version", version}}));
    }

    // Width and height are the logical size times the scale, kept as doubles without rounding:
    // 1536 × 1.25 = 1920 and 911 × 1.5 = 1366.5. An integer scale of 1 comes back as 1.0.
    void displays_data()
    {
        QTest::addColumn<QVector<ScreenFacts::Screen>>("screens");
        QTest::addColumn<QVariantList>("displays");
        QTest::newRow("none") << QVector<ScreenFacts::Screen>() << QVariantList();
        QTest::newRow("scaled") << QVector<ScreenFacts::Screen>{{QSize(1536, 864), 1.25}}
                                << QVariantList{QVariantMap{{"width", 1920.0}, {"height", 1080.0}, {"scale", 1.25}}};
        QTest::newRow("fraction stays") << QVector<ScreenFacts::Screen>{{QSize(911, 500), 1.5}, {QSize(10, 20), 1}}
                                        << QVariantList{
                                               QVariantMap{{"width", 1366.5}, {"height", 750.0}, {"scale", 1.5}},
                                               QVariantMap{{"width", 10.0}, {"height", 20.0}, {"scale", 1.0}},
                                           };
    }

    void displays()
    {
        QFETCH(QVector<ScreenFacts::Screen>, screens);
        QFETCH(QVariantList, displays);
        SystemProbes probes;
        // Shared between the probes copy held by the collector and this test, so the capture below
        // is seen by the collector.
        probes.screens = std::make_shared<ScreenFacts>([screens] { return screens; });
        DisplayCollector collector(probes);
        // Before capture() the collector reports no displays, even though the function has screens
        // to give.
        QCOMPARE(collector.collect(), QVariant(QVariantList()));
        probes.screens->capture();
        QCOMPARE(collector.collect(), QVariant(displays));
    }

    void hardwareHoldsItsFourSections()
    {
        // An empty listing keeps the GPU section from making any detail calls.
        writeListing("");
        const QVariantMap hardware = HardwareCollector().collect().toMap();
        // Keys of a QVariantMap come back sorted, so this fixes the exact set of sections.
        QCOMPARE(hardware.keys(), QStringList({"cpu", "displays", "gpu", "ram"}));
        QCOMPARE(SoftwareCollector().collect().toMap().keys(), QStringList{"os"});
    }

private:
    void writeListing(const QByteArray &listing) { m_programs.setListing(listing); }
    void writeDetail(const QString &slot, const QByteArray &detail) { m_programs.setDetail(slot, detail); }

    Fakes::SystemPrograms m_programs;
    // Created once for the whole test object; each CPU test writes its file afresh.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_SystemCollectors)
#include "tst_systemcollectors.moc"
