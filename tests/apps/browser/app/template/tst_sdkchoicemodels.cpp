/*
 * Checks the models behind the SDK drop-down list: SdkModel's roles, and the stack of
 * SdkSortModel, LazySdkModel and InstalledSdkSeparatorModel that the page puts over it. Rows are
 * made with fill and sdkOf and wired through Stack from source to top. shown reads them back as
 * one line of ids, separators and the trailing More row, so each expected order is a plain string.
 * Model testers watch each layer while rows are added, cleared, moved or re-sorted, and while the
 * source is swapped or destroyed. A KeyValueModel used for choices is checked alongside.
 */
#include <browser/AppNamespace.h>
#include <browser/app/template/SdkChoiceModels.h>
#include <package/Sdk.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace App::Models;
using Fakes::startModelTester;

namespace {

// One source row: the SDK's id, version, edition, type and whether it is installed.
struct Row
{
    QByteArray id;
    QByteArray version;
    // The defaults make a two-field row such as {"2.16", "2.16"} an installed Gantry binary.
    bool installed = true;
    Pr::Edition edition = Pr::Edition::Gantry;
    Pr::SdkType type = Pr::SdkType::Bin;
};

Pk::Sdk sdkOf(const Row &row)
{
    Pk::Sdk sdk;
    sdk.id = row.id;
    sdk.version = row.version;
    sdk.edition = row.edition;
    sdk.type = row.type;
    // The name is fixed, so NameRole reads as "Engine SDK (" + version + ")".
    sdk.name = QStringLiteral("Engine SDK");
    return sdk;
}

void fill(SdkModel &model, const QVector<Row> &rows)
{
    for (const Row &row : rows)
        model.append(sdkOf(row), row.installed);
}

// The drop-down list's models, stacked as the page stacks them.
struct Stack
{
    // Each layer takes the one below as its source. The members are declared in the same order, so
    // they are destroyed top first, each before the model it reads.
    explicit Stack(QAbstractItemModel *source)
    {
        sorted.setSourceModel(source);
        lazy.setSourceModel(&sorted);
        separated.setSourceModel(&lazy);
    }

