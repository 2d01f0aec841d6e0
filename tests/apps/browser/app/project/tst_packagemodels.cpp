// The add-on and asset models of the project dialogs; every case runs for both kinds.
#include <browser/app/project/private/AddonModels.h>
#include <browser/app/project/private/AssetModels.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/qtextras/ModelChecks.h>

#include <QSignalSpy>
#include <QTest>

using namespace App::Private;

namespace {

// Name and title are made from the id, the OS is always Linux and the version defaults to "1.0".
// Two values built from the same arguments are therefore alike in every field these tests compare.
template <typename T>
T package(const QString &id, const QString &version = QStringLiteral("1.0"))
{
    T value;
    value.id = id;
    value.version = version;
    value.name = id + QStringLiteral("-name");
    value.title = id + QStringLiteral(" title");
    value.os = Utils::OsType::Linux;
    return value;
}

// Reads PACKAGE_ID_ROLE from column 0 of each row, in row order. It serves chosen-list, available
// and filter models alike.
QStringList ids(const QAbstractItemModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data(PACKAGE_ID_ROLE).toString();
    return ids;
}

// The kinds' differences in one place: the list model, its property names and the value type.
template <typename List, typename T>
struct Kind
{
    using ListModel = List;
    using Value = T;
};
using AddonKind = Kind<PrAddonListModel, Pr::Addon>;
using AssetKind = Kind<PrAssetListModel, Pr::Asset>;

QVariantList chosen(const QObject &list)
{
    // Add-on lists carry an "addons" property, and any other list is read through "assets". This
    // lets one template serve both kinds.
    const char *name = list.metaObject()->indexOfProperty("addons") >= 0 ? "addons" : "assets";
    return list.property(name).toList();
}

QStringList chosenIds(const QObject &list)
{
    const char *name = list.metaObject()->indexOfProperty("addonsIds") >= 0 ? "addonsIds" : "assetsIds";
    return list.property(name).toStringList();
}

template <typename K>
void appendAndErase()
{
    using T = typename K::Value;
    typename K::ListModel list;
    const auto tester = Fakes::startModelTester(&list);
    QSignalSpy changed(&list, &K::ListModel::changed);
    const T a = package<T>(QStringLiteral("a"));

    // The same value appended twice leaves one row and emits changed once. Appending a value
    // already in the list is ignored.
    list.append(QVariant::fromValue(a));
    list.append(QVariant::fromValue(a));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ids(list), QStringList{"a"});
    // The same id with another version counts as a new value, so it adds a second "a" row and a
    // second changed signal.
    list.append(QVariant::fromValue(package<T>(QStringLiteral("a"), QStringLiteral("2.0"))));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(ids(list), (QStringList{"a", "a"}));
    list.append(QVariant::fromValue(package<T>(QStringLiteral("b"))));
    QCOMPARE(chosenIds(list), (QStringList{"a", "a", "b"}));

    // After appending "b" the count stood at 3. Erasing an id that no row holds changes nothing
    // and emits nothing, so the count stays 3.
    list.erase(QVariant::fromValue(package<T>(QStringLiteral("c"))));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(ids(list), (QStringList{"a", "a", "b"}));

    // Another version with the id of a chosen one: its row and its value go together.
    T otherFields = package<T>(QStringLiteral("b"), QStringLiteral("9.9"));
    otherFields.description = QStringLiteral("changed");
    // Erase matches by id only: version 9.9 and a different description still remove "b". The
    // count goes to 4.
    list.erase(QVariant::fromValue(otherFields));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(ids(list), (QStringList{"a", "a"}));
    QCOMPARE(chosenIds(list), (QStringList{"a", "a"}));

    // The first row of the id goes, and the value behind that row with it.
    list.erase(QVariant::fromValue(package<T>(QStringLiteral("a"), QStringLiteral("2.0"))));
    QCOMPARE(changed.count(), 5);
    QCOMPARE(chosenIds(list), QStringList{"a"});
    // The row left is the second one appended, version 2.0, even though erase was given the 2.0
    // value. Erase dropped the first row of id "a", the 1.0 one, and not the row whose version
    // matched.
    const T second = package<T>(QStringLiteral("a"), QStringLiteral("2.0"));
    const QVariantList values = chosen(list);
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.first().value<T>(), second);
    QCOMPARE(list.index(0, 0).data(PACKAGE_VALUE_ROLE).template value<T>(), second);
}

