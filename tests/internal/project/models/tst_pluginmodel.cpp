/*
 * Qt Test cases for PluginModel, a flat one-column model of checkable plugin rows, and
 * PluginSortProxyModel, which sorts it. Models are built in three ways: from an internal version,
 * an edition and preselected names; through PluginModel::create over a fake SDK folder; or from a
 * hand-built TreeItem root via modelOf. The helpers read one role down every row, so each test
 * compares whole ordered lists of ids or of checked ids. Other cases check that setData accepts or
 * refuses values, with the dataChanged signal and the soft-assert text it logs, and that the proxy
 * sorts by section number, then by name, and passes checks back to its source.
 */
#include <project/models/PluginModel.h>

#include <fakes/base/LogCapture.h>
#include <fakes/qtextras/ModelChecks.h>
#include <fakes/sdktree/SdkTree.h>

#include <QSignalSpy>
#include <QTest>

using Pr::Models::PluginModel;
using Pr::Models::PluginSortProxyModel;

// Names with their section numbers.
using Plugins = QVector<QPair<QString, int>>;
// Registering the pair vector lets QTest::addColumn<Plugins> and QFETCH carry it as test data.
Q_DECLARE_METATYPE(Plugins)

namespace {

// Reads the role from column 0 of each top-level row as a string; it takes QAbstractItemModel, so
// it serves both the model and the proxy. Integer roles come back as digit strings.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// Gives the ids of rows whose CheckedRole is true, in row order, so comparisons also check the
// order.
QStringList checkedNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data(PluginModel::CheckedRole).toBool())
            names << index.data(PluginModel::IdRole).toString();
    }
    return names;
}

// A model over plugins that only have a name and a section.
PluginModel *modelOf(const Plugins &plugins)
{
    // Every item is built with the same false flag, so only name and section differ between rows
    // in the sort tests.
    auto *root = new QtExtras::TreeItem;
    for (const auto &[name, section] : plugins) {
        Pr::PluginInfo info;
        info.name = name;
        info.section = section;
        root->pushBack(new PluginModel::Item(info, false));
    }
    return new PluginModel(root);
}

} // namespace