    SdkSortModel sorted;
    LazySdkModel lazy;
    InstalledSdkSeparatorModel separated;
};

// The rows read through the top of the stack: the ids, "|" for a separator, "More" for the last.
QString shown(const QAbstractItemModel &top)
{
    QStringList rows;
    for (int row = 0; row < top.rowCount(); ++row) {
        const QModelIndex index = top.index(row, 0);
        // Separator is checked before More, and ids are read only from rows that are neither.
        if (index.data(App::SeparatorRole).toBool())
            rows << QStringLiteral("|");
        else if (index.data(LazySdkModel::IsMoreRole).toBool())
            rows << QStringLiteral("More");
        else
            rows << QString::fromUtf8(index.data(App::IdRole).toByteArray());
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace

// QTest::addColumn and QFETCH carry the rows in a QVariant, which needs this declaration.
Q_DECLARE_METATYPE(QVector<Row>)

class tst_SdkChoiceModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sdkRoles()
    {
        SdkModel model;
        const auto tester = startModelTester(&model);
        fill(model, {{"sdk-1", "2.16.1", false, Pr::Edition::Orrery, Pr::SdkType::Src},
                     {"sdk-2", QByteArray("2.17\0garbage", 12), true}});
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(App::IdRole), QVariant(QByteArray("sdk-1")));
        QCOMPARE(first.data(App::VersionRole), QVariant(QByteArray("2.16.1")));
        QCOMPARE(first.data(App::EditionRole).value<Pr::Edition>(), Pr::Edition::Orrery);
        QCOMPARE(first.data(App::SdkTypeRole).value<Pr::SdkType>(), Pr::SdkType::Src);
        QCOMPARE(first.data(SdkModel::NameRole), QVariant(QStringLiteral("Engine SDK (2.16.1)")));
        QCOMPARE(first.data(SdkModel::IsInstalledRole), QVariant(false));
        // Roles outside those the model answers give invalid variants.
        for (int role : {int(App::PrecisionRole), int(App::SeparatorRole), int(App::UserRole)})
            QVERIFY(!first.data(role).isValid());
        const QModelIndex second = model.index(1, 0);
        QCOMPARE(second.data(SdkModel::NameRole), QVariant(QStringLiteral("Engine SDK (2.17)")));
        QCOMPARE(second.data(SdkModel::IsInstalledRole), QVariant(true));
        // Only the six roles it answers are named; the numbers skip 259, 262 and 263.
        QCOMPARE(model.roleNames(),
                 (QHash<int, QByteArray>{{257, "id"}, {258, "version"}, {260, "edition"},
                                         {261, "type"}, {264, "name"}, {265, "isInstalled"}}));
    }

    void stack_data()
    {
        QTest::addColumn<QVector<Row>>("rows");
        QTest::addColumn<QString>("expected");
        // Installed rows come first, each group newest first, with a separator after each group
        // and then More: 2.17 2.16 | 2.18 | More.
        QTest::newRow("installed, then the others")
            << QVector<Row>{{"2.16", "2.16"}, {"2.18", "2.18", false}, {"2.17", "2.17"}}
            << "2.17 2.16 | 2.18 | More";
        QTest::newRow("all installed") << QVector<Row>{{"2.16", "2.16"}, {"2.17", "2.17"}}
                                       << "2.17 2.16 More";
        // Compared with the row above: when nothing is installed a separator still closes the
        // group, while a list with all rows installed gets none.
        QTest::newRow("none installed")
            << QVector<Row>{{"2.16", "2.16", false}, {"2.17", "2.17", false}} << "2.17 2.16 | More";
        // An empty source gets no More row either.
        QTest::newRow("empty") << QVector<Row>{} << "";
        // Edition outranks version: Gantry at 2.10 is listed above Tessel at 2.20.
        QTest::newRow("higher edition first")
            << QVector<Row>{{"tessel", "2.20", true, Pr::Edition::Tessel},
                            {"gantry", "2.10", true, Pr::Edition::Gantry}}
            << "gantry tessel More";
        QTest::newRow("Bin before Src at one version")
            << QVector<Row>{{"src", "2.16", true, Pr::Edition::Gantry, Pr::SdkType::Src},
                            {"bin", "2.16", true, Pr::Edition::Gantry, Pr::SdkType::Bin}}
            << "bin src More";
        // A suffix sorts below the bare version in the newest-first list: 2.16 above 2.16-beta.
        QTest::newRow("suffixes count")
            << QVector<Row>{{"beta", "2.16-beta"}, {"plain", "2.16"}} << "plain beta More";
    }

    void stack()
    {
        QFETCH(QVector<Row>, rows);
        QFETCH(QString, expected);
        SdkModel model;
        fill(model, rows);
        Stack stack(&model);
        const auto sortedTester = startModelTester(&stack.sorted);
        const auto lazyTester = startModelTester(&stack.lazy);
        const auto topTester = startModelTester(&stack.separated);
        QCOMPARE(shown(stack.separated), expected);
        // LazySdkModel adds exactly one row, the More row, after the source rows, and none for an
        // empty source.
        QCOMPARE(stack.lazy.rowCount(), rows.isEmpty() ? 0 : rows.size() + 1);
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(stack.lazy.index(row, 0).data(LazySdkModel::IsMoreRole), QVariant(false));
    }

    // Versions that are no version stand together below the others, ordered by type alone, so
    // that every order of the source rows gives one list.
    void versionsThatAreNoVersionsSortAlikeInAnyOrder()
    {
        QVector<Row> rows{{"src", "2.16", true, Pr::Edition::Gantry, Pr::SdkType::Src},
                          {"x", "x", true, Pr::Edition::Gantry, Pr::SdkType::Bin},
                          {"empty", "", true, Pr::Edition::Gantry, Pr::SdkType::Src}};
        // next_permutation walks all six orders only when it starts from the order its comparator
        // sorts by, hence the sort by id first.
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.id < b.id; });
        do {
            SdkModel model;
            fill(model, rows);
            Stack stack(&model);
            // The valid version comes first, then x (Bin) before the empty version (Src): the two
            // without versions are ordered by type alone.
            QCOMPARE(shown(stack.separated), QStringLiteral("src x empty More"));
        } while (std::next_permutation(rows.begin(), rows.end(),
                                       [](const Row &a, const Row &b) { return a.id < b.id; }));
    }

    void lazyModelWithoutSource()
    {
        LazySdkModel lazy;
        const auto tester = startModelTester(&lazy);
        // With no source the model has no rows, not even More, yet it still names its roles.
        QCOMPARE(lazy.rowCount(), 0);
        QCOMPARE(lazy.columnCount(), 0);
        QCOMPARE(lazy.roleNames().value(LazySdkModel::IsMoreRole), QByteArray("isMore"));
        QCOMPARE(lazy.roleNames().value(Qt::DisplayRole), QByteArray("display"));
    }

    // Every change of a live stack is announced as it happens: the testers stay silent and the
    // rows read through the top are those of a stack built afresh.
    void liveStackFollowsItsSource()
    {
        SdkModel empty;
        SdkModel three;
        fill(three, {{"2.16", "2.16"}, {"2.18", "2.18", false}, {"2.17", "2.17"}});
        Stack stack(&empty);
        const auto sortedTester = startModelTester(&stack.sorted);
        const auto lazyTester = startModelTester(&stack.lazy);
        const auto topTester = startModelTester(&stack.separated);
        QSignalSpy reseted(&stack.lazy, &LazySdkModel::modelReseted);
        // Builds a fresh stack on the same source, sorted in the live stack's current order; the
        // two must show the same rows.
        const auto matchesAFreshStack = [&stack](QAbstractItemModel *source) {
            Stack fresh(source);
            fresh.sorted.sort(0, stack.sorted.sortOrder());
            return shown(stack.separated) == shown(fresh.separated);
        };

        stack.sorted.setSourceModel(&three);
        // Swapping the bottom source is announced as a single modelReseted.
        QCOMPARE(reseted.count(), 1);
        QCOMPARE(shown(stack.separated), QStringLiteral("2.17 2.16 | 2.18 | More"));

        SdkModel growing;
        stack.sorted.setSourceModel(&growing);
        QCOMPARE(stack.lazy.rowCount(), 0);
        for (const Row &row : QVector<Row>{{"2.16", "2.16"},
                                           {"2.19", "2.19", false},
                                           {"2.18", "2.18"},
                                           {"2.15", "2.15", false}}) {
            growing.append(sdkOf(row), row.installed);
            QVERIFY(matchesAFreshStack(&growing));
        }
        // Installed 2.18 and 2.16, then not installed 2.19 and 2.15, newest first in each group.
        QCOMPARE(shown(stack.separated), QStringLiteral("2.18 2.16 | 2.19 2.15 | More"));

        growing.clear();
        // After clear the More row goes too, so the lazy layer has no rows.
        QCOMPARE(stack.lazy.rowCount(), 0);
        QCOMPARE(shown(stack.separated), QString());
        fill(growing, {{"2.16", "2.16"}, {"2.17", "2.17", false}});
        QVERIFY(matchesAFreshStack(&growing));

        // A re-sort rearranges the rows the list shows, separators and all: the list does not
        // read them again as a whole, so it keeps its place, and what was picked stays picked.
        reseted.clear();
        QSignalSpy topReset(&stack.separated, &QAbstractItemModel::modelReset);
        QSignalSpy topLayouts(&stack.separated, &QAbstractItemModel::layoutChanged);
        QCOMPARE(shown(stack.separated), QStringLiteral("2.16 | 2.17 | More"));
        // Before the re-sort the top reads 2.16 | 2.17 | More: row 2 is 2.17 and row 4 is More.
        const QPersistentModelIndex picked(stack.separated.index(2, 0));
        const QPersistentModelIndex more(stack.separated.index(4, 0));
        QCOMPARE(picked.data(App::IdRole), QVariant(QByteArray("2.17")));
        // Ascending turns the order round to 2.17 | 2.16 More. The picked row moves from 2 to 0
        // and More from 4 to 3, in one layoutChanged with no reset.
        stack.sorted.sort(0, Qt::AscendingOrder);
        QCOMPARE(reseted.count(), 0);
        QCOMPARE(topReset.count(), 0);
        QCOMPARE(topLayouts.count(), 1);
        QCOMPARE(picked.row(), 0);
        QCOMPARE(picked.data(App::IdRole), QVariant(QByteArray("2.17")));
        QCOMPARE(more.row(), 3);
        QCOMPARE(more.data(LazySdkModel::IsMoreRole), QVariant(true));
        QCOMPARE(shown(stack.separated), QStringLiteral("2.17 | 2.16 More"));
        QVERIFY(matchesAFreshStack(&growing));
    }

    // Moves are announced as moves, and a destroyed source leaves no rows behind.
    void lazyModelFollowsMovesAndTheSourceGoing()
    {
        // Owned here and deleted by hand below, so the lazy model outlives its source.
        auto *source = new QStringListModel({"a", "b", "c"});
        LazySdkModel lazy;
        lazy.setSourceModel(source);
        const auto tester = startModelTester(&lazy);
        QSignalSpy reseted(&lazy, &LazySdkModel::modelReseted);
        QSignalSpy moved(&lazy, &QAbstractItemModel::rowsMoved);
        InstalledSdkSeparatorModel separated;
        separated.setSourceModel(&lazy);
        const QPersistentModelIndex c(lazy.index(2, 0));
        // Moves row 2 to the top: c, a, b.
        QVERIFY(source->moveRows({}, 2, 1, {}, 0));
        QCOMPARE(reseted.count(), 0);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(c.row(), 0);
        QCOMPARE(separated.index(0, 0).data().toString(), QStringLiteral("c"));
        QStringList rows;
        for (int row = 0; row < lazy.rowCount(); ++row)
            rows << lazy.index(row, 0).data().toString();
        // The More row has no display text.
        QCOMPARE(rows, (QStringList{"c", "a", "b", ""}));
        QCOMPARE(lazy.index(3, 0).data(LazySdkModel::IsMoreRole), QVariant(true));

        // Deleting the source, rather than unsetting it, must still leave the lazy model empty.
        delete source;
        QCOMPARE(lazy.rowCount(), 0);
        QCOMPARE(lazy.columnCount(), 0);
    }

    void keyValueChoicesShowTheirValue()
    {
        QtExtras::KeyValueModel<QByteArray, QString> model(
            {{QByteArray("gantry-bin"), QStringLiteral("Gantry")},
             {QByteArray("tessel-bin"), QStringLiteral("Tessel")}});
        const auto tester = startModelTester(&model);
        QCOMPARE(model.rowCount(), 2);
        const QModelIndex second = model.index(1, 0);
        // The display role shows the value, not the key.
        QCOMPARE(second.data(Qt::DisplayRole), QVariant(QStringLiteral("Tessel")));
        QCOMPARE(second.data(QtExtras::KeyValueModelRoles::ValueRole),
                 QVariant(QStringLiteral("Tessel")));
        QCOMPARE(second.data(QtExtras::KeyValueModelRoles::KeyRole),
                 QVariant(QByteArray("tessel-bin")));
        QVERIFY(!second.data(App::EditionRole).isValid());
        // Only key and value are named, at 257 and 258; other roles such as EditionRole read
        // invalid.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "key"}, {258, "value"}}));
    }
};

// Runs the slots under a QCoreApplication with no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_SdkChoiceModels)
#include "tst_sdkchoicemodels.moc"
