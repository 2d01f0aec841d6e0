/*
 * Tests SearchProxyModel over a QStringListModel. setFilter keeps only rows whose text contains
 * the filter in any case and orders them by where the match starts, keeping source order for equal
 * starts. getMatch gives each proxy row's match as a start and end point. init builds a fresh
 * source, proxy and model tester for each test, and cleanup tears them down, so each test starts
 * with an empty source and no filter.
 */
#include <qtextras/modelview/SearchProxyModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <memory>

using Fakes::dumpRows;
using Fakes::startModelTester;
using QtExtras::SearchProxyModel;

namespace {

QStringList proxyRows(const QAbstractItemModel &proxy)
{
    // SkipEmptyParts turns the empty string dumped for an empty proxy into an empty list rather
    // than a list with one empty entry.
    return dumpRows(proxy).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class tst_SearchProxyModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QStringListModel> source_;
    std::unique_ptr<SearchProxyModel> proxy_;
    std::unique_ptr<QAbstractItemModelTester> tester_;

private Q_SLOTS:
    void init()
    {
        source_ = std::make_unique<QStringListModel>();
        proxy_ = std::make_unique<SearchProxyModel>();
        // The tester is attached before the source is set, so attaching the source is checked too.
        tester_ = startModelTester(proxy_.get());
        proxy_->setSourceModel(source_.get());
    }
    void cleanup()
    {
        // The tester goes first since it watches the proxy, and the proxy goes before the source
        // it refers to.
        tester_.reset();
        proxy_.reset();
        source_.reset();
    }

    void filtersAndOrdersByPosition_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<QPoint>>("matches");

        // "ab" starts at 0 in "abd" and at 1 in "xAbc", so "abd" comes first. The end is the start
        // plus the filter length, so "xAbc" gives 1 and 3. "cd" has no match and is dropped.
        QTest::newRow("earlier match first, any case")
            << QStringList{"xAbc", "abd", "cd"} << "ab" << QStringList{"abd", "xAbc"}
            << QList<QPoint>{{0, 2}, {1, 3}};
        QTest::newRow("equal positions keep source order")
            << QStringList{"zab", "ab2", "yab", "ab1"} << "AB"
            << QStringList{"ab2", "ab1", "zab", "yab"}
            << QList<QPoint>{{0, 2}, {0, 2}, {1, 3}, {1, 3}};
        QTest::newRow("nothing found") << QStringList{"one", "two"} << "three" << QStringList{}
                                       << QList<QPoint>{};
        QTest::newRow("empty source") << QStringList{} << "a" << QStringList{} << QList<QPoint>{};
    }
    void filtersAndOrdersByPosition()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        QFETCH(QList<QPoint>, matches);

        source_->setStringList(texts);
        proxy_->setFilter(filter);

        QCOMPARE(proxy_->filter(), filter);
        QCOMPARE(proxyRows(*proxy_), rows);
        QList<QPoint> found;
        for (int row = 0; row < proxy_->rowCount(); ++row)
            found << proxy_->getMatch(row);
        QCOMPARE(found, matches);
        // A row one past the last gives (-1, -1).
        QCOMPARE(proxy_->getMatch(rows.size()), QPoint(-1, -1));
    }

    void proxyRowsLeadBackToTheSource()
    {
        source_->setStringList({"xAbc", "abd", "cd"});
        proxy_->setFilter(QStringLiteral("ab"));

        // Proxy row 0 is "abd", which is source row 1. A row past the proxy's end gives -1, and a
        // row before 0 gives an empty string.
        QCOMPARE(proxy_->getSourceRowByProxyRow(0), 1);
        QCOMPARE(proxy_->getSourceRowByProxyRow(1), 0);
        QCOMPARE(proxy_->getSourceRowByProxyRow(2), -1);
        QCOMPARE(proxy_->getSourceDataByProxyRow(1), QStringLiteral("xAbc"));
        QCOMPARE(proxy_->getSourceDataByProxyRow(-1), QString());
    }

    void clearedFilterShowsEverythingInSourceOrder()
    {
        source_->setStringList({"xAbc", "abd", "cd"});
        // Before any filter is set, no row has a match.
        QCOMPARE(proxy_->getMatch(0), QPoint(-1, -1));

        proxy_->setFilter(QStringLiteral("ab"));
        proxy_->setFilter(QString());

        QCOMPARE(proxyRows(*proxy_), (QStringList{"xAbc", "abd", "cd"}));
        // With an empty filter every row is kept, and each match is the empty range (0, 0).
        for (int row = 0; row < 3; ++row)
            QCOMPARE(proxy_->getMatch(row), QPoint(0, 0));
    }

    void aNewSearchReordersTheRowsItKeeps()
    {
        source_->setStringList({"ab", "ba"});
        proxy_->setFilter(QStringLiteral("b"));
        // For "b", "ba" matches at 0 and "ab" at 1. For "a" the order turns round, and "ba" at
        // proxy row 1 matches from 1 to 2.
        QCOMPARE(proxyRows(*proxy_), (QStringList{"ba", "ab"}));
        proxy_->setFilter(QStringLiteral("a"));
        QCOMPARE(proxyRows(*proxy_), (QStringList{"ab", "ba"}));
        QCOMPARE(proxy_->getMatch(1), QPoint(1, 2));
    }

    void filterChangedOncePerChange()
    {
        // Setting the current value again emits nothing, and writing the property goes through the
        // same change check.
        QSignalSpy changed(proxy_.get(), &SearchProxyModel::filterChanged);
        proxy_->setFilter(QStringLiteral("a"));
        proxy_->setFilter(QStringLiteral("a"));
        QCOMPARE(changed.count(), 1);
        proxy_->setProperty("filter", QStringLiteral("ab"));
        QCOMPARE(changed.count(), 2);
        proxy_->setFilter(QString());
        proxy_->setFilter(QString());
        QCOMPARE(changed.count(), 3);
    }

    // The matches are those of the moment the filter was set: a later row is unknown and shown.
    void rowsAddedLaterAreShown()
    {
        source_->setStringList({"abc", "xyz"});
        proxy_->setFilter(QStringLiteral("ab"));
        const int row = source_->rowCount();
        source_->insertRow(row);
        source_->setData(source_->index(row), QStringLiteral("later"));

        QCOMPARE(proxyRows(*proxy_), (QStringList{"abc", "later"}));
    }

    void searchTypedBeforeTheSourceApplies()
    {
        // This test uses a proxy of its own, so a filter can be set while it has no source. On
        // setSourceModel, "b" (match at 0) comes before "xb" (match at 1), and "a" is dropped.
        SearchProxyModel proxy;
        const auto tester = startModelTester(&proxy);
        proxy.setFilter(QStringLiteral("b"));
        source_->setStringList({"a", "xb", "b"});
        proxy.setSourceModel(source_.get());

        QCOMPARE(proxyRows(proxy), (QStringList{"b", "xb"}));
    }
};

QTEST_GUILESS_MAIN(tst_SearchProxyModel)
#include "tst_searchproxymodel.moc"
