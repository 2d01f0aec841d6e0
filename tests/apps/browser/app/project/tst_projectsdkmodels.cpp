// The SDK list of the project dialogs and the proxies over it.
#include "ProjectRecords.h"

#include <browser/AppNamespace.h>
#include <browser/app/project/private/CompatibleSdkFilterModel.h>
#include <browser/app/project/private/DemoSdkFilterModel.h>
#include <browser/app/project/private/SdkModel.h>
#include <browser/app/project/private/SdkSortModel.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/qtextras/ModelChecks.h>
#include <qtextras/modelview/TreeModel.h>

#include <QSignalSpy>
#include <QTest>

using namespace App::Private;
using ProjectRecords::sdk;

namespace {

// Builds a record through ProjectRecords::sdk and then overrides only its id, so each test row can
// be found by a readable id; rows default to the Bin type and internal version 56.
Pr::Sdk named(const QString &id, const QString &version, Pr::Edition edition,
              Pr::SdkType type = Pr::SdkType::Bin, quint16 internalVersion = 56)
{
    Pr::Sdk value = sdk(version, edition, type, internalVersion);
    value.id = id;
    return value;
}

// Reads IdRole from column 0 of each row, top to bottom, so on a proxy the result shows exactly
// which source rows passed a filter and in what order a sort put them.
QStringList ids(const QAbstractItemModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data(App::IdRole).toString();
    return ids;
}

// A row of chosen role values, for the soft assertions of rows without a version or an id.
class RawItem : public QtExtras::TreeItem
{
public:
    // Answers only the roles given here and ignores the column, so any role left out comes back as
    // an invalid QVariant; this lets a row lack a version or an id entirely.
    explicit RawItem(QHash<int, QVariant> values)
        : m_values(std::move(values))
    {}
    QVariant data(int, int role) const override { return m_values.value(role); }

private:
    QHash<int, QVariant> m_values;
};

} // namespace

