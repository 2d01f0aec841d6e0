/*
 * Tests TreeModel and TreeItem: inserting and removing rows, mapping between items and indexes,
 * parents and siblings, header data, lazy fetching, and replacing the root. Each test slot starts
 * from the rows a, b(b1 b2), c that build() creates. A QAbstractItemModelTester watches that
 * model, and a ModelEvents recorder logs its signals as lines such as "insert b 2 2": the kind,
 * the parent's name or - for the root, then the first and last row. dumpRows prints the tree as
 * names separated by spaces, with children in parentheses. Refused calls are checked through
 * SoftAssertLog, whose failed() lists the expression text of each failed soft assertion, and they
 * must leave the rows and the recorded events unchanged.
 */
#include <qtextras/modelview/TreeModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include "SoftAssertLog.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

using Fakes::dumpRows;
using Fakes::ModelEvents;
using Fakes::startModelTester;
using QtExtras::TreeItem;
using QtExtras::TreeModel;

namespace {

// An item with a name; column c shows "name:c". Counts its deletions when asked to.
class NamedItem : public TreeItem
{
public:
    // The counter is not owned; whoever passes it must keep it alive until the item is deleted.
    explicit NamedItem(QString name, int *deletions = nullptr)
        : name_(std::move(name))
        , deletions_(deletions)
    {}
    ~NamedItem() override
    {
        // Each destruction bumps the shared counter, which lets a test count how many items a
        // removal really deleted.
        if (deletions_)
            ++*deletions_;
    }

    QVariant data(int column, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Column 0 shows the bare name; any other column shows name and column number, e.g. "b:1"
        // for column 1 of b.
        return column > 0 ? QStringLiteral("%1:%2").arg(name_).arg(column) : name_;
    }

    // Accepts only the edit role and renames the item whatever the column is, so setData on any
    // column changes the text of every column.
    bool setData(int /*column*/, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        name_ = value.toString();
        return true;
    }

private:
    QString name_;
    int *deletions_;
};

// Loads its children only when asked.
class LazyItem : public NamedItem
{
public:
    using NamedItem::NamedItem;

    // Offers to fetch only while the item has no children; once fetchMore has added its single
    // "loaded" child, this turns false.
    bool canFetchMore() const override { return childCount() == 0; }
    void fetchMore() override { push_back(new NamedItem(QStringLiteral("loaded"))); }
};

// Children are attached while the item is still detached, so building a subtree this way sends no
// model signals.
NamedItem *named(const QString &name, std::initializer_list<TreeItem *> children = {})
{
    auto *item = new NamedItem(name);
    for (TreeItem *child : children)
        item->push_back(child);
    return item;
}

} // namespace

class tst_TreeModel : public QObject
{
    Q_OBJECT

private:
    // A model of the top-level rows a, b, c, where b has the children b1 and b2.
    void build()
    {
        // The tester is started before the rows are added, so it also checks the insertions of the
        // setup.
        model_ = std::make_unique<TreeModel>();
        tester_ = startModelTester(model_.get());
        model_->rootItem()->push_back(named(QStringLiteral("a")));
        model_->rootItem()->push_back(
            named(QStringLiteral("b"), {named(QStringLiteral("b1")), named(QStringLiteral("b2"))}));
        model_->rootItem()->push_back(named(QStringLiteral("c")));
        // The recorder is created only after the setup, so events_ holds just what the test itself
        // causes.
        events_ = std::make_unique<ModelEvents>(model_.get());
    }
    // Reads the row from the root's children; childAt gives null for rows outside them.
    TreeItem *top(int row) const { return model_->rootItem()->childAt(row); }

    std::unique_ptr<TreeModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
    std::unique_ptr<ModelEvents> events_;
    int deleted_ = 0; // outlives the items of the model

private Q_SLOTS:
    void init()
    {
        // Counts are reset before build(), but build() makes uncounted items, so only items
        // created with &deleted_ ever add to it.
        deleted_ = 0;
        build();
    }
    void cleanup()
    {
        // Teardown goes recorder, tester, model, so neither observer is left watching a model that
        // is being destroyed.
        events_.reset();
        tester_.reset();
        model_.reset();
    }

