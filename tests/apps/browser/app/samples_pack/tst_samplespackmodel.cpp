/*
 * Tests the samples pack models: SamplesPackModel, with one row per pack and SDK, each row owning
 * a CategoryModel whose categories hold a SampleModel, and the download-catalogue model, the sort
 * proxy and the SDK id filter proxy. Rows are keyed by an internal id of the form "sdk/resource",
 * so one pack under two SDKs makes two rows. Most cases run under the model tester and spy on
 * dataChanged to check exactly which rows and roles each call signals. The last case checks that
 * removing a row destroys its nested models only after the removal is announced.
 */
#include <browser/app/samples_pack/private/SamplesPackModel.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/qtextras/ModelChecks.h>

#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

using namespace App::SamplesPack;
using Fakes::startModelTester;

namespace {

// Builds one category "render" holding one sample "fog"; the raw pointers are handed to append,
// and removingARowDestroysItsModels shows that they are destroyed along with their row.
CategoryModel *categoriesWithOneSample()
{
    auto *samples = new SampleModel;
    // The final true is read back through HasSourcesRole.
    samples->append(QStringLiteral("fog"), QStringLiteral("Fog"), {}, {}, {QStringLiteral("t")},
                    QStringLiteral("w.world"), QStringLiteral("data/fog"), QStringLiteral("-"),
                    QStringLiteral("-"), true);
    auto *categories = new CategoryModel;
    categories->append(QStringLiteral("render"), QStringLiteral("Render"),
                       QStringLiteral("/p/render.png"), samples);
    return categories;
}

void appendPack(SamplesPackModel &model, const QByteArray &sdkId, const QByteArray &resourceId,
                const QString &name = QStringLiteral("basic"))
{
    // The internal id is sdkId + '/' + resourceId, for example "sdk1/pack", and the version is
    // "2.20".
    model.append(resourceId, "2.20", sdkId + '/' + resourceId, name, QStringLiteral("Basic"),
                 QStringLiteral("/p/card.png"), QStringLiteral("about"),
                 QStringLiteral("https://example.org/r"), sdkId, false, categoriesWithOneSample(), 0);
}

QStringList column(const QAbstractItemModel &model, int role)
{
    // Reads one role of every row in column 0 as text, so bool roles come out as "true" or
    // "false".
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

QList<QPair<int, QVector<int>>> changes(const QSignalSpy &spy)
{
    QList<QPair<int, QVector<int>>> rows;
    for (const QList<QVariant> &signal : spy)
        rows.append({signal.at(0).toModelIndex().row(), signal.at(2).value<QVector<int>>()});
    return rows;
}

// Counts filterAcceptsRow calls, so a test can see whether setSdkId filters the rows again.
class CountingFilter : public SdkIdFilterModel
{
public:
    mutable int asked = 0;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        ++asked;
        return SdkIdFilterModel::filterAcceptsRow(row, parent);
    }
};

} // namespace

