/*
 * Tests SeparatorProxyModel<bool>, a flat proxy that shows the source's rows in order and puts a
 * separator row between each two neighbours whose key results differ. Here the key is each item's
 * installed flag. fill builds rows r0, r1, ... from a string of t and f, MovableModel adds row
 * moves, and dumpProxy and identity describe proxy rows. The tests check grouping, separator data
 * and index bounds. They also check which source changes arrive as a reset, a layout change,
 * inserts, removes or data changes, and what persistent indexes do across each.
 */
#include <qtextras/modelview/SeparatorProxyModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include <QAbstractItemModelTester>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <memory>

using Fakes::ModelEvents;
using Fakes::startModelTester;

namespace {

// The flag read by isInstalled, which is the key that decides the groups.
constexpr int InstalledRole = Qt::UserRole + 1;
// Which row of `fill` an item is, whatever it is called later.
constexpr int BornAsRole = Qt::UserRole + 2;
// Given to the proxy as its separator role; separators answer true for it and source rows false.
constexpr int SeparatorRole = Qt::UserRole + 6;

using Proxy = QtExtras::SeparatorProxyModel<bool>;

bool isInstalled(const QModelIndex &index)
{
    return index.data(InstalledRole).toBool();
}

// Rows r0, r1, ... whose installed flags are the given letters: "t" true, "f" false.
void fill(QStandardItemModel &source, const QString &flags)
{
    // Clearing and refilling a source already set on the proxy reaches the proxy as a reset, which
    // the "reset" case relies on.
    source.clear();
    for (int row = 0; row < flags.size(); ++row) {
        auto *item = new QStandardItem(QStringLiteral("r%1").arg(row));
        item->setData(flags.at(row) == QLatin1Char('t'), InstalledRole);
        item->setData(row, BornAsRole);
        source.appendRow(item);
    }
}

// A list whose rows can move: the items keep their places and their contents move, so that the
// model's own persistent indexes follow the move as beginMoveRows tells them.
class MovableModel : public QStandardItemModel
{
public:
    bool moveRows(const QModelIndex &parent, int row, int count, const QModelIndex &destinationParent,
                  int destination) override
    {
        // beginMoveRows returns false for a move it does not allow, such as one into the moved
        // range itself, and nothing changes then.
        if (!beginMoveRows(parent, row, row + count - 1, destinationParent, destination))
            return false;
        QVector<QMap<int, QVariant>> contents;
        for (int i = 0; i < rowCount(); ++i)
            contents << itemData(index(i, 0));
        const auto first = contents.begin() + row;
        // destination counts rows as they were before the move, as beginMoveRows does. Moving row
        // 0 to 3 among r0 r1 r2 rotates r0 behind r2, giving r1 r2 r0. Moving row 2 to 0 rotates
        // r2 to the front, giving r2 r0 r1.
        if (destination < row)
            std::rotate(contents.begin() + destination, first, first + count);
        else
            std::rotate(first, first + count, contents.begin() + destination);
        {
            // Blocking signals keeps the rewritten contents from reaching the proxy as data
            // changes, so the move is reported only by the begin and end move signals. endMoveRows
            // runs after the blocker is gone.
            const QSignalBlocker quiet(this);
            for (int i = 0; i < rowCount(); ++i)
                setItemData(index(i, 0), contents.at(i));
        }
        endMoveRows();
        return true;
    }
};

// What a row of the proxy stands for: the row of the source it was made as, "|" for a separator.
QString identity(const QModelIndex &index)
{
    // The birth row stays when the text changes, so a renamed row keeps its identity.
    return index.data(SeparatorRole).toBool() ? QStringLiteral("|")
                                              : QStringLiteral("#%1").arg(index.data(BornAsRole).toInt());
}

// The proxy's rows, "|" for a separator.
QString dumpProxy(const QAbstractItemModel &proxy)
{
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        rows << (index.data(SeparatorRole).toBool() ? QStringLiteral("|") : index.data().toString());
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace

class tst_SeparatorProxyModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MovableModel> source_;
    std::unique_ptr<Proxy> proxy_;
    std::unique_ptr<QAbstractItemModelTester> tester_;

private Q_SLOTS:
    void initTestCase()
    {
        // The layout signals' arguments, for the spies.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    }
    void init()
    {
        source_ = std::make_unique<MovableModel>();
        proxy_ = std::make_unique<Proxy>(SeparatorRole, isInstalled);
        tester_ = startModelTester(proxy_.get());
    }
    void cleanup()
    {
        tester_.reset();
        proxy_.reset();
        source_.reset();
    }

    void separatorsStandBetweenGroups_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("rows");

        // In "ttfft" the key changes after r1 and after r3, so two separators come in and the
        // proxy has 7 rows.
        QTest::newRow("two changes") << "ttfft" << "r0 r1 | r2 r3 | r4";
        QTest::newRow("every row its own group") << "tft" << "r0 | r1 | r2";
        QTest::newRow("one row") << "f" << "r0";
        QTest::newRow("one group") << "ttt" << "r0 r1 r2";
        QTest::newRow("empty source") << "" << "";
    }
    void separatorsStandBetweenGroups()
    {
        QFETCH(QString, flags);
        QFETCH(QString, rows);

        fill(*source_, flags);
        proxy_->setSourceModel(source_.get());
        QCOMPARE(dumpProxy(*proxy_), rows);
        QCOMPARE(proxy_->rowCount(), rows.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    }

    void separatorRowsCarryOnlyTheSeparatorRole()
    {
        fill(*source_, QStringLiteral("ttfft"));
        proxy_->setSourceModel(source_.get());
        // For "ttfft", proxy row 2 is the first separator and row 3 is r2.
        const QModelIndex separator = proxy_->index(2, 0);
        QCOMPARE(proxy_->data(separator, SeparatorRole), QVariant(true));
        QVERIFY(!proxy_->data(separator, Qt::DisplayRole).isValid());
        QVERIFY(!proxy_->data(separator, InstalledRole).isValid());
        QVERIFY(!proxy_->mapToSource(separator).isValid());
        QVERIFY(!proxy_->hasChildren(separator));

        const QModelIndex r2 = proxy_->index(3, 0);
        QCOMPARE(proxy_->data(r2, SeparatorRole), QVariant(false));
        QCOMPARE(proxy_->data(r2, InstalledRole), QVariant(false));
        QCOMPARE(proxy_->mapToSource(r2), source_->index(2, 0));
        // Source row 4 is proxy row 6: its own row plus the two separators before it.
        QCOMPARE(proxy_->mapFromSource(source_->index(4, 0)), proxy_->index(6, 0));
        QVERIFY(!proxy_->mapFromSource(QModelIndex()).isValid());
    }

    void indexesOutsideTheListAreInvalid()
    {
        QCOMPARE(proxy_->columnCount(), 0);
        QVERIFY(!proxy_->index(0, 0).isValid());
        fill(*source_, QStringLiteral("tf"));
        proxy_->setSourceModel(source_.get());
        QCOMPARE(proxy_->columnCount(), 1);
        QVERIFY(!proxy_->index(3, 0).isValid());
        QVERIFY(!proxy_->index(0, 1).isValid());
        QVERIFY(!proxy_->index(-1, 0).isValid());
        // The list is flat: no row has children and every parent is invalid.
        QVERIFY(!proxy_->index(0, 0, proxy_->index(0, 0)).isValid());
        QVERIFY(!proxy_->parent(proxy_->index(0, 0)).isValid());
        QVERIFY(!proxy_->data(proxy_->index(5, 0), SeparatorRole).isValid());
    }

    // Rows that come or go reach the proxy as a reset.
    void rowsComingOrGoingResetTheProxy_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("rows");

        // Appending a true row to "ttf" gives "ttft", and removing r0 leaves "tf"; the reset case
        // refills the source as "tf".
        QTest::newRow("row appended") << "append" << "r0 r1 | r2 | r3";
        QTest::newRow("row removed") << "remove" << "r1 | r2";
        QTest::newRow("source reset") << "reset" << "r0 | r1";
    }
    void rowsComingOrGoingResetTheProxy()
    {
        QFETCH(QString, change);
        QFETCH(QString, rows);

        fill(*source_, QStringLiteral("ttf"));
        proxy_->setSourceModel(source_.get());
        ModelEvents events(proxy_.get());

        if (change == QLatin1String("append")) {
            auto *item = new QStandardItem(QStringLiteral("r3"));
            item->setData(true, InstalledRole);
            source_->appendRow(item);
        } else if (change == QLatin1String("remove")) {
            source_->removeRow(0);
        } else {
            fill(*source_, QStringLiteral("tf"));
        }

        QVERIFY(!events.lines.isEmpty());
        // Every recorded event is a reset; no insert or remove reaches a view.
        QCOMPARE(events.lines.filter(QStringLiteral("reset")), events.lines);
        QCOMPARE(dumpProxy(*proxy_), rows);
    }

    // A re-sort, a move or a changed key rearranges the rows without a reset: the persistent
    // indexes of a view follow their rows, and the separators that come or go are inserted or
    // removed after the layout change. A changed text changes the data of its row alone.
    void rearrangedSourceKeepsThePersistentRows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("events");

        // Sorting by text in descending order gives r2 r1 r0 with keys f t t, so the one separator
        // now stands after r2.
        QTest::newRow("source sorted") << "sort" << "r2 | r1 r0" << QStringList{"layout"};
        // Flipping r1 to false gives t f f: the separator moves from after r1 to after r0, and the
        // number of rows stays the same.
        QTest::newRow("key changed") << "key r1" << "r0 | r1 r2" << QStringList{"layout"};
        // Flipping r2 to true gives t t t; after the layout change, proxy row 3 is removed and no
        // separator is left.
        QTest::newRow("separator gone")
            << "key r2" << "r0 r1 r2" << QStringList{"layout", "remove - 3 3"};
        // Flipping r0 to false gives f t f, which needs a second separator; it is inserted as
        // proxy row 3 after the layout change.
        QTest::newRow("separator added")
            << "key r0" << "r0 | r1 | r2" << QStringList{"layout", "insert - 3 3"};
        // setText on r2 changes proxy row 3 alone, for the display and edit roles, 0 and 2.
        QTest::newRow("text changed")
            << "text" << "r0 r1 | renamed" << QStringList{"data 3 3 [0,2]"};
        QTest::newRow("moved within its group") << "move 1 0" << "r1 r0 | r2" << QStringList{"layout"};
        QTest::newRow("moved to the front") << "move 2 0" << "r2 | r0 r1" << QStringList{"layout"};
        // Destination 3 is the end, giving r1 r2 r0 with keys t f t, so a second separator is
        // inserted.
        QTest::newRow("moved to the end")
            << "move 0 3" << "r1 | r2 | r0" << QStringList{"layout", "insert - 3 3"};
        QTest::newRow("moved into the other group")
            << "move 2 1" << "r0 | r2 | r1" << QStringList{"layout", "insert - 3 3"};
    }
    void rearrangedSourceKeepsThePersistentRows()
    {
        QFETCH(QString, change);
        QFETCH(QString, rows);
        QFETCH(QStringList, events);

        fill(*source_, QStringLiteral("ttf"));
        proxy_->setSourceModel(source_.get());
        QVector<QPersistentModelIndex> shown;
        QStringList taken;
        // Persistent indexes to every proxy row are taken before the change, together with what
        // each one stands for.
        for (int row = 0; row < proxy_->rowCount(); ++row) {
            shown << QPersistentModelIndex(proxy_->index(row, 0));
            taken << identity(shown.last());
        }
        ModelEvents recorded(proxy_.get());
        QSignalSpy layouts(proxy_.get(), &QAbstractItemModel::layoutChanged);
        QSignalSpy sourceLayouts(source_.get(), &QAbstractItemModel::layoutChanged);

        if (change == QLatin1String("sort")) {
            source_->sort(0, Qt::DescendingOrder);
        } else if (change.startsWith(QLatin1String("move"))) {
            const QStringList move = change.split(QLatin1Char(' '));
            QVERIFY(source_->moveRows({}, move.at(1).toInt(), 1, {}, move.at(2).toInt()));
        } else if (change == QLatin1String("text")) {
            source_->item(2)->setText(QStringLiteral("renamed"));
        } else {
            // The key cases end in the digit of the source row to flip: "key r1" flips row 1.
            QStandardItem *item = source_->item(change.back().digitValue());
            item->setData(!item->data(InstalledRole).toBool(), InstalledRole);
        }

        QCOMPARE(recorded.lines, events);
        QCOMPARE(layouts.count(), events.contains(QStringLiteral("layout")) ? 1 : 0);
        // The source's own hint passes on; a changed key is a vertical re-sort of the rows.
        const QVariant hint = sourceLayouts.isEmpty()
                                  ? QVariant::fromValue(QAbstractItemModel::VerticalSortHint)
                                  : sourceLayouts.first().at(1);
        // A move also gives the source no layoutChanged, since it sends the row move signals
        // instead, so a move is expected with VerticalSortHint as well.
        if (!layouts.isEmpty())
            QCOMPARE(layouts.first().at(1), hint);
        QCOMPARE(dumpProxy(*proxy_), rows);
        // Every row of the source stays shown wherever it went, the separator while one is left:
        // each persistent index still stands for what it was taken on.
        for (int i = 0; i < shown.size(); ++i) {
            const bool separator = taken.at(i) == QLatin1String("|");
            // A persistent separator index stays valid only while the new layout still has a
            // separator; in "separator gone" it becomes invalid.
            QVERIFY2(shown.at(i).isValid() == (!separator || rows.contains(QLatin1Char('|'))),
                     qPrintable(taken.at(i)));
            if (shown.at(i).isValid())
                QCOMPARE(identity(shown.at(i)), taken.at(i));
        }
    }