    void newModelHasOneColumnAndNoRows()
    {
        TreeModel model;
        const auto tester = startModelTester(&model);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 0);
        // The root item stands for the invalid index and has no parent, yet it reports the model
        // it belongs to.
        QVERIFY(!model.rootItem()->index().isValid());
        QCOMPARE(model.rootItem()->model(), &model);
        QVERIFY(!model.rootItem()->parent());
    }

    void insertionsAnnounceOneRowEach_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("rows");

        // Root insertions log the root as "-" and a single row, e.g. push_back onto three rows
        // gives row 3.
        QTest::newRow("push_front") << "push_front" << "insert - 0 0" << "d a b(b1 b2) c";
        QTest::newRow("pushFront") << "pushFront" << "insert - 0 0" << "d a b(b1 b2) c";
        QTest::newRow("push_back") << "push_back" << "insert - 3 3" << "a b(b1 b2) c d";
        QTest::newRow("pushBack") << "pushBack" << "insert - 3 3" << "a b(b1 b2) c d";
        QTest::newRow("insert in the middle") << "insert 1" << "insert - 1 1" << "a d b(b1 b2) c";
        // Appending under b, which has two children, inserts at row 2 with b as the parent.
        QTest::newRow("insert under a row") << "child of b" << "insert b 2 2" << "a b(b1 b2 d) c";
    }
    void insertionsAnnounceOneRowEach()
    {
        QFETCH(QString, operation);
        QFETCH(QString, event);
        QFETCH(QString, rows);

        TreeItem *root = model_->rootItem();
        TreeItem *item = named(QStringLiteral("d"));
        if (operation == QLatin1String("push_front"))
            root->push_front(item);
        else if (operation == QLatin1String("pushFront"))
            root->pushFront(item);
        else if (operation == QLatin1String("push_back"))
            root->push_back(item);
        else if (operation == QLatin1String("pushBack"))
            root->pushBack(item);
        else if (operation == QLatin1String("insert 1"))
            root->insert(1, item);
        else
            top(1)->push_back(item);

        QCOMPARE(events_->lines, QStringList{event});
        QCOMPARE(dumpRows(*model_), rows);
        QCOMPARE(item->model(), model_.get());
        // Once inserted, the item knows its model, and its index maps back to the very same item.
        QCOMPARE(model_->itemForIndex(item->index()), item);
    }

    void pushBackIntoAnEmptyModelGivesRowsZeroOneTwo()
    {
        TreeModel model;
        const auto tester = startModelTester(&model);
        ModelEvents events(&model);
        for (const char *name : {"x", "y", "z"})
            model.rootItem()->push_back(named(QString::fromLatin1(name)));
        // Each push_back into an empty model announces one row, with rows counting up from zero.
        QCOMPARE(events.lines, (QStringList{"insert - 0 0", "insert - 1 1", "insert - 2 2"}));
    }

    void subtreeJoinsTheModelAnnouncedOnce()
    {
        TreeItem *leaf = named(QStringLiteral("s11"));
        TreeItem *subtree = named(QStringLiteral("s"),
                                  {named(QStringLiteral("s1"), {leaf}), named(QStringLiteral("s2"))});
        QVERIFY(!leaf->model());

        // A whole subtree is announced as a single row under a; its descendants must still all be
        // told of the model.
        top(0)->push_back(subtree);

        QCOMPARE(events_->lines, QStringList{"insert a 0 0"});
        QCOMPARE(dumpRows(*model_), QStringLiteral("a(s(s1(s11) s2)) b(b1 b2) c"));
        QCOMPARE(leaf->model(), model_.get());
        QCOMPARE(subtree->childAt(1)->model(), model_.get());
        const QModelIndex leafParent = model_->parent(leaf->index());
        QCOMPARE(model_->itemForIndex(leafParent), subtree->childAt(0));
        // s1 is row 0 of s, so the parent index of s11 lies at row 0.
        QCOMPARE(leafParent.row(), 0);
    }

    void itemsOutsideAModelSendNothingUntilAttached()
    {
        TreeItem *detached = named(QStringLiteral("d"));
        detached->push_back(named(QStringLiteral("d1")));
        detached->insert(0, named(QStringLiteral("d0")));
        // Editing a detached item works without a model: d0 is inserted in front of d1, then d1,
        // now at row 1, is erased, leaving only d0.
        detached->erase(1);
        QCOMPARE(detached->childCount(), 1);
        QVERIFY(!detached->childAt(0)->model());
        QCOMPARE(detached->childAt(0)->parent(), detached);

        // Giving the detached item to the model as its root attaches the remaining child to the
        // model too.
        TreeModel model(detached);
        const auto tester = startModelTester(&model);
        QCOMPARE(dumpRows(model), QStringLiteral("d0"));
        QCOMPARE(detached->childAt(0)->model(), &model);
        QCOMPARE(model.rootItem(), detached);
    }

    void refusedInsertionsChangeNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("expression");

        QTest::newRow("no item") << "null" << "item";
        QTest::newRow("item of a model") << "model item" << "!item->model()";
        QTest::newRow("item with a parent") << "child" << "!item->parent()";
        // With three rows, positions 0 to 3 are valid; 4 is past the end.
        QTest::newRow("position past the end") << "past end" << "0 <= pos && pos <= childCount()";
        QTest::newRow("negative position") << "negative" << "0 <= pos && pos <= childCount()";
        // The target t1 is a child of t, so inserting t under it would make t its own ancestor.
        QTest::newRow("own ancestor") << "ancestor" << "!isSelfOrAncestor(item)";
    }
    void refusedInsertionsChangeNothing()
    {
        QFETCH(QString, situation);
        QFETCH(QString, expression);

        std::unique_ptr<TreeItem> detachedTop(named(QStringLiteral("t"), {named("t1")}));
        TreeItem *target = model_->rootItem();
        TreeItem *item = nullptr;
        int pos = 0;
        if (situation == QLatin1String("model item")) {
            item = top(0);
        } else if (situation == QLatin1String("child")) {
            item = detachedTop->childAt(0);
        } else if (situation == QLatin1String("past end") || situation == QLatin1String("negative")) {
            item = named(QStringLiteral("x"));
            // The refused item x stays with the test, which deletes it at the end.
            pos = situation == QLatin1String("negative") ? -1 : 4;
        } else if (situation == QLatin1String("ancestor")) {
            target = detachedTop->childAt(0);
            item = detachedTop.get();
        }

        const QString before = dumpRows(*model_);
        {
            SoftAssertLog log;
            // In the null case item stays nullptr and pos stays 0, so only the null check can
            // refuse it.
            target->insert(pos, item);
            QCOMPARE(log.failed(), QStringList{expression});
        }
        QVERIFY(events_->lines.isEmpty());
        QCOMPARE(dumpRows(*model_), before);
        // t must still have its single child t1 after any of the refused insertions.
        QCOMPARE(detachedTop->childCount(), 1);
        if (situation == QLatin1String("past end") || situation == QLatin1String("negative"))
            delete item;
    }

    void removalsAnnounceTheirRows_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("deletions");
        QTest::addColumn<QStringList>("asserts");

        const QString all = QStringLiteral("a b(b1 b2) c");
        // Erasing row 1 removes b together with b1 and b2, so three items are deleted.
        QTest::newRow("erase a row") << "erase 1" << QStringList{"remove - 1 1"} << "a c" << 3
                                     << QStringList{};
        QTest::newRow("erase an item") << "erase item c" << QStringList{"remove - 2 2"}
                                       << "a b(b1 b2)" << 1 << QStringList{};
        QTest::newRow("erase a child row") << "erase b 0" << QStringList{"remove b 0 0"}
                                           << "a b(b2) c" << 1 << QStringList{};
        // Row 3 equals the row count and is refused by the same range check as -1.
        QTest::newRow("erase the row count") << "erase 3" << QStringList{} << all << 0
                                             << QStringList{"0 <= row && row < childCount()"};
        QTest::newRow("erase a negative row") << "erase -1" << QStringList{} << all << 0
                                              << QStringList{"0 <= row && row < childCount()"};
        // Erasing an item that is not a child fails the row-range assertion, so the miss is
        // reported as an out-of-range row.
        QTest::newRow("erase a stranger") << "erase stranger" << QStringList{} << all << 0
                                          << QStringList{"0 <= row && row < childCount()"};
        // Clearing the model announces its three rows as one removal and deletes all five items.
        QTest::newRow("clear the model") << "clear model" << QStringList{"remove - 0 2"} << ""
                                         << 5 << QStringList{};
        QTest::newRow("clear a row") << "clear b" << QStringList{"remove b 0 1"} << "a b c" << 2
                                     << QStringList{};
        // Clearing a row that has no children announces nothing.
        QTest::newRow("clear an empty row") << "clear a" << QStringList{} << all << 0
                                            << QStringList{};
    }
    void removalsAnnounceTheirRows()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, events);
        QFETCH(QString, rows);
        QFETCH(int, deletions);
        QFETCH(QStringList, asserts);

        // Rebuilt with counted items, so that every deletion is seen.
        auto counted = [this](const char *name) {
            return new NamedItem(QString::fromLatin1(name), &deleted_);
        };
        // The old recorder is dropped because a fresh one is started after the rebuild; clearing
        // the uncounted setup items adds nothing to deleted_.
        events_.reset();
        model_->clear();
        TreeItem *b = counted("b");
        b->push_back(counted("b1"));
        b->push_back(counted("b2"));
        for (TreeItem *item : std::initializer_list<TreeItem *>{counted("a"), b, counted("c")})
            model_->rootItem()->push_back(item);
        ModelEvents recorded(model_.get());
        // stranger lives on the stack and is never in the tree, so it can never be deleted through
        // the model.
        NamedItem stranger(QStringLiteral("stranger"));

        SoftAssertLog log;
        if (operation == QLatin1String("erase 1"))
            model_->rootItem()->erase(1);
        else if (operation == QLatin1String("erase item c"))
            model_->rootItem()->erase(top(2));
        else if (operation == QLatin1String("erase b 0"))
            b->erase(0);
        else if (operation == QLatin1String("erase 3"))
            model_->rootItem()->erase(3);
        else if (operation == QLatin1String("erase -1"))
            model_->rootItem()->erase(-1);
        else if (operation == QLatin1String("erase stranger"))
            model_->rootItem()->erase(&stranger);
        else if (operation == QLatin1String("clear model"))
            model_->clear();
        else if (operation == QLatin1String("clear b"))
            b->clear();
        else
            top(0)->clear();

        QCOMPARE(recorded.lines, events);
        QCOMPARE(dumpRows(*model_), rows);
        QCOMPARE(deleted_, deletions);
        QCOMPARE(log.failed(), asserts);
    }

    void indexesInColumnOneHaveNoRowsOrColumns()
    {
        model_->setHeader({QStringLiteral("Name"), QStringLiteral("Size")});
        // With a two-column header, index(1, 1) is column 1 of row b, and it shows "b:1".
        const QModelIndex b1 = model_->index(1, 1);
        QVERIFY(b1.isValid());
        QCOMPARE(model_->data(b1).toString(), QStringLiteral("b:1"));
        // Only column 0 indexes carry children; column 1 of the same row reports none.
        QCOMPARE(model_->rowCount(b1), 0);
        QCOMPARE(model_->columnCount(b1), 0);
        QVERIFY(!model_->hasChildren(b1));
        QCOMPARE(model_->rowCount(model_->index(1, 0)), 2);
        QCOMPARE(model_->columnCount(model_->index(1, 0)), 2);
    }

    void parentsAndSiblings()
    {
        const QModelIndex b = model_->index(1, 0);
        // Despite its name, this index is b's second child, which is b2.
        const QModelIndex b2 = model_->index(1, 0, b);
        QVERIFY(!model_->parent(b).isValid());
        QCOMPARE(model_->parent(b2), b);
        QCOMPARE(model_->parent(b2).row(), 1);

        QCOMPARE(model_->sibling(0, 0, b2), model_->index(0, 0, b));
        QCOMPARE(model_->sibling(2, 0, b), model_->index(2, 0));
        // b has only two children, so a sibling at row 2 under b does not exist.
        QVERIFY(!model_->sibling(2, 0, b2).isValid());
        // No header is set in this test, so the model has a single column and column 1 is out of
        // range.
        QVERIFY(!model_->sibling(0, 1, b2).isValid());
        QVERIFY(!model_->sibling(0, 0, QModelIndex()).isValid());
    }

    void invalidIndexesAskTheRoot()
    {
        TreeModel model(new NamedItem(QStringLiteral("root")));
        // Asking for an invalid index falls through to the root item, so its own data, "root", is
        // returned.
        QCOMPARE(model.data(QModelIndex()).toString(), QStringLiteral("root"));
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        QCOMPARE(model.itemForIndex(QModelIndex()), model.rootItem());
    }

    // The flags come from the item, not the model; the test pins the exact value and checks that
    // selection is not among them.
    void flagsComeFromTheItem()
    {
        const Qt::ItemFlags flags = model_->flags(model_->index(0, 0));
        QCOMPARE(int(flags), 34);
        QVERIFY(!(flags & Qt::ItemIsSelectable));
    }

    void lazyItemsFetchThroughTheModel()
    {
        auto *lazy = new LazyItem(QStringLiteral("lazy"));
        model_->rootItem()->push_back(lazy);
        const QModelIndex index = lazy->index();
        // The item says it has children while the model still reports none, because they have not
        // been fetched yet.
        QVERIFY(lazy->hasChildren());
        QVERIFY(!model_->hasChildren(index));
        QVERIFY(model_->canFetchMore(index));

        // Fetching through the model runs the item's fetchMore, which adds the "loaded" row.
        model_->fetchMore(index);

        QCOMPARE(dumpRows(*model_, index), QStringLiteral("loaded"));
        QVERIFY(model_->hasChildren(index));
        QVERIFY(!model_->canFetchMore(index));
    }

    void setDataAnnouncesTheChangedRole()
    {
        const QModelIndex c = model_->index(2, 0);
        // Only the edit role is accepted; the refused display-role call must neither change the
        // name nor emit a signal.
        QVERIFY(model_->setData(c, QStringLiteral("cc"), Qt::EditRole));
        QVERIFY(!model_->setData(c, QStringLiteral("ignored"), Qt::DisplayRole));
        // The recorded change covers row 2 alone with role 2, which is Qt::EditRole.
        QCOMPARE(events_->lines, QStringList{"data 2 2 [2]"});
        QCOMPARE(model_->data(c).toString(), QStringLiteral("cc"));
    }

    void headerData_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("horizontal label") << 1 << Qt::Horizontal << int(Qt::DisplayRole)
                                          << QVariant(QStringLiteral("Size"));
        // Labels exist only for the horizontal header.
        QTest::newRow("vertical label") << 0 << Qt::Vertical << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("horizontal tooltip") << 0 << Qt::Horizontal << int(Qt::ToolTipRole)
                                            << QVariant(QStringLiteral("The name"));
        // Tooltips are served for both orientations from the same list, so vertical section 0 gets
        // "The name".
        QTest::newRow("vertical tooltip") << 0 << Qt::Vertical << int(Qt::ToolTipRole)
                                          << QVariant(QStringLiteral("The name"));
        QTest::newRow("label past the end") << 2 << Qt::Horizontal << int(Qt::DisplayRole)
                                            << QVariant();
        // Only one tooltip was given, so section 1 has none.
        QTest::newRow("missing tooltip") << 1 << Qt::Horizontal << int(Qt::ToolTipRole)
                                         << QVariant();
        QTest::newRow("other role") << 0 << Qt::Horizontal << int(Qt::EditRole) << QVariant();
    }
    void headerData()
    {
        QFETCH(int, section);
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, role);
        QFETCH(QVariant, expected);

        model_->setHeader({QStringLiteral("Name"), QStringLiteral("Size")});
        model_->setHeaderTooltips({QStringLiteral("The name")});
        // Setting the header labels and tooltips records no model events.
        QVERIFY(events_->lines.isEmpty());
        QCOMPARE(model_->headerData(section, orientation, role), expected);
    }

    void setRootItemResetsTheModel()
    {
        int deleted = 0;
        // A fourth top-level row, counted, so the test can check that the old tree is deleted.
        model_->rootItem()->push_back(new NamedItem(QStringLiteral("counted"), &deleted));
        events_->lines.clear();

        TreeItem *root = named(QStringLiteral("new root"), {named(QStringLiteral("n"))});
        model_->setRootItem(root);

        // The recorder sees a reset and then a removal covering the four old rows, 0 to 3.
        QCOMPARE(events_->lines, (QStringList{"reset", "remove - 0 3"}));
        // Of the old items only the counted one can be seen, and it is deleted exactly once.
        QCOMPARE(deleted, 1);
        QCOMPARE(model_->rootItem(), root);
        QCOMPARE(dumpRows(*model_), QStringLiteral("n"));
        // The children of the new root join the model.
        QCOMPARE(root->childAt(0)->model(), model_.get());
    }

    void setRootItemRefusesAttachedItems_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("expression");

        QTest::newRow("no item") << "null" << "item";
        // The expected texts name the item's internal model and parent fields, so these checks
        // differ from insert's.
        QTest::newRow("item of a model") << "model item" << "nullptr == item->model_";
        QTest::newRow("item with a parent") << "child" << "nullptr == item->parent_";
    }
    void setRootItemRefusesAttachedItems()
    {
        QFETCH(QString, situation);
        QFETCH(QString, expression);

        std::unique_ptr<TreeItem> detachedTop(named(QStringLiteral("t"), {named("t1")}));
        TreeItem *item = nullptr;
        if (situation == QLatin1String("model item"))
            item = top(1);
        else if (situation == QLatin1String("child"))
            item = detachedTop->childAt(0);

        SoftAssertLog log;
        TreeItem *root = model_->rootItem();
        model_->setRootItem(item);
        QCOMPARE(log.failed(), QStringList{expression});
        QVERIFY(events_->lines.isEmpty());
        // The refused call keeps the old root and sends no events.
        QCOMPARE(model_->rootItem(), root);
    }

    void foreignItemsAreRefused()
    {
        TreeModel other;
        other.rootItem()->push_back(named(QStringLiteral("foreign")));
        const QModelIndex foreign = other.index(0, 0);

        SoftAssertLog log;
        // The four calls must fail exactly four soft assertions, in this order: a foreign index, a
        // null item, a detached item's index lookup, and index() on a detached item.
        QVERIFY(!model_->itemForIndex(foreign));
        QVERIFY(!model_->indexForItem(nullptr).isValid());
        NamedItem detached(QStringLiteral("detached"));
        QVERIFY(!model_->indexForItem(&detached).isValid());
        QVERIFY(!detached.index().isValid());
        QCOMPARE(log.failed(), (QStringList{"item->model_ == this", "item", "parent", "model_"}));
    }

    void childAtAnswersNothingOutsideTheChildren()
    {
        SoftAssertLog log;
        // Row 3 is past the end and gives null without an assertion; a negative row also gives
        // null but fails the "row >= 0" check.
        QVERIFY(!model_->rootItem()->childAt(3));
        QVERIFY(!model_->rootItem()->childAt(-1));
        QCOMPARE(log.failed(), QStringList{"row >= 0"});
        QCOMPARE(model_->rootItem()->rowOf(top(2)), 2);
        // rowOf answers -1 for an item that is not a child, here null.
        QCOMPARE(model_->rootItem()->rowOf(nullptr), -1);
    }

    void destroyingTheModelDeletesTheTreeSilently()
    {
        int deleted = 0;
        auto *parent = new NamedItem(QStringLiteral("p"), &deleted);
        parent->push_back(new NamedItem(QStringLiteral("p1"), &deleted));
        model_->rootItem()->push_back(parent);

        SoftAssertLog log;
        // Observers go first, and then destroying the model must delete both counted items without
        // failing any soft assertion.
        tester_.reset();
        events_.reset();
        model_.reset();
        QCOMPARE(deleted, 2);
        QVERIFY(log.failed().isEmpty());
    }

    void modelAcceptsOnlyADetachedRoot()
    {
        SoftAssertLog log;
        // top(0) already belongs to model_, so it is refused as a root; the new model gets a root
        // of its own and top(0) stays where it was.
        TreeModel model(top(0));
        QCOMPARE(log.failed(), QStringList{"detached"});
        QVERIFY(model.rootItem() != top(0));
        QCOMPARE(model.rootItem()->model(), &model);
        QCOMPARE(top(0)->model(), model_.get());
    }
};

QTEST_GUILESS_MAIN(tst_TreeModel)
#include "tst_treemodel.moc"
