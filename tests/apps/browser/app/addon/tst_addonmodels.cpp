/*
 * Tests the add-on list model and its sort proxy. They check which setters emit dataChanged, which
 * roles can be written, and that sizes above 32 bits survive. They also check that installed rows
 * sort first and the rest by title, and that a flag change re-sorts the proxy while it is in use.
 */
#include <browser/AppNamespace.h>
#include <browser/app/addon/private/AddonSortModel.h>
#include <browser/app/addon/private/PkAddonModel.h>


#include <QSignalSpy>
#include <QTest>

using App::Private::AddonSortModel;
using App::Private::PkAddonModel;

namespace {

Pk::Addon addon(const QByteArray &id, const QString &title)
{
    Pk::Addon record;
    record.id = id;
    record.title = title;
    record.version = "2.15.0";
    return record;
}

} // namespace

class tst_AddonModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writableRolesOnlyAndFullSizes()
    {
        PkAddonModel model;
        model.append(addon("a", "A"), false, false);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // 2^32 + 7, a value that would lose its high bits if any step kept it in 32 bits.
        const quint64 big = (quint64(1) << 32) + 7;
        model.setUncompressedSize("a", big);
        model.setInstallFlag("a", true);
        model.setBlockFlag("a", true);
        // An unknown id changes nothing and emits nothing, so the three signals come from the
        // three setters above.
        model.setInstallFlag("missing", false);
        QCOMPARE(changed.size(), 3);
        const QModelIndex index = model.index(0, 0);
        QCOMPARE(index.data(PkAddonModel::UncompressedSizeRole).toULongLong(), big);
        QCOMPARE(index.data(PkAddonModel::InstalledRole).toBool(), true);
        QCOMPARE(index.data(PkAddonModel::BlockedRole).toBool(), true);
        // The title cannot be written through setData: the call fails and the display text stays
        // A.
        QVERIFY(!model.setData(index, "B", PkAddonModel::TitleRole));
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("A"));
        QCOMPARE(index.data(PkAddonModel::AddonRole).value<Pk::Addon>().uncompressedSize, big);
        QCOMPARE(model.roleNames().value(App::IdRole), QByteArray("addonId"));
        // Eleven roles in all, with App::IdRole named addonId.
        QCOMPARE(model.roleNames().size(), 11);
    }

    void sortPutsInstalledFirstThenTitles()
    {
        PkAddonModel model;
        model.append(addon("1", "beta"), false, false);
        model.append(addon("2", "Zeta"), false, false);
        model.append(addon("3", "alpha"), true, false);
        model.append(addon("4", "Zeta"), false, false);
        AddonSortModel sorted;
        sorted.setSourceModel(&model);
        QStringList ids;
        for (int row = 0; row < sorted.rowCount(); ++row)
            ids << sorted.index(row, 0).data(App::IdRole).toString();
        // Installed alpha comes first, then the rest by title compared case-sensitively, so both
        // Zeta rows, in their source order 2 then 4, come before beta.
        QCOMPARE(ids, (QStringList{"3", "2", "4", "1"}));
        model.setInstallFlag("1", true);
        // Setting the flag re-sorts the proxy: beta joins the installed rows, after alpha.
        QCOMPARE(sorted.index(1, 0).data(App::IdRole).toString(), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(tst_AddonModels)

#include "tst_addonmodels.moc"
