/*
 * Checks the proxy models that sit over PkSdkModel: the edition comparison, the sort model, and
 * the chain of virtual filter, installed filter, sort model and short-name identity model that
 * feeds the header menu. Each test fills a PkSdkModel with makeSdk records, attaches proxies
 * through setSourceModel, and reads one role back per row with the column helper. Model testers
 * stay attached while the source is changed, so that every change passes through the proxies.
 */
#include "SdkRecords.h"

#include <browser/AppNamespace.h>
#include <browser/app/sdk/EditionOrder.h>
#include <browser/app/sdk/private/PkSdkModel.h>
#include <browser/app/sdk/private/PkSdkSortModel.h>
#include <browser/app/sdk/private/SdkInstalledFilterModel.h>
#include <browser/app/sdk/private/SdkShortNameIdentityModel.h>
#include <browser/app/sdk/private/SdkVirtualFilterModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include <QTest>

#include <algorithm>
#include <random>

using namespace App::Private;
using Fakes::startModelTester;

namespace {

// Reads one role from column 0 of every row, in the model's row order, as byte arrays; an empty
// model gives an empty list.
QByteArrayList column(const QAbstractItemModel &model, int role)
{
    QByteArrayList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toByteArray());
    return values;
}

} // namespace

class tst_PkSdkProxies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editionOrder_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("listed earlier") << QByteArray("tessel-bin") << QByteArray("revel-bin") << -1;
        QTest::newRow("listed later") << QByteArray("orrery-src") << QByteArray("gantry-bin") << 1;
        QTest::newRow("same") << QByteArray("gantry-bin") << QByteArray("gantry-bin") << 0;
        // tessel-src is not a listed edition, and an unlisted edition sorts before a listed one.
        QTest::newRow("unlisted first") << QByteArray("tessel-src") << QByteArray("gantry-bin_editor")
                                        << -1;
        // Neither id is listed, so the two compare equal.
        QTest::newRow("two unlisted") << QByteArray("x") << QByteArray("") << 0;
        // The comparison is case-sensitive: "Gantry-bin" is unlisted, so it takes the unlisted
        // place before "gantry-bin".
        QTest::newRow("case matters") << QByteArray("Gantry-bin") << QByteArray("gantry-bin") << -1;
    }

    void editionOrder()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, result);
        QCOMPARE(int(App::editionLessThan(a, b)), result);
        // Swapping the arguments must negate the result, so every row checks the comparison both
        // ways.
        QCOMPARE(int(App::editionLessThan(b, a)), -result);
        QCOMPARE(App::SORTED_EDITIONS().size(), 14);
    }

    // Versions that are not versions stand together below the valid ones, and ties go by id, so
    // that every order of the source rows sorts alike.
    void sortIsIndependentOfTheSourceOrder()
    {
        // One unlisted edition, two listed ones, and gantry-bin rows with valid, tagged,
        // non-version and empty versions.
        QVector<Pk::Sdk> sdks{
            makeSdk("unlisted", "2.20.0", "tessel-src"),
            makeSdk("revel", "2.19.0", "revel-bin", Pr::Edition::Revel),
            makeSdk("tessel", "2.19.0", "tessel-bin", Pr::Edition::Tessel),
            makeSdk("old", "2.15.1", "gantry-bin"),
            makeSdk("new", "2.16.0", "gantry-bin"),
            makeSdk("tag", "2.16.0_beta", "gantry-bin"),
            makeSdk("x", "x", "gantry-bin"),
            makeSdk("empty", "", "gantry-bin"),
            makeSdk("twin-b", "2.19.0", "revel-bin", Pr::Edition::Revel),
        };
        // Worked order: the unlisted tessel-src first, then tessel-bin, then revel-bin, where
        // revel and twin-b tie at 2.19.0 and go by id, then gantry-bin, where "empty" and "x" are
        // not versions and stand below 2.15.1, 2.16.0 and 2.16.0_beta.
        const QByteArrayList ascending{"unlisted", "tessel", "revel", "twin-b", "empty", "x", "old", "new", "tag"};
        // A fixed seed gives the same 20 shuffles on every run.
        std::mt19937 random(7);
        for (int round = 0; round < 20; ++round) {
            std::shuffle(sdks.begin(), sdks.end(), random);
            PkSdkModel model;
            PkSdkSortModel sorted;
            sorted.setSourceModel(&model);
            for (int i = 0; i < sdks.size(); ++i) {
                // Rows are appended alternately in both forms, so that rows of both kinds are
                // mixed in the sort.
                if (i % 2)
                    model.append(sdks[i]);
                else
                    model.append(sdks[i], nullptr);
            }
            QCOMPARE(column(sorted, App::IdRole), ascending);
            // Ascending is the sort model's starting order.
            QCOMPARE(sorted.property("sortOrder").value<Qt::SortOrder>(), Qt::AscendingOrder);

            // Setting the sortOrder property re-sorts at once, and descending reverses the whole
            // list, with tag first and unlisted last.
            sorted.setProperty("sortOrder", Qt::DescendingOrder);
            QCOMPARE(column(sorted, App::IdRole).first(), QByteArray("tag"));
            QCOMPARE(column(sorted, App::IdRole).last(), QByteArray("unlisted"));
        }
    }

    void sortFollowsSourceChanges()
    {
        PkSdkModel model;
        PkSdkSortModel sorted;
        sorted.setSourceModel(&model);
        // The tester is held until the end of the test, so it sees every change below.
        const auto tester = startModelTester(&sorted);
        model.append(makeSdk("b", "2.16.0", "gantry-bin"));
        model.append(makeSdk("a", "2.15.1", "gantry-bin"));
        QCOMPARE(column(sorted, App::IdRole), (QByteArrayList{"a", "b"}));
        // Replacing a's record with 2.17.0 must move it past b's 2.16.0 without adding a row.
        model.replace("a", makeSdk("a", "2.17.0", "gantry-bin"));
        QCOMPARE(column(sorted, App::IdRole), (QByteArrayList{"b", "a"}));
    }

    // The header menu: installed full SDKs by short name, in ascending order.
    void headerMenuChain()
    {
        PkSdkModel model;
        model.append(makeSdk("gantry-2", "2.19.0", "gantry-bin"));
        // BinEditor makes this row virtual, and the first filter drops it.
        model.append(makeSdk("editor", "2.19.0", "gantry-bin_editor", Pr::Edition::Gantry,
                             Pr::SdkType::BinEditor));
        // Appended with nullptr, tessel passes the virtual filter, but the installed filter drops
        // it.
        model.append(makeSdk("tessel", "2.18.1", "tessel-bin", Pr::Edition::Tessel), nullptr);
        model.append(makeSdk("gantry-1", "2.18.0", "gantry-bin"));
        model.append(makeSdk("revel", "2.18.0", "revel-bin", Pr::Edition::Revel));

        // The chain runs from the virtual filter to the installed filter, then to the sort, then
        // to the short names.
        SdkVirtualFilterModel notVirtual;
        notVirtual.setSourceModel(&model);
        SdkInstalledFilterModel installed;
        installed.setSourceModel(&notVirtual);
        PkSdkSortModel sorted;
        sorted.setSourceModel(&installed);
        SdkShortNameIdentityModel shortNames;
        shortNames.setSourceModel(&sorted);
        const auto tester = startModelTester(&shortNames);

        QCOMPARE(column(notVirtual, App::IdRole),
                 (QByteArrayList{"gantry-2", "tessel", "gantry-1", "revel"}));
        // Both revel and gantry-1 are 2.18.0, and revel comes first because revel-bin is listed
        // before gantry-bin; the two gantry rows then go by version.
        QCOMPARE(column(shortNames, App::IdRole), (QByteArrayList{"revel", "gantry-1", "gantry-2"}));
        QCOMPARE(column(shortNames, PkSdkModel::NameRole),
                 (QByteArrayList{"revel", "gantry-1", "gantry-2"}));
        QCOMPARE(column(shortNames, App::VersionRole),
                 (QByteArrayList{"2.18.0", "2.18.0", "2.19.0"}));
        // Below the identity model the name role still holds the full name; only shortNames
        // reports the short one.
        QCOMPARE(column(sorted, PkSdkModel::NameRole).first(), QByteArray("BRAKMOR 2 revel"));
        // The identity model passes the source model's role names through unchanged.
        QCOMPARE(shortNames.roleNames(), model.roleNames());
        const QModelIndex first = shortNames.index(0, 0);
        QCOMPARE(first.data(PkSdkModel::EditionIdRole).toByteArray(), QByteArray("revel-bin"));
        QCOMPARE(first.data(PkSdkModel::IsDefaultSdkRole), QVariant(false));

        // markAsDefault on the source reaches the top of the chain, at gantry-1's row 1.
        model.markAsDefault("gantry-1");
        QCOMPARE(shortNames.index(1, 0).data(PkSdkModel::IsDefaultSdkRole), QVariant(true));
        // Removing revel from the source takes its row out of every proxy.
        model.remove("revel");
        QCOMPARE(column(shortNames, App::IdRole), (QByteArrayList{"gantry-1", "gantry-2"}));
    }
};

QTEST_GUILESS_MAIN(tst_PkSdkProxies)
#include "tst_pksdkproxies.moc"