class tst_SamplesPackModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAnswerTheirRoles()
    {
        SamplesPackModel model;
        const auto tester = startModelTester(&model);
        appendPack(model, "sdk1", "pack");
        const QModelIndex row = model.index(0, 0);
        // The card image comes back as a local file URL, role 259 answers nothing, and role 276 is
        // named "githubUrl".
        QCOMPARE(row.data(SamplesPackModel::IdRole).toByteArray(), QByteArray("pack"));
        QCOMPARE(row.data(SamplesPackModel::InternalIdRole).toByteArray(), QByteArray("sdk1/pack"));
        QCOMPARE(row.data(SamplesPackModel::CardImageRole).toUrl(),
                 QUrl::fromLocalFile(QStringLiteral("/p/card.png")));
        QCOMPARE(row.data(SamplesPackModel::IsInstalledRole).toBool(), false);
        QVERIFY(!row.data(259).isValid());
        QVERIFY(!model.index(0, 0).sibling(0, 0).data(App::UserRole).isValid());
        QCOMPARE(model.roleNames().value(276), QByteArray("githubUrl"));

        // Categories are found by internal id; CheckedRole answers nothing, and SamplesRole gives
        // the nested samples as a QAbstractItemModel pointer.
        auto *categories = model.getCategories("sdk1/pack");
        QVERIFY(categories);
        const QModelIndex category = categories->index(0, 0);
        QCOMPARE(category.data(CategoryModel::ThumbnailRole).toUrl(),
                 QUrl::fromLocalFile(QStringLiteral("/p/render.png")));
        QVERIFY(!category.data(CategoryModel::CheckedRole).isValid());
        auto *samples = category.data(CategoryModel::SamplesRole).value<QAbstractItemModel *>();
        QVERIFY(samples);
        QCOMPARE(samples->index(0, 0).data(SampleModel::TagsRole).toStringList(),
                 QStringList{QStringLiteral("t")});
        QCOMPARE(samples->index(0, 0).data(SampleModel::HasSourcesRole).toBool(), true);
    }

    void catalogueNameHasARoleButNoName()
    {
        SamplesPackAvailableForDownloadModel model;
        const auto tester = startModelTester(&model);
        model.append("pack", QStringLiteral("2.20"), QStringLiteral("basic"), QStringLiteral("B"),
                     {}, 10, 20);
        // Role 265 answers the name yet has no entry in roleNames, while 268 and 269 answer the
        // two numbers passed to append.
        QCOMPARE(model.index(0, 0).data(265).toString(), QStringLiteral("basic"));
        QVERIFY(!model.roleNames().contains(265));
        QCOMPARE(model.index(0, 0).data(268).toULongLong(), 10ull);
        QCOMPARE(model.index(0, 0).data(269).toULongLong(), 20ull);
    }

    void onePackOfTwoSdksIsTwoRows()
    {
        SamplesPackModel model;
        const auto tester = startModelTester(&model);
        appendPack(model, "sdk1", "pack");
        appendPack(model, "sdk10", "pack");
        SdkIdFilterModel filter;
        filter.setSourceModel(&model);
        // The id is matched whole, so "sdk1" does not take "sdk10/pack".
        filter.setSdkId("sdk1");
        QCOMPARE(column(filter, SamplesPackModel::InternalIdRole), QStringList{QStringLiteral("sdk1/pack")});

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Marked by resource id, each row with that resource signals its own change, here rows 0
        // and 1.
        model.markResourceAsAvailableForDownload("pack");
        QCOMPARE(changes(changed),
                 (QList<QPair<int, QVector<int>>>{{0, {SamplesPackModel::IsAvailableForDownloadRole}},
                                                   {1, {SamplesPackModel::IsAvailableForDownloadRole}}}));
        QVERIFY(model.isAvailableForDownload("sdk10/pack"));

        // Only sdk1's rows go, which leaves the filter with nothing to show.
        model.removeBySdkId("sdk1");
        QCOMPARE(column(model, SamplesPackModel::InternalIdRole), QStringList{QStringLiteral("sdk10/pack")});
        QCOMPARE(filter.rowCount(), 0);
    }

    void openingMovesFromRowToRow()
    {
        SamplesPackModel model;
        const auto tester = startModelTester(&model);
        appendPack(model, "sdk", "a");
        appendPack(model, "sdk", "b");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The second open of the same row still signals, twice for row 0, so three changes are
        // recorded in all.
        model.samplesPackOpened("sdk/a", true);
        model.samplesPackOpened("sdk/a", true);
        QVERIFY(model.index(0, 0).data(SamplesPackModel::IsOpenedRole).toBool());
        QCOMPARE(changes(changed),
                 (QList<QPair<int, QVector<int>>>{{0, {SamplesPackModel::IsOpenedRole}},
                                                   {0, {SamplesPackModel::IsOpenedRole}},
                                                   {0, {SamplesPackModel::IsOpenedRole}}}));
        // An id that matches no row leaves every row closed.
        model.samplesPackOpened("sdk/none", true);
        QCOMPARE(column(model, SamplesPackModel::IsOpenedRole),
                 (QStringList{QStringLiteral("false"), QStringLiteral("false")}));
    }

    void projectsAreLinkedAndFound()
    {
        SamplesPackModel model;
        const auto tester = startModelTester(&model);
        appendPack(model, "sdk", "a");
        appendPack(model, "sdk", "b", QStringLiteral("Basic"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // One change for row 1 carries both ProjectIdRole and IsInstalledRole, since a project id
        // makes the pack count as installed.
        model.setProjectId("sdk/b", QStringLiteral("p1"));
        QCOMPARE(changes(changed),
                 (QList<QPair<int, QVector<int>>>{
                     {1, {SamplesPackModel::ProjectIdRole, SamplesPackModel::IsInstalledRole}}}));
        QVERIFY(model.isInstalled("sdk/b"));
        QCOMPARE(model.getInternalIdByProjectId(QStringLiteral("p1")), QByteArray("sdk/b"));
        // An empty project id matches the first row with no project, "sdk/a".
        QCOMPARE(model.getInternalIdByProjectId(QString()), QByteArray("sdk/a"));
        QCOMPARE(model.findInstalledSamplesForSdk("sdk"),
                 (QVector<QPair<QByteArray, QString>>{{"sdk/b", QStringLiteral("p1")}}));
        QVERIFY(model.findInstalledSamplesForSdk("other").isEmpty());
        QCOMPARE(model.lookupSamplesPackInternalId("sdk", QStringLiteral("Basic")), QByteArray("sdk/b"));
        // Name lookup is case-sensitive.
        QCOMPARE(model.lookupSamplesPackInternalId("sdk", QStringLiteral("BASIC")), QByteArray());
        QCOMPARE(model.getVersion("sdk/b"), QStringLiteral("2.20"));
        QCOMPARE(model.getResourceId("none"), QByteArray());
        QVERIFY(!model.getCategories("none"));
        // An unknown id signals nothing, so the count stays at 1.
        model.setProjectId("none", QStringLiteral("p2"));
        QCOMPARE(changed.count(), 1);
    }

    void onlyTheOpenedFlagIsWritable()
    {
        SamplesPackModel model;
        const auto tester = startModelTester(&model);
        appendPack(model, "sdk", "a");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // setData accepts only IsOpenedRole; ProjectIdRole is refused and the project id stays
        // empty.
        QVERIFY(model.setData(model.index(0, 0), true, SamplesPackModel::IsOpenedRole));
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("p"), SamplesPackModel::ProjectIdRole));
        QCOMPARE(changes(changed),
                 (QList<QPair<int, QVector<int>>>{{0, {SamplesPackModel::IsOpenedRole}}}));
        QCOMPARE(model.getProjectId("sdk/a"), QString());
        QVERIFY(model.index(0, 0).data(SamplesPackModel::IsOpenedRole).toBool());
    }

    void namesSortUpperCaseFirst()
    {
        SamplesPackModel model;
        appendPack(model, "sdk", "1", QStringLiteral("Beta"));
        appendPack(model, "sdk", "2", QStringLiteral("alpha"));
        appendPack(model, "sdk", "3", QStringLiteral("Alpha"));
        SamplesPackSortModel sorted;
        sorted.setSourceModel(&model);
        // Upper-case names sort before lower-case ones: Alpha, Beta, alpha.
        QCOMPARE(column(sorted, SamplesPackModel::NameRole),
                 (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("alpha")}));
    }

    void filterShowsNothingWithoutAnId()
    {
        SamplesPackModel model;
        appendPack(model, "sdk", "a");
        // A row whose internal id is the bare SDK id "sdk" also passes the filter for "sdk", which
        // is why two rows show.
        model.append("whole", {}, "sdk", {}, {}, {}, {}, {}, "sdk", false, new CategoryModel, 0);
        CountingFilter filter;
        filter.setSourceModel(&model);
        // With no SDK id set the filter shows no rows.
        QCOMPARE(filter.rowCount(), 0);
        QSignalSpy idChanged(&filter, &SdkIdFilterModel::sdkIdChanged);
        filter.setSdkId("sdk");
        QCOMPARE(filter.rowCount(), 2);
        QCOMPARE(idChanged.count(), 1);

        filter.asked = 0;
        // Setting the same id again still filters both rows once more but does not emit
        // sdkIdChanged again.
        filter.setSdkId("sdk");
        QCOMPARE(filter.asked, 2);
        QCOMPARE(idChanged.count(), 1);
    }

    void filterHidesRowsWithoutAnInternalId()
    {
        QStandardItemModel source;
        source.appendRow(new QStandardItem(QStringLiteral("x")));
        SdkIdFilterModel filter;
        filter.setSdkId("sdk");
        // A source row with no byte-array internal id trips the soft assertion and is hidden.
        Fakes::expectSoftAssertion("data.isValid() && data.canConvert<QByteArray>()");
        filter.setSourceModel(&source);
        QCOMPARE(filter.rowCount(), 0);
    }

    // The pack view leaves on rowsAboutToBeRemoved; a view still bound to the categories must see
    // them go rather than read a deleted model.
    void removingARowDestroysItsModels()
    {
        SamplesPackModel model;
        const auto tester = startModelTester(&model);
        appendPack(model, "sdk", "a");
        QPointer<QAbstractItemModel> categories = model.getCategories("sdk/a");
        QPointer<QAbstractItemModel> samples =
            categories->index(0, 0).data(CategoryModel::SamplesRole).value<QAbstractItemModel *>();
        QSortFilterProxyModel view;
        view.setSourceModel(categories);
        QCOMPARE(view.rowCount(), 1);
        bool categoriesAliveWhenAnnounced = false;
        // Records whether the categories are still alive when the removal is announced.
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&] { categoriesAliveWhenAnnounced = !categories.isNull(); });
        model.remove("sdk/a");
        QVERIFY(categoriesAliveWhenAnnounced);
        // After the removal both nested models are destroyed, so the QPointers are null and the
        // proxy over the categories has no rows.
        QVERIFY(categories.isNull());
        QVERIFY(samples.isNull());
        QCOMPARE(view.rowCount(), 0);
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_SamplesPackModel)
#include "tst_samplespackmodel.moc"
