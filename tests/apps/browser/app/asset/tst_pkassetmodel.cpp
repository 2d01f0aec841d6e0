/*
 * Checks the asset list model and its filter proxy on their own, with records built in memory. The
 * model tests cover one row per id, replacement in place, removal and re-adding, and the events
 * each emits. The filter tests cover how AssetFilterModel splits rows by the installed flag,
 * follows flag changes, switches mode and sorts.
 */
#include <browser/AppNamespace.h>
#include <browser/app/asset/private/AssetFilterModel.h>
#include <browser/app/asset/private/PkAssetModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include <package/Addon.h>

#include <QSignalSpy>
#include <QTest>

using App::Private::AssetFilterModel;
using App::Private::PkAssetModel;

namespace {

// Only id, title and version are set; dumpRows output here is built from titles.
Pk::Asset asset(const QByteArray &id, const QString &title)
{
    Pk::Asset record;
    record.id = id;
    record.title = title;
    record.version = "2.16.0";
    return record;
}

} // namespace

class tst_PkAssetModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roleNames()
    {
        const PkAssetModel model;
        // The id role is named "assetId" and the whole record is exposed as "asset".
        QCOMPARE(model.roleNames().value(App::IdRole), QByteArray("assetId"));
        QCOMPARE(model.roleNames().value(PkAssetModel::AssetRole), QByteArray("asset"));
    }

    void oneRowPerId()
    {
        PkAssetModel model;
        const auto tester = Fakes::startModelTester(&model);
        Fakes::ModelEvents events(&model);
        model.append(asset("a", "Alpha"), false, false);
        // A second append with id "a" is ignored, even though it is flagged installed: no row, no
        // event.
        model.append(asset("a", "Again"), true, false);
        model.append(asset("b", "Beta"), false, false);
        QCOMPARE(Fakes::dumpRows(model), QStringLiteral("Alpha Beta"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Replace updates row 0 in place with exactly one dataChanged.
        model.replace(asset("a", "Alpha 2"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(Fakes::dumpRows(model), QStringLiteral("Alpha 2 Beta"));

        model.remove("a");
        // A flag on an id with no row changes nothing. Re-adding "a" puts it at the end, so the
        // order becomes "Beta Back".
        model.setInstallFlag("a", true);
        model.append(asset("a", "Back"), false, false);
        QCOMPARE(Fakes::dumpRows(model), QStringLiteral("Beta Back"));
        QCOMPARE(events.lines,
                 (QStringList{"insert - 0 0", "insert - 1 1", "data 0 0 []", "remove - 0 0", "insert - 1 1"}));
    }

    void filterFollowsTheInstalledFlag()
    {
        PkAssetModel model;
        model.append(asset("b", "beta"), false, false);
        model.append(asset("a", "Alpha"), true, false);
        model.append(asset("c", "Gamma"), false, false);
        AssetFilterModel installed;
        // With setInstalled(true) only installed rows pass; a filter left as constructed shows the
        // rest.
        installed.setInstalled(true);
        installed.setSourceModel(&model);
        AssetFilterModel available;
        available.setSourceModel(&model);
        QCOMPARE(Fakes::dumpRows(installed), QStringLiteral("Alpha"));
        QCOMPARE(Fakes::dumpRows(available), QStringLiteral("beta Gamma"));

        // Flag changes move rows between the two filters without resetting them.
        model.setInstallFlag("c", true);
        QCOMPARE(Fakes::dumpRows(installed), QStringLiteral("Alpha Gamma"));
        QCOMPARE(Fakes::dumpRows(available), QStringLiteral("beta"));
        installed.setInstalled(false);
        QCOMPARE(Fakes::dumpRows(installed), QStringLiteral("beta"));
        model.setInstallFlag("a", false);
        // Clearing the flag of "a" brings it back into the available list, and sort(0) orders it.
        available.sort(0);
        QCOMPARE(Fakes::dumpRows(available), QStringLiteral("Alpha beta"));
    }
};

QTEST_GUILESS_MAIN(tst_PkAssetModel)
#include "tst_pkassetmodel.moc"