class tst_PluginModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsInMetadataOrder()
    {
        // Only Steam and Replay end up checked: neither "BrakmorWebStream" nor "Nope" ticks a row
        // or adds one through this constructor.
        PluginModel model(56, Pr::Edition::Tessel, {"Steam", "Replay", "BrakmorWebStream", "Nope"});
        // The tester checks the model's consistency for as long as it is alive.
        const auto tester = Fakes::startModelTester(&model);

        QCOMPARE(column(model, PluginModel::IdRole),
                 (QStringList{"OpenVR", "SSLSocket", "Steam", "WebStream", "Replay", "Telemetry"}));
        QCOMPARE(checkedNames(model), (QStringList{"Steam", "Replay"}));
        QCOMPARE(model.columnCount(), 1);
        // Rows have no children, so the model is a flat list.
        QVERIFY(!model.hasChildren(model.index(0, 0)));
    }

    void rowData()
    {
        PluginModel model(59, Pr::Edition::Cairn, {});
        // The row is found by id rather than by a fixed number, so the test does not depend on the
        // metadata order; a missing id gives -1, which the QVERIFY catches.
        const int row = column(model, PluginModel::IdRole).indexOf("ScenarioManager");
        QVERIFY(row >= 0);
        const QModelIndex index = model.index(row, 0);

        QCOMPARE(index.data(PluginModel::SectionNameRole), QVariant("Specials"));
        QCOMPARE(index.data(PluginModel::SectionOrderRole), QVariant(5));
        QCOMPARE(index.data(PluginModel::CheckedRole), QVariant(false));
        QCOMPARE(index.data(PluginModel::RequiredPluginsRole), QVariant(QStringList{"DataBridge"}));
        // The info text holds an HTML link.
        QVERIFY(index.data(PluginModel::InfoRole).toString().contains("<a href="));
        // Display and any role past RequiredPluginsRole return an invalid QVariant; views must
        // read the named roles.
        QVERIFY(!index.data(Qt::DisplayRole).isValid());
        QVERIFY(!index.data(PluginModel::RequiredPluginsRole + 1).isValid());
    }

    void noPluginsNoRows()
    {
        // No plugin of 2.9 is offered to Revel.
        PluginModel model(44, Pr::Edition::Revel, {"Geodetics"});
        // No rows at all, and the preselected name does not add one.
        QCOMPARE(model.rowCount(), 0);
    }

    // The SDK folder and the choice decide which plugins are offered; the metadata decides their
    // order.
    void createOffersThePluginsTheSdkHolds_data()
    {
        // Each row gives the SDK's internal version, the names passed to create, and the expected
        // ids listed and ticked.
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QStringList>("preselected");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("checked");

        // Steam is not in the SDK but is preselected, so it is listed and ticked; Ghost is
        // dropped; "BrakmorWebStream" ticks the WebStream row.
        QTest::newRow("plugins in their own folders")
            << quint16(56) << QStringList{"BrakmorWebStream", "Steam", "Ghost"}
            << QStringList{"OpenVR", "Steam", "WebStream"} << QStringList{"Steam", "WebStream"};
        // At version 53 the fake tree puts the plugins in bin; they are still found.
        QTest::newRow("plugins in bin") << quint16(53) << QStringList{"OpenVR"}
                                        << QStringList{"OpenVR", "WebStream"} << QStringList{"OpenVR"};
        // With no choice, only the SDK's plugins known to the metadata are listed, none ticked.
        QTest::newRow("nothing preselected") << quint16(56) << QStringList{}
                                             << QStringList{"OpenVR", "WebStream"} << QStringList{};
    }

    void createOffersThePluginsTheSdkHolds()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QStringList, preselected);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, checked);

        Fakes::SdkTree::Description description;
        description.internalVersion = internalVersion;
        description.edition = Pr::Edition::Tessel;
        description.parts = Fakes::SdkTree::Part::Plugins;
        // NotInTheMetadata is in the folder but appears in no expected list, so unknown plugins
        // are not offered.
        description.plugins = QStringList{"WebStream", "OpenVR", "NotInTheMetadata"};
        const Fakes::SdkTree tree(description);
        QVERIFY(tree.isValid());

        const std::unique_ptr<PluginModel> model =
            PluginModel::create(tree.sdk(), Pr::AppTemplate::Vr, preselected);
        const auto tester = Fakes::startModelTester(model.get());

        QCOMPARE(column(*model, PluginModel::IdRole), listed);
        QCOMPARE(checkedNames(*model), checked);
        // create hands back a model with no QObject parent, so the unique_ptr alone owns it.
        QVERIFY(!model->QObject::parent());
    }

    // A project's plugins that its SDK folder lacks are listed ticked, beside the SDK's others
    // unticked, each with its name and description; unticking one leaves it out of the choice.
    void createListsTheChosenPluginsTheSdkLacks()
    {
        Fakes::SdkTree::Description description;
        description.internalVersion = 56;
        description.edition = Pr::Edition::Orrery;
        description.parts = Fakes::SdkTree::Part::Plugins;
        description.plugins = QStringList{"WebStream", "Telemetry"};
        const Fakes::SdkTree tree(description);
        QVERIFY(tree.isValid());
        // "BrakmorSurround" is chosen but is expected as the row "Surround".
        const QStringList chosen{"Separate",   "OpenVR", "BrakmorSurround", "SSLSocket",
                                 "VrpnClient", "Replay", "Telemetry",       "Geodetics"};

        const std::unique_ptr<PluginModel> model =
            PluginModel::create(tree.sdk(), Pr::AppTemplate::Empty, chosen);
        const auto tester = Fakes::startModelTester(model.get());

        // WebStream, in the SDK but not chosen, is listed unticked; Telemetry, in both, appears
        // once.
        QCOMPARE(column(*model, PluginModel::IdRole),
                 (QStringList{"Separate", "OpenVR", "Surround", "SSLSocket", "VrpnClient",
                              "WebStream", "Replay", "Telemetry", "Geodetics"}));
        QCOMPARE(checkedNames(*model),
                 (QStringList{"Separate", "OpenVR", "Surround", "SSLSocket", "VrpnClient",
                              "Replay", "Telemetry", "Geodetics"}));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            // Rows for plugins the SDK lacks still get an id and info text from the metadata.
            QVERIFY(!index.data(PluginModel::IdRole).toString().isEmpty());
            QVERIFY2(!index.data(PluginModel::InfoRole).toString().isEmpty(),
                     qPrintable(index.data(PluginModel::IdRole).toString()));
        }

        const int surround = column(*model, PluginModel::IdRole).indexOf("Surround");
        // Unticking one of the eight ticked rows leaves seven.
        QVERIFY(model->setData(model->index(surround, 0), false, PluginModel::CheckedRole));
        QCOMPARE(checkedNames(*model).size(), 7);
        QVERIFY(!checkedNames(*model).contains("Surround"));
    }

    void roleNames()
    {
        const PluginModel model(new QtExtras::TreeItem);
        const QHash<int, QByteArray> names = model.roleNames();

        // Role 257 is Qt::UserRole + 1; 260 has no name, so QML cannot reach that role by name.
        QCOMPARE(names.size(), 5);
        QCOMPARE(names.value(257), QByteArray("id"));
        QCOMPARE(names.value(258), QByteArray("info"));
        QCOMPARE(names.value(259), QByteArray("sectionName"));
        QVERIFY(!names.contains(260));
        QCOMPARE(names.value(261), QByteArray("checked"));
        QCOMPARE(names.value(262), QByteArray("requiredPlugins"));
    }

    void setData_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("softAssert");

        QTest::newRow("checked true") << int(PluginModel::CheckedRole) << QVariant(true) << true
                                      << true << QString();
        // An int 1 converts to bool, so it is accepted as true.
        QTest::newRow("checked 1") << int(PluginModel::CheckedRole) << QVariant(1) << true << true
                                   << QString();
        QTest::newRow("checked false") << int(PluginModel::CheckedRole) << QVariant(false) << true
                                       << false << QString();
        // Any role but CheckedRole is refused, and the soft assert quotes the failed condition.
        QTest::newRow("id with a bool") << int(PluginModel::IdRole) << QVariant(true) << false
                                        << false << "role == PluginModel::CheckedRole";
        // A map cannot convert to bool, so it is refused.
        QTest::newRow("checked with a map")
            << int(PluginModel::CheckedRole) << QVariant(QVariantMap{{"a", 1}}) << false << false
            << "data.canConvert<bool>()";
    }

    void setData()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(bool, checked);
        QFETCH(QString, softAssert);

        PluginModel model(56, Pr::Edition::Tessel, {});
        const auto tester = Fakes::startModelTester(&model);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // With version 56, Tessel and no choice, row 2 is the unticked Steam; "checked false"
        // still counts as accepted and emits one change.
        const QModelIndex index = model.index(2, 0);
        // Collects the soft asserts logged while it lives.
        Fakes::LogCapture log;

        QCOMPARE(model.setData(index, value, role), accepted);

        QCOMPARE(index.data(PluginModel::CheckedRole).toBool(), checked);
        QCOMPARE(index.data(PluginModel::IdRole).toString(), QString("Steam"));
        if (accepted) {
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.first().at(0).toModelIndex(), index);
            QCOMPARE(changed.first().at(1).toModelIndex(), index);
            // The change names only role 261, the checked role.
            QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{261});
            QVERIFY(log.softAsserts().isEmpty());
        } else {
            QCOMPARE(changed.size(), 0);
            QCOMPARE(log.softAsserts().size(), 1);
            // The expected form is: SOFT ASSERT: "<condition>" in file <path>, line <n>.
            QVERIFY2(log.softAsserts().first().startsWith("SOFT ASSERT: \"" + softAssert + "\" in file "),
                     qPrintable(log.softAsserts().first()));
            QVERIFY(log.softAsserts().first().contains(QRegularExpression(", line \\d+$")));
        }
    }

    void sortOrder_data()
    {
        QTest::addColumn<Plugins>("plugins");
        QTest::addColumn<QStringList>("sorted");

        // In one section the names decide the order.
        QTest::newRow("same section by name")
            << Plugins{{"LeapMotion", 5}, {"Kinect", 5}}
            << QStringList{"Kinect", "LeapMotion"};
        QTest::newRow("network")
            << Plugins{{"WebStream", 4}, {"VrpnClient", 4}, {"Steam", 4},
                                            {"SSLSocket", 4}}
            << QStringList{"SSLSocket", "Steam", "VrpnClient", "WebStream"};
        // Section numbers 0, 1, 2 win over the reverse alphabetical names.
        QTest::newRow("section before name")
            << Plugins{{"Aardvark", 2}, {"Zebra", 1}, {"Middle", 0}}
            << QStringList{"Middle", "Zebra", "Aardvark"};
        // Names compare case-sensitively by code point: "ALPHA" < "Beta" < "alpha", since capitals
        // come before lowercase letters.
        QTest::newRow("capitals first")
            << Plugins{{"alpha", 3}, {"Beta", 3}, {"ALPHA", 3}}
            << QStringList{"ALPHA", "Beta", "alpha"};
    }

    void sortOrder()
    {
        QFETCH(Plugins, plugins);
        QFETCH(QStringList, sorted);

        // The model is declared before the proxy, so the proxy is destroyed first and never
        // outlives its source.
        std::unique_ptr<PluginModel> model(modelOf(plugins));
        PluginSortProxyModel proxy;
        proxy.setSourceModel(model.get());
        // The proxy shows source order until sort is called.
        proxy.sort(0, Qt::AscendingOrder);

        QCOMPARE(column(proxy, PluginModel::IdRole), sorted);
    }

    // The proxy passes a check through to its source.
    void checkThroughTheProxy()
    {
        PluginModel model(53, Pr::Edition::Orrery, {"Surround"});
        PluginSortProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.sort(0, Qt::AscendingOrder);

        // Section numbers are read as strings and compared as ints, so "10" does not sort before
        // "2".
        QStringList sections = column(proxy, PluginModel::SectionOrderRole);
        QStringList ordered = sections;
        std::sort(ordered.begin(), ordered.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(sections, ordered);

        const int row = column(proxy, PluginModel::IdRole).indexOf("Wall");
        // The proxy maps the index to its source, which then holds the preselected Surround and
        // Wall ticked, in source row order.
        QVERIFY(proxy.setData(proxy.index(row, 0), true, PluginModel::CheckedRole));
        QCOMPARE(checkedNames(model), (QStringList{"Surround", "Wall"}));
    }
};

QTEST_GUILESS_MAIN(tst_PluginModel)
#include "tst_pluginmodel.moc"
