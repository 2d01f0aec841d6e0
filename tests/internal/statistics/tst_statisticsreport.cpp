/*
 * Tests RootCollector, CompoundCollector and the Merge and Validate helpers over a small tree of
 * stub collectors. One stub returns a fixed list, appends on merge and keeps only even entries on
 * validate. Another keeps ICollector's default merge and validate, and a named CompoundCollector
 * groups children. reportRoot assembles a tree shaped like the statistics report. The tests check
 * that collect names every child and adds "version" 1, and that merge replaces snapshots, appends
 * lists and keeps only claimed keys. They also check that validate touches only claimed keys, and
 * that wrong input types raise a soft assertion and pass through or give way to the new report.
 */
#include <statistics/collectors/Merge.h>
#include <statistics/collectors/RootCollector.h>
#include <statistics/collectors/Validate.h>

#include <fakes/base/SoftAssertion.h>

#include <QTest>

using namespace Statistics;

namespace {

// A section with a fixed value whose merge appends and whose validate keeps the even numbers;
// it counts the merges it was asked for.
class ListSection final : public ICollector
{
public:
    // merges is optional and owned by the caller. When it is null, merges are not counted.
    ListSection(QString name, QVariant value, int *merges = nullptr)
        : m_name(std::move(name))
        , m_value(std::move(value))
        , m_merges(merges)
    {}
    QVariant collect() override { return m_value; }
    QVariant merge(const QVariant &old_data, const QVariant &new_data) const override
    {
        if (m_merges)
            ++*m_merges;
        return Merge::doAppend(old_data, new_data);
    }
    QVariant validate(const QVariant &data) const override
    {
        QVariantList kept;
        for (const QVariant &entry : data.toList()) {
            // A non-numeric entry converts to 0, which is even, so the string "d" is kept.
            if (entry.toInt() % 2 == 0)
                kept.append(entry);
        }
        return kept;
    }
    QString getName() const override { return m_name; }

private:
    QString m_name;
    QVariant m_value;
    int *m_merges;
};

// A section that keeps the defaults of merge and validate.
class Snapshot final : public ICollector
{
public:
    // Uses ICollector's default merge and validate. The tests show that merge takes the new value
    // and that validate of an absent value stays invalid.
    Snapshot(QString name, QVariant value)
        : m_name(std::move(name))
        , m_value(std::move(value))
    {}
    QVariant collect() override { return m_value; }
    QString getName() const override { return m_name; }

private:
    QString m_name;
    QVariant m_value;
};

class Section final : public CompoundCollector
{
public:
    // CompoundCollector takes ownership of the children; this class only adds the name.
    Section(QString name, Collectors &&children)
        : CompoundCollector(std::move(children))
        , m_name(std::move(name))
    {}
    QString getName() const override { return m_name; }

private:
    QString m_name;
};

std::unique_ptr<RootCollector> reportRoot(int *merges = nullptr)
{
    Collectors hardware;
    hardware.push_back(std::make_unique<Snapshot>("cpu", "C2"));
    Collectors children;
    children.push_back(std::make_unique<Section>("hardware", std::move(hardware)));
    children.push_back(std::make_unique<Snapshot>("software", "S2"));
    // All three list sections share one merge counter, so the count covers them together.
    children.push_back(std::make_unique<ListSection>("active_projects", QVariantList{6}, merges));
    children.push_back(std::make_unique<ListSection>("copy_demo_as_project", QVariantList{"d"}, merges));
    children.push_back(std::make_unique<ListSection>("migrated_projects", QVariantList{}, merges));
    return std::make_unique<RootCollector>(std::move(children));
}

} // namespace