    void newKeyFunctionRegroups()
    {
        fill(*source_, QStringLiteral("ttf"));
        proxy_->setSourceModel(source_.get());
        ModelEvents events(proxy_.get());

        // Only row 0 gives true, so the keys become t f f; a new key function resets the proxy.
        proxy_->setKeyFunction([](const QModelIndex &index) { return index.row() == 0; });

        QCOMPARE(events.lines, QStringList{"reset"});
        QCOMPARE(dumpProxy(*proxy_), QStringLiteral("r0 | r1 r2"));
    }

    void roleNamesAddTheSeparatorRole()
    {
        // With no source, the role names are Qt's defaults as a QStringListModel reports them,
        // plus "isSeparator" for the separator role.
        QHash<int, QByteArray> expected = QStringListModel().roleNames();
        expected.insert(SeparatorRole, "isSeparator");
        QCOMPARE(proxy_->roleNames(), expected);

        // Once a source is set, its own role names replace the defaults, again with "isSeparator"
        // added.
        source_->setItemRoleNames({{Qt::DisplayRole, "name"}, {InstalledRole, "installed"}});
        proxy_->setSourceModel(source_.get());
        expected = {{Qt::DisplayRole, "name"}, {InstalledRole, "installed"},
                    {SeparatorRole, "isSeparator"}};
        QCOMPARE(proxy_->roleNames(), expected);
    }

    void replacedSourceNoLongerRebuilds()
    {
        fill(*source_, QStringLiteral("tf"));
        proxy_->setSourceModel(source_.get());
        QStandardItemModel other;
        fill(other, QStringLiteral("ff"));
        proxy_->setSourceModel(&other);
        ModelEvents events(proxy_.get());

        // The removal from the old source reaches nothing, and the proxy keeps showing "ff" from
        // the new one: a single group with no separator.
        source_->removeRow(0);

        QVERIFY(events.lines.isEmpty());
        QCOMPARE(dumpProxy(*proxy_), QStringLiteral("r0 r1"));
    }

    void destroyedSourceEmptiesTheProxy()
    {
        fill(*source_, QStringLiteral("tf"));
        proxy_->setSourceModel(source_.get());
        // Destroying the source leaves the proxy with no rows and no columns.
        source_.reset();
        QCOMPARE(proxy_->rowCount(), 0);
        QCOMPARE(proxy_->columnCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_SeparatorProxyModel)
#include "tst_separatorproxymodel.moc"