template <typename K>
void assignKeepsOnlyPackages()
{
    using T = typename K::Value;
    typename K::ListModel list;
    const auto tester = Fakes::startModelTester(&list);
    // The "old" row goes in before the spy starts, so the count below covers only the assignment.
    list.append(QVariant::fromValue(package<T>(QStringLiteral("old"))));
    QSignalSpy changed(&list, &K::ListModel::changed);
    const QVariant a = QVariant::fromValue(package<T>(QStringLiteral("a")));
    const char *name = list.metaObject()->indexOfProperty("addons") >= 0 ? "addons" : "assets";
    // Assigning the whole list replaces the "old" row and drops the integer 1. It keeps both
    // copies of "a", unlike append, and emits changed only once.
    QVERIFY(list.setProperty(name, QVariantList{1, a, a}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ids(list), (QStringList{"a", "a"}));
    QCOMPARE(chosenIds(list), (QStringList{"a", "a"}));
}

template <typename K>
void integersAreRefused(const char *assertion)
{
    // No model tester is attached here, because the only calls are the refused ones.
    typename K::ListModel list;
    QSignalSpy changed(&list, &K::ListModel::changed);
    // Each refused call must raise the soft assertion whose text the slot passes in. Both calls
    // are expected one at a time.
    Fakes::expectSoftAssertion(assertion);
    list.append(QVariant(1));
    Fakes::expectSoftAssertion(assertion);
    list.erase(QVariant(1));
    // Neither refused call may add a row or emit changed.
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(changed.count(), 0);
}

template <typename Model, typename T>
void fillAvailable(Model &model)
{
    // Three rows with dependency lists of none, one and two SDK versions. filters_data reads its
    // expected rows from these.
    model.append(package<T>(QStringLiteral("any")), {});
    model.append(package<T>(QStringLiteral("one")), {QStringLiteral("2.18.1")});
    model.append(package<T>(QStringLiteral("two")), {QStringLiteral("2.17"), QStringLiteral("2.18.1_x")});
}

template <typename Model, typename T, typename IdFilter, typename DepsFilter>
void filters(const QString &sdkVersion, const QStringList &kept)
{
    Model model;
    fillAvailable<Model, T>(model);
    IdFilter byId;
    byId.setSourceModel(&model);
    const auto idTester = Fakes::startModelTester(&byId);
    // "ONE" hides nothing, because exclusion is case-sensitive. Only "any" drops out, leaving
    // "one" and "two".
    byId.setProperty("exclusions", QStringList{"ONE", "any"});
    QCOMPARE(ids(byId), (QStringList{"one", "two"}));

    DepsFilter byDeps;
    byDeps.setSourceModel(&model);
    const auto depsTester = Fakes::startModelTester(&byDeps);
    // With no SDK version set, the dependency filter keeps every row.
    QCOMPARE(ids(byDeps), (QStringList{"any", "one", "two"}));
    byDeps.setProperty("sdkVersion", sdkVersion);
    // The property reads back exactly as it was set, including the empty string.
    QCOMPARE(byDeps.property("sdkVersion").toString(), sdkVersion);
    QCOMPARE(ids(byDeps), kept);

    model.remove(QStringLiteral("one"));
    // Removing an id that no row holds leaves the model as it was.
    model.remove(QStringLiteral("none"));
    QCOMPARE(ids(model), (QStringList{"any", "two"}));
}

} // namespace