class tst_StatisticsReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void collectNamesEverySectionAndTheVersion()
    {
        // With no children the report holds only the version.
        QCOMPARE(RootCollector({}).collect(), QVariant(QVariantMap{{"version", 1}}));

        Collectors twins;
        twins.push_back(std::make_unique<Snapshot>("same", 1));
        twins.push_back(std::make_unique<Snapshot>("same", 2));
        twins.push_back(std::make_unique<Snapshot>("version", 7));
        // With duplicate names the later child wins, and the root's version 1 replaces a child
        // named "version".
        QCOMPARE(RootCollector(std::move(twins)).collect(),
                 QVariant(QVariantMap{{"same", 2}, {"version", 1}}));

        const QVariantMap report = reportRoot()->collect().toMap();
        QCOMPARE(report.value("hardware"), QVariant(QVariantMap{{"cpu", "C2"}}));
        // QVariantMap keeps keys sorted, hence the alphabetical order.
        QCOMPARE(report.keys(), QStringList({"active_projects", "copy_demo_as_project", "hardware",
                                             "migrated_projects", "software", "version"}));
    }

    void mergeReplacesSnapshotsAndAppendsEvents()
    {
        const QVariantMap stored{
            {"hardware", QVariantMap{{"cpu", "C1"}, {"gone", "x"}}},
            {"software", "S1"},
            {"active_projects", QVariantList{2, 4}},
            {"copy_demo_as_project", QVariantList{}},
            {"migrated_projects", QVariantList{"m"}},
            {"version", 1},
            {"unclaimed", true},
        };
        int merges = 0;
        const auto root = reportRoot(&merges);
        const QVariant merged = root->merge(stored, root->collect());
        // hardware is replaced whole, so "gone" disappears, and the unclaimed key is dropped.
        // Lists are appended: 2, 4 plus 6 gives 2, 4, 6, and "m" plus nothing stays "m".
        QCOMPARE(merged, QVariant(QVariantMap{
                             {"hardware", QVariantMap{{"cpu", "C2"}}},
                             {"software", "S2"},
                             {"active_projects", QVariantList{2, 4, 6}},
                             {"copy_demo_as_project", QVariantList{"d"}},
                             {"migrated_projects", QVariantList{"m"}},
                             {"version", 1},
                         }));
        // One merge for each of the three list sections; the snapshots and the hardware section do
        // not count.
        QCOMPARE(merges, 3);
    }

    void mergeOfAnInvalidStoredReportTakesTheNewOne()
    {
        int merges = 0;
        const auto root = reportRoot(&merges);
        const QVariant fresh = root->collect();
        // An invalid stored report is replaced by the fresh one without asking any child to merge.
        QCOMPARE(root->merge(QVariant(), fresh), fresh);
        QCOMPARE(merges, 0);
    }

    void mergeOfAStoredListAssertsOnceAndTakesTheNewReport()
    {
        const auto root = reportRoot();
        const QVariant fresh = root->collect();
        // A stored list is not a map, so the assertion fires once and the new report is taken.
        Fakes::expectSoftAssertion(
            "(old_data.type() == QVariant::Map || !old_data.isValid()) && new_data.type() == QVariant::Map");
        QCOMPARE(root->merge(QVariantList{1, 2}, fresh), fresh);
    }

    void validateCleansOnlyWhatItsChildrenClaim()
    {
        const auto root = reportRoot();
        QCOMPARE(root->validate(QVariant()), QVariant());

        const QVariant stored = QVariantMap{{"active_projects", QVariantList{1, 2, 3, 4}},
                                            {"software", "S1"},
                                            {"version", 1},
                                            {"unclaimed", true}};
        // Only active_projects is filtered, from 1, 2, 3, 4 down to 2, 4. Snapshots, version and
        // the unclaimed key pass through unchanged.
        const QVariantMap validated = root->validate(stored).toMap();
        QCOMPARE(validated.value("active_projects"), QVariant(QVariantList{2, 4}));
        QCOMPARE(validated.value("software"), QVariant("S1"));
        QCOMPARE(validated.value("version"), QVariant(1));
        QCOMPARE(validated.value("unclaimed"), QVariant(true));

        Fakes::expectSoftAssertion("data.type() == QVariant::Map");
        // Input that is not a map raises the assertion and comes back unchanged.
        QCOMPARE(root->validate(QVariantList{1}), QVariant(QVariantList{1}));
    }

    void validateOfAnEmptyMapAddsTheFiveSections()
    {
        // Every child's name is added. List sections validate a missing value to an empty list,
        // while the snapshot and the hardware section stay invalid. No version is added.
        const QVariantMap validated = reportRoot()->validate(QVariantMap()).toMap();
        QCOMPARE(validated.keys(), QStringList({"active_projects", "copy_demo_as_project", "hardware",
                                                "migrated_projects", "software"}));
        QCOMPARE(validated.value("active_projects"), QVariant(QVariantList()));
        QVERIFY(!validated.value("hardware").isValid());
        QVERIFY(!validated.value("software").isValid());
    }

    void doAppend_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("two lists") << QVariant(QVariantList{1, 2}) << QVariant(QVariantList{3})
                                   << QVariantList{1, 2, 3};
        QTest::newRow("equal entries stay") << QVariant(QVariantList{1}) << QVariant(QVariantList{1})
                                            << QVariantList{1, 1};
        // A map converts to an empty list, so only the second list remains.
        QTest::newRow("a map counts as empty") << QVariant(QVariantMap{{"a", 1}}) << QVariant(QVariantList{3})
                                               << QVariantList{3};
        QTest::newRow("two invalid values") << QVariant() << QVariant() << QVariantList{};
    }

    void doAppend()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(QVariantList, expected);
        QCOMPARE(Merge::doAppend(first, second), QVariant(expected));
    }

    void addTimestampSetsOrReplacesTheMoment()
    {
        // An existing expires_at is replaced by the new moment as qint64. Input that is not a map
        // becomes a fresh map holding only expires_at.
        QCOMPARE(Validate::addTimestamp(QVariantMap{{"id", "p"}, {"expires_at", 5}}, 9),
                 QVariant(QVariantMap{{"id", "p"}, {"expires_at", qint64(9)}}));
        QCOMPARE(Validate::addTimestamp(QVariant("text"), 9), QVariant(QVariantMap{{"expires_at", qint64(9)}}));
    }

    void validateByTimestamp_data()
    {
        // An entry is kept only when expires_at is a number, integer or double, strictly after
        // now. The same second, text, a missing moment and a non-map are all dropped.
        const qint64 now = 1'700'000'000;
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a second ahead") << QVariant(QVariantMap{{"id", "p"}, {"expires_at", now + 1}}) << true;
        QTest::newRow("read back from JSON") << QVariant(QVariantMap{{"id", "p"}, {"expires_at", double(now + 1)}})
                                             << true;
        QTest::newRow("this very second") << QVariant(QVariantMap{{"id", "p"}, {"expires_at", now}}) << false;
        QTest::newRow("text") << QVariant(QVariantMap{{"id", "p"}, {"expires_at", "soon"}}) << false;
        QTest::newRow("missing") << QVariant(QVariantMap{{"id", "p"}}) << false;
        QTest::newRow("no map") << QVariant(QVariantList{1}) << false;
    }

    void validateByTimestamp()
    {
        QFETCH(QVariant, entry);
        QFETCH(bool, kept);
        const QVariant id = entry.toMap().value("id");
        // The entry is changed in place: it always ends up a map without expires_at and keeps its
        // id. For the list row, the id is invalid both before and after.
        QCOMPARE(Validate::validateByTimestamp(entry, [] { return qint64(1'700'000'000); }), kept);
        QCOMPARE(entry.type(), QVariant::Map);
        QVERIFY(!entry.toMap().contains("expires_at"));
        QCOMPARE(entry.toMap().value("id"), id);
    }
};

QTEST_GUILESS_MAIN(tst_StatisticsReport)
#include "tst_statisticsreport.moc"