// Checks the SDK list model and its sort, compatibility and demo filter proxies, each driven
// through its public setters and read back through item roles.
class tst_ProjectSdkModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listAndItsSize()
    {
        SdkModel model;
        const auto tester = Fakes::startModelTester(&model);
        // The spy counts cumulatively from zero, so each later comparison includes every emission
        // before it: appending three SDKs in one call yields four, and appending one, erasing a
        // present id and clearing each add one more.
        QSignalSpy size(&model, &SdkModel::sizeChanged);
        QCOMPARE(model.property("size"), QVariant(0));
        QCOMPARE(model.property("empty"), QVariant(true));
        model.append(QVector<Pr::Sdk>{named("a", "2.19", Pr::Edition::Gantry), named("b", "2.18", Pr::Edition::Revel),
                                      named("c", "2.17", Pr::Edition::Tessel)});
        QCOMPARE(size.count(), 4);
        QCOMPARE(model.property("size"), QVariant(3));
        model.append(named("d", "2.16", Pr::Edition::Cairn));
        QCOMPARE(size.count(), 5);
        // Erasing an id that no row has leaves the list unchanged and emits no size change.
        model.erase(QStringLiteral("x"));
        QCOMPARE(size.count(), 5);
        model.erase(QStringLiteral("b"));
        QCOMPARE(size.count(), 6);
        QCOMPARE(ids(model), (QStringList{"a", "c", "d"}));
        model.clear();
        QCOMPARE(size.count(), 7);
        QCOMPARE(model.property("empty"), QVariant(true));
    }

    void roles()
    {
        SdkModel model;
        model.append(named("a", "2.19.1", Pr::Edition::Orrery, Pr::SdkType::Src, 57));
        const QModelIndex row = model.index(0, 0);
        // The name role wraps the version, as "SDK (2.19.1)" here; the list gives no precision or
        // display text, and it names six roles in all.
        QCOMPARE(row.data(SdkModel::NameRole), QVariant("SDK (2.19.1)"));
        QCOMPARE(row.data(App::VersionRole), QVariant("2.19.1"));
        QCOMPARE(row.data(App::EditionRole), QVariant::fromValue(Pr::Edition::Orrery));
        QCOMPARE(row.data(App::SdkTypeRole), QVariant::fromValue(Pr::SdkType::Src));
        QCOMPARE(row.data(SdkModel::InternalVersionRole), QVariant(57));
        QVERIFY(!row.data(App::PrecisionRole).isValid());
        QVERIFY(!row.data(Qt::DisplayRole).isValid());
        QCOMPARE(model.roleNames().size(), 6);
    }

    // Editions sort in the order Tessel, Revel, Gantry, Orrery, Cairn, and within an edition
    // versions rise by number rather than by text, so 2.9 comes before 2.20.
    void sortOrder()
    {
        SdkModel model;
        model.append(QVector<Pr::Sdk>{named("g-old", "2.15", Pr::Edition::Gantry),
                                      named("r-new", "2.20", Pr::Edition::Revel),
                                      named("g-x", "x", Pr::Edition::Gantry),
                                      named("c", "2.10", Pr::Edition::Cairn),
                                      named("t", "2.21", Pr::Edition::Tessel),
                                      named("r-old", "2.9", Pr::Edition::Revel),
                                      named("o", "2.1", Pr::Edition::Orrery)});
        SdkSortModel sorted;
        sorted.setSourceModel(&model);
        // The tester is started after the source is set, so it checks the sorted rows, including
        // those inserted later.
        const auto tester = Fakes::startModelTester(&sorted);
        const QStringList order = ids(sorted);
        QCOMPARE(order.mid(0, 3), (QStringList{"t", "r-old", "r-new"}));
        QCOMPARE(order.mid(5), (QStringList{"o", "c"}));
        // A version that does not compare is equal to the others: any place among its edition.
        QCOMPARE((QSet<QString>{order[3], order[4]}), (QSet<QString>{"g-old", "g-x"}));
        // A row appended to the source is sorted in live: 2.22 lands after 2.21 at the top of the
        // Tessel group.
        model.append(named("t-newer", "2.22", Pr::Edition::Tessel));
        QCOMPARE(ids(sorted).mid(0, 2), (QStringList{"t", "t-newer"}));
    }

    // Every candidate has internal version 56 and version 2.19.2, newer than the project's.
    void compatibleSdks_data()
    {
        QTest::addColumn<Pr::Sdk>("project");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("Tessel on Bin") << named("p", "2.19.1", Pr::Edition::Tessel) << QStringList{"Tessel-Bin", "Tessel-Evaluation", "Tessel-Src"};
        QTest::newRow("Tessel on BinPro")
            << named("p", "2.19.1", Pr::Edition::Tessel, Pr::SdkType::BinPro)
            << QStringList{"Tessel-Bin", "Tessel-Evaluation", "Tessel-Src", "Revel-Bin", "Revel-Evaluation", "Revel-Src"};
        QTest::newRow("Gantry on Bin")
            << named("p", "2.19.1", Pr::Edition::Gantry)
            << QStringList{"Gantry-Bin", "Gantry-Evaluation", "Gantry-Src", "Orrery-Bin", "Orrery-Src", "Cairn-Bin", "Cairn-Src"};
        QTest::newRow("Gantry on Src")
            << named("p", "2.19.1", Pr::Edition::Gantry, Pr::SdkType::Src)
            << QStringList{"Gantry-Bin", "Gantry-Evaluation", "Gantry-Src", "Orrery-Src", "Cairn-Src"};
        QTest::newRow("Revel on Bin")
            << named("p", "2.19.1", Pr::Edition::Revel)
            << QStringList{"Tessel-Bin", "Tessel-Src", "Revel-Bin", "Revel-Evaluation", "Revel-Src", "Gantry-Bin", "Gantry-Src", "Orrery-Bin", "Orrery-Src", "Cairn-Bin", "Cairn-Src"};
    }

    // Builds one SDK for each of the 5 editions and 3 types, 15 rows in all, with ids made from
    // the enum key names such as "Tessel-Evaluation"; the expected lists keep this insertion
    // order, so the filter does not reorder rows.
    void compatibleSdks()
    {
        QFETCH(Pr::Sdk, project);
        QFETCH(QStringList, offered);
        SdkModel model;
        for (const Pr::Edition edition : {Pr::Edition::Tessel, Pr::Edition::Revel, Pr::Edition::Gantry,
                                          Pr::Edition::Orrery, Pr::Edition::Cairn}) {
            for (const Pr::SdkType type : {Pr::SdkType::Bin, Pr::SdkType::Evaluation, Pr::SdkType::Src}) {
                const QString id = QStringLiteral("%1-%2").arg(
                    QString::fromLatin1(QMetaEnum::fromType<Pr::Edition>().valueToKey(int(edition))),
                    QString::fromLatin1(QMetaEnum::fromType<Pr::SdkType>().valueToKey(int(type))));
                model.append(named(id, QStringLiteral("2.19.2"), edition, type));
            }
        }
        CompatibleSdkFilterModel filter;
        filter.setSourceModel(&model);
        const auto tester = Fakes::startModelTester(&filter);
        QSignalSpy count(&filter, &CompatibleSdkFilterModel::countChanged);
        // With no project SDK set, the filter offers nothing and reports a count of 0.
        QCOMPARE(filter.property("count"), QVariant(0));
        filter.setSdk(QVariant::fromValue(project));
        QCOMPARE(ids(filter), offered);
        QCOMPARE(filter.property("count"), QVariant(offered.size()));
        QVERIFY(count.count() > 0);
        // Setting an invalid QVariant clears the project SDK and again offers no rows.
        filter.setSdk(QVariant());
        QCOMPARE(filter.property("count"), QVariant(0));
    }

    void compatibleVersions_data()
    {
        QTest::addColumn<bool>("upgradable");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("upgradable") << true << QStringList{"same", "later-build", "next"};
        QTest::newRow("not upgradable") << false << QStringList{"same", "later-build"};
    }

    // Against a 2.19.1 project with internal version 56, "same" and the 2.19.1_hf build are always
    // offered, while 2.19.0, the uncomparable "x" and 2.18 on internal version 55 never are;
    // "next" on 2.20 and internal version 57 is offered only while upgradable is set.
    void compatibleVersions()
    {
        QFETCH(bool, upgradable);
        QFETCH(QStringList, offered);
        SdkModel model;
        model.append(QVector<Pr::Sdk>{
            named("older-build", "2.19.0", Pr::Edition::Gantry, Pr::SdkType::Bin, 56),
            named("same", "2.19.1", Pr::Edition::Gantry, Pr::SdkType::Bin, 56),
            named("later-build", "2.19.1_hf", Pr::Edition::Gantry, Pr::SdkType::Bin, 56),
            named("x", "x", Pr::Edition::Gantry, Pr::SdkType::Bin, 56),
            named("next", "2.20", Pr::Edition::Gantry, Pr::SdkType::Bin, 57),
            named("previous", "2.18", Pr::Edition::Gantry, Pr::SdkType::Bin, 55)});
        CompatibleSdkFilterModel filter;
        filter.setSourceModel(&model);
        const auto tester = Fakes::startModelTester(&filter);
        filter.setSdk(QVariant::fromValue(named("p", "2.19.1", Pr::Edition::Gantry)));
        // The spy starts after setSdk, so it sees only the effect of setUpgradable: true changes
        // nothing, which shows "next" was already offered, while false drops it and emits once.
        QSignalSpy count(&filter, &CompatibleSdkFilterModel::countChanged);
        filter.setUpgradable(upgradable);
        QCOMPARE(ids(filter), offered);
        QCOMPARE(count.count(), upgradable ? 0 : 1);
    }

    void demoSdks_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QStringList>("products");
        QTest::addColumn<Pr::Precision>("precision");
        QTest::addColumn<QStringList>("offered");
        const QStringList all{"gantry-a", "gantry-b", "gantry-c", "tessel-52", "tessel-53", "revel-a"};
        // With no versions given, every row passes whatever the product ids, but a version list
        // with no product ids passes nothing.
        QTest::newRow("no versions") << QStringList() << QStringList() << Pr::Precision::Both << all;
        QTest::newRow("no product ids") << QStringList{"2.19"} << QStringList() << Pr::Precision::Both
                                        << QStringList();
        // Version 2.19 admits "2.19" and "2.19_beta" but not "2.19.1", and only rows for a listed
        // product id stay, so revel-a is dropped.
        QTest::newRow("V and V_x, not V.x") << QStringList{"2.19"} << QStringList{"gantry", "tessel"}
                                            << Pr::Precision::Float
                                            << QStringList{"gantry-a", "gantry-b", "tessel-52", "tessel-53"};
        // Double precision keeps the Tessel build on internal version 53 and hides the one on 52,
        // though both share version 2.19.
        QTest::newRow("Double hides Tessel 52") << QStringList{"2.19"} << QStringList{"tessel"}
                                                << Pr::Precision::Double << QStringList{"tessel-53"};
        // Product ids match with letter case, so "Gantry" admits none of the gantry rows.
        QTest::newRow("letter case") << QStringList{"2.19"} << QStringList{"Gantry"} << Pr::Precision::Both
                                     << QStringList();
    }

    // Sets versions, then product ids, then precision on one filter; the expected rows hold after
    // all three are applied.
    void demoSdks()
    {
        QFETCH(QStringList, versions);
        QFETCH(QStringList, products);
        QFETCH(Pr::Precision, precision);
        QFETCH(QStringList, offered);
        SdkModel model;
        model.append(QVector<Pr::Sdk>{
            named("gantry-a", "2.19", Pr::Edition::Gantry), named("gantry-b", "2.19_beta", Pr::Edition::Gantry),
            named("gantry-c", "2.19.1", Pr::Edition::Gantry),
            named("tessel-52", "2.19", Pr::Edition::Tessel, Pr::SdkType::Bin, 52),
            named("tessel-53", "2.19", Pr::Edition::Tessel, Pr::SdkType::Bin, 53),
            named("revel-a", "2.20", Pr::Edition::Revel)});
        DemoSdkFilterModel filter;
        filter.setSourceModel(&model);
        const auto tester = Fakes::startModelTester(&filter);
        filter.setSdkVersions(versions);
        filter.setProductIds(products);
        filter.setPrecision(precision);
        QCOMPARE(ids(filter), offered);
    }

    // Uses a bare tree model rather than the SDK list so that rows can miss a role, which the list
    // itself never produces.
    void demoSdkRowsWithoutVersionOrId()
    {
        QtExtras::TreeModel model;
        model.rootItem()->pushBack(new RawItem({{App::IdRole, QStringLiteral("gantry-a")}}));
        model.rootItem()->pushBack(new RawItem({{App::VersionRole, QStringLiteral("2.19")}}));
        model.rootItem()->pushBack(new RawItem(
            {{App::IdRole, QStringLiteral("gantry-b")}, {App::VersionRole, QStringLiteral("2.19")}}));
        DemoSdkFilterModel filter;
        // Product ids and the source are set first so that setting the versions is the step that
        // filters the rows and raises the assertions.
        filter.setProductIds({QStringLiteral("gantry")});
        filter.setSourceModel(&model);
        // Both soft assertions must be announced before the call that raises them: the row without
        // a version and the row without an id each trigger one and are then left out.
        Fakes::expectSoftAssertion("version.isValid() && version.canConvert<QString>()");
        Fakes::expectSoftAssertion("id.isValid() && id.canConvert<QString>()");
        filter.setSdkVersions({QStringLiteral("2.19")});
        QCOMPARE(ids(filter), QStringList{"gantry-b"});
    }
};

// Runs the tests without a GUI application object, since only item models are exercised.
QTEST_GUILESS_MAIN(tst_ProjectSdkModels)
#include "tst_projectsdkmodels.moc"