class tst_PackageModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Shared by every _data slot, so each case runs once for add-ons and once for assets.
    void kinds_data()
    {
        QTest::addColumn<bool>("addons");
        QTest::newRow("add-ons") << true;
        QTest::newRow("assets") << false;
    }

    void appendAndErase_data() { kinds_data(); }
    void appendAndErase()
    {
        QFETCH(bool, addons);
        if (addons)
            ::appendAndErase<AddonKind>();
        else
            ::appendAndErase<AssetKind>();
    }

    void assignKeepsOnlyPackages_data() { kinds_data(); }
    void assignKeepsOnlyPackages()
    {
        QFETCH(bool, addons);
        if (addons)
            ::assignKeepsOnlyPackages<AddonKind>();
        else
            ::assignKeepsOnlyPackages<AssetKind>();
    }

    void integersAreRefused_data() { kinds_data(); }
    void integersAreRefused()
    {
        QFETCH(bool, addons);
        if (addons)
            ::integersAreRefused<AddonKind>("var.canConvert<Pr::Addon>()");
        else
            ::integersAreRefused<AssetKind>("var.canConvert<Pr::Asset>()");
    }

    // Rows "any" (no dependencies), "one" (2.18.1) and "two" (2.17, 2.18.1_x).
    void filters_data()
    {
        // A row with no dependencies always passes. A listed version must match the SDK version
        // exactly, or the SDK version must be that listed version plus a suffix: "2.18.1_x" also
        // meets "2.18.1". The suffix is case-sensitive, so "2.18.1_X" does not meet "two"'s
        // "2.18.1_x". Neither "2.18.10" nor "2.18" meets "2.18.1".
        QTest::addColumn<bool>("addons");
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QStringList>("kept");
        // Each version row is added twice, once per kind, with the kind in its name.
        for (const bool addons : {true, false}) {
            const char *kind = addons ? "add-ons" : "assets";
            QTest::addRow("%s, no version", kind) << addons << "" << QStringList{"any", "one", "two"};
            QTest::addRow("%s, 2.18.1", kind) << addons << "2.18.1" << QStringList{"any", "one"};
            QTest::addRow("%s, 2.18.1_x", kind) << addons << "2.18.1_x" << QStringList{"any", "one", "two"};
            QTest::addRow("%s, 2.18.1_X", kind) << addons << "2.18.1_X" << QStringList{"any", "one"};
            QTest::addRow("%s, 2.18.10", kind) << addons << "2.18.10" << QStringList{"any"};
            QTest::addRow("%s, 2.18", kind) << addons << "2.18" << QStringList{"any"};
        }
    }

    void filters()
    {
        QFETCH(bool, addons);
        QFETCH(QString, sdkVersion);
        QFETCH(QStringList, kept);
        // Each kind brings its own available model, value type and both filter models.
        if (addons)
            ::filters<PrAddonModel, Pr::Addon, PrAddonIdFilterModel, PrAddonDepsFilterModel>(sdkVersion, kept);
        else
            ::filters<PrAssetModel, Pr::Asset, PrAssetIdFilterModel, PrAssetDepsFilterModel>(sdkVersion, kept);
    }

    void rolesOfTheAvailableRows()
    {
        PrAddonModel addons;
        const auto tester = Fakes::startModelTester(&addons);
        Pr::Addon addon = package<Pr::Addon>(QStringLiteral("a"));
        addon.description = QStringLiteral("text");
        // The URL is only stored and read back, never fetched.
        addon.thumb_url = QUrl(QStringLiteral("https://example.invalid/a.png"));
        addons.append(addon, {QStringLiteral("2.19")});
        const QModelIndex row = addons.index(0, 0);
        QCOMPARE(row.data(PrAddonModel::VersionRole), QVariant("1.0"));
        QCOMPARE(row.data(PrAddonModel::NameRole), QVariant("a-name"));
        QCOMPARE(row.data(PrAddonModel::TitleRole), QVariant("a title"));
        QCOMPARE(row.data(PrAddonModel::DescriptionRole), QVariant("text"));
        QCOMPARE(row.data(PrAddonModel::ThumbRole), QVariant(addon.thumb_url));
        QCOMPARE(row.data(PrAddonModel::DependenciesRole), QVariant(QStringList{"2.19"}));
        QCOMPARE(row.data(PrAddonModel::AddonRole).value<Pr::Addon>(), addon);
        // These rows have no display text of their own.
        QVERIFY(!row.data(Qt::DisplayRole).isValid());
        // AddonRole is the last role, so the one after it holds nothing.
        QVERIFY(!row.data(PrAddonModel::AddonRole + 1).isValid());
        QCOMPARE(addons.roleNames().value(PrAddonModel::AddonRole), QByteArray("addon"));
        QCOMPARE(PrAssetModel().roleNames().value(PrAssetModel::AssetRole), QByteArray("asset"));
        // The chosen-asset list declares exactly 8 role names.
        QCOMPARE(PrAssetListModel().roleNames().size(), 8);
    }
};

// Runs under a QCoreApplication, because only item models are used.
QTEST_GUILESS_MAIN(tst_PackageModels)
#include "tst_packagemodels.moc"
