/*
 * Keeps a tree of owned TreeItem nodes and exposes it as a QAbstractItemModel. Each valid
 * QModelIndex carries its item as the internal pointer, and the invalid index stands for the root,
 * which always exists. Rows are not stored: they come from a linear search in the parent's child
 * list. An item attached to a model sends the model's begin/end row notifications itself when it
 * inserts, erases or clears children, so structural changes go through TreeItem. propagateModel
 * stamps the model on a whole subtree when it is attached, and detachAndDelete clears model and
 * parent before deleting, which makes the destructor's clear() silent.
 */
#include "TreeModel.h"

#include <base/SoftAssert.h>

#include <QVector>

namespace QtExtras {

TreeItem::TreeItem() = default;

TreeItem::~TreeItem()
{
    // Parents and models detach an item before deleting it; an attached item here is a bug of the
    // caller, reported before the subtree goes.
    BASE_ASSERT(nullptr == model_, );
    BASE_ASSERT(nullptr == parent_, );
    // Here model_ is already null, so the whole subtree is deleted without notifications; each
    // child is detached first so that its own asserts pass.
    clear();
}

QVariant TreeItem::data(int /*column*/, int /*role*/) const
{
    return {};
}

bool TreeItem::setData(int /*column*/, const QVariant & /*value*/, int /*role*/)
{
    return false;
}

Qt::ItemFlags TreeItem::flags(int /*column*/) const
{
    // Editable and enabled but not selectable; setData still refuses every write unless a derived
    // item overrides it.
    return Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// An item that loads its children on demand overrides canFetchMore and fetchMore; it then reports
// children before the first one exists, so that a view offers to expand it and asks for them
// (the model itself answers hasChildren from the loaded children only).
bool TreeItem::hasChildren() const
{
    return canFetchMore() || childCount() > 0;
}

bool TreeItem::canFetchMore() const
{
    return false;
}

void TreeItem::fetchMore() {}

TreeModel *TreeItem::model() const
{
    return model_;
}

TreeItem *TreeItem::parent() const
{
    return parent_;
}

int TreeItem::childCount() const
{
    return children_.size();
}

TreeItem *TreeItem::childAt(int row) const
{
    BASE_ASSERT(row >= 0, return nullptr);
    // A row past the end gives nullptr instead of asserting, so index() and sibling() can probe
    // rows that are not there.
    return row < childCount() ? children_[row] : nullptr;
}

QModelIndex TreeItem::index() const
{
    BASE_ASSERT(model_, return {});
    return model_->indexForItem(this);
}

int TreeItem::rowOf(const TreeItem *item) const
{
    // Gives -1 when the item is not a child; erase(TreeItem *) then stops at its range assert.
    return children_.indexOf(const_cast<TreeItem *>(item));
}

void TreeItem::push_front(TreeItem *item)
{
    insert(0, item);
}

void TreeItem::pushFront(TreeItem *item)
{
    insert(0, item);
}

void TreeItem::push_back(TreeItem *item)
{
    insert(childCount(), item);
}

void TreeItem::pushBack(TreeItem *item)
{
    insert(childCount(), item);
}

void TreeItem::insert(int pos, TreeItem *item)
{
    BASE_ASSERT(item, return);
    BASE_ASSERT(!item->model(), return);
    BASE_ASSERT(!item->parent(), return);
    BASE_ASSERT(0 <= pos && pos <= childCount(), return);
    // A detached item may still be the top of the subtree this item hangs in: adopting it would
    // close a cycle that no destructor ever leaves.
    BASE_ASSERT(!isSelfOrAncestor(item), return);

    // parent_, model_ and the list entry are all set before endInsertRows, when views first ask
    // for the new row and reach it through index() and parent().
    if (model_) {
        model_->beginInsertRows(index(), pos, pos);
        item->parent_ = this;
        item->propagateModel(model_);
        children_.insert(pos, item);
        model_->endInsertRows();
    } else {
        item->parent_ = this;
        children_.insert(pos, item);
    }
}

void TreeItem::erase(int row)
{
    BASE_ASSERT(0 <= row && row < childCount(), return);

    TreeItem *child = children_[row];
    if (model_) {
        model_->beginRemoveRows(index(), row, row);
        // The child leaves the list before it is deleted, so no lookup between here and
        // endRemoveRows reaches freed memory.
        children_.remove(row);
        detachAndDelete(child);
        model_->endRemoveRows();
    } else {
        children_.remove(row);
        detachAndDelete(child);
    }
}

void TreeItem::erase(TreeItem *item)
{
    erase(rowOf(item));
}

void TreeItem::clear()
{
    if (children_.isEmpty())
        return;

    TreeModel *const model = model_;
    if (model)
        model->beginRemoveRows(index(), 0, childCount() - 1);
    // Taken out first so that nothing reachable from this item points at a deleted child.
    QVector<TreeItem *> children;
    children.swap(children_);
    for (TreeItem *child : children)
        detachAndDelete(child);
    if (model)
        model->endRemoveRows();
}

void TreeItem::propagateModel(TreeModel *model)
{
    BASE_ASSERT(model, return);
    // An item belongs to at most one model; meeting the same model again ends the recursion for a
    // subtree that is already stamped.
    BASE_ASSERT((nullptr == model_) || (model_ == model), return);
    if (model_ == model)
        return;

    model_ = model;
    for (TreeItem *child : children_)
        child->propagateModel(model);
}

bool TreeItem::isSelfOrAncestor(const TreeItem *item) const
{
    // Walks up parent_. Example: a detached root A with child B; B->insert(0, A) finds A above B
    // and is refused.
    for (const TreeItem *current = this; current; current = current->parent_) {
        if (current == item)
            return true;
    }
    return false;
}

void TreeItem::detachAndDelete(TreeItem *child)
{
    // Clearing both lets the child's destructor asserts pass and makes its own clear() delete the
    // grandchildren without notifying.
    child->model_ = nullptr;
    child->parent_ = nullptr;
    delete child;
}

TreeModel::TreeModel(QObject *parent)
    : TreeModel(new TreeItem, parent)
{}

TreeModel::TreeModel(TreeItem *root, QObject *parent)
    : QAbstractItemModel(parent)
{
    // The model must always have a root; an unusable one is replaced by an empty root.
    const bool detached = root && !root->model_ && !root->parent_;
    // A null or attached root is not adopted; the model gets a new empty root instead.
    BASE_ASSERT(detached, root = new TreeItem);
    root_ = root;
    root_->propagateModel(this);
}

TreeModel::~TreeModel()
{
    BASE_ASSERT(root_, return);
    BASE_ASSERT(root_->parent_ == nullptr, return);
    BASE_ASSERT(root_->model_ == this, return);
    // Without a model the root deletes its tree silently: nobody listens to a dying model.
    root_->model_ = nullptr;
    delete root_;
}

TreeItem *TreeModel::rootItem() const
{
    return root_;
}

void TreeModel::clear()
{
    root_->clear();
}

void TreeModel::setRootItem(TreeItem *item)
{
    BASE_ASSERT(item, return);
    BASE_ASSERT(nullptr == item->model_, return);
    BASE_ASSERT(nullptr == item->parent_, return);
    BASE_ASSERT(root_ != item->parent_, return);

    beginResetModel();
    root_->clear();
    // The old root is detached from the model so that its destructor's asserts hold.
    root_->model_ = nullptr;
    delete root_;
    root_ = item;
    root_->propagateModel(this);
    endResetModel();
}

void TreeModel::setHeader(const QVector<QString> &header)
{
    header_ = header;
    // The column count follows the header: an empty header gives zero columns, and hasIndex in
    // index() then rejects every index.
    columnCount_ = header.size();
}

void TreeModel::setHeaderTooltips(const QVector<QString> &tooltips)
{
    headerTooltips_ = tooltips;
}

TreeItem *TreeModel::itemForIndex(const QModelIndex &index) const
{
    // The invalid index is the root, so rowCount, hasChildren, index and the fetch calls address
    // the top level through it.
    if (!index.isValid())
        return root_;

    auto *item = static_cast<TreeItem *>(index.internalPointer());
    BASE_ASSERT(item, return nullptr);
    BASE_ASSERT(item->model_ == this, return nullptr);
    return item;
}

QModelIndex TreeModel::indexForItem(const TreeItem *item) const
{
    BASE_ASSERT(item, return {});
    if (item == root_)
        return {};

    const TreeItem *parent = item->parent_;
    BASE_ASSERT(parent, return {});
    // Always column 0; the row comes from a linear search in the parent.
    return createIndex(parent->rowOf(item), 0, const_cast<TreeItem *>(item));
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return root_->childCount();
    // Only column 0 has children.
    if (parent.column() != 0)
        return 0;
    const TreeItem *item = itemForIndex(parent);
    return item ? item->childCount() : 0;
}

int TreeModel::columnCount(const QModelIndex &parent) const
{
    return parent.column() > 0 ? 0 : columnCount_;
}

bool TreeModel::hasChildren(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return false;
    const TreeItem *item = itemForIndex(parent);
    return item && item->childCount() > 0;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};

    const TreeItem *item = itemForIndex(parent);
    BASE_ASSERT(item, return {});
    TreeItem *child = item->childAt(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};

    const TreeItem *item = itemForIndex(index);
    BASE_ASSERT(item, return {});
    TreeItem *parent = item->parent_;
    // An item whose parent is the root (the only item without a parent) is top-level, and its
    // parent is the invalid index.
    if (!parent || !parent->parent_)
        return {};
    return createIndex(parent->parent_->rowOf(parent), 0, parent);
}

QModelIndex TreeModel::sibling(int row, int column, const QModelIndex &index) const
{
    const TreeItem *item = itemForIndex(index);
    BASE_ASSERT(item, return {});
    const TreeItem *parent = item->parent_;
    // The root has no parent, so an invalid index has no siblings; a row past the end gives an
    // invalid index through childAt.
    if (!parent || row < 0 || column < 0 || column >= columnCount_)
        return {};
    TreeItem *child = parent->childAt(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    const TreeItem *item = itemForIndex(index);
    // An invalid index asks the root item for its data.
    return item ? item->data(index.column(), role) : QVariant();
}

bool TreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TreeItem *item = itemForIndex(index);
    if (!item || !item->setData(index.column(), value, role))
        return false;
    // Reports only the single role that was written.
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && 0 <= section
        && section < header_.size())
        return header_.at(section);
    // Tooltips are answered for both orientations; display text only for the horizontal one.
    if (role == Qt::ToolTipRole && 0 <= section && section < headerTooltips_.size())
        return headerTooltips_.at(section);
    return {};
}

void TreeModel::fetchMore(const QModelIndex &parent)
{
    // The root never fetches; only items below it load children on demand.
    if (!parent.isValid())
        return;
    if (TreeItem *item = itemForIndex(parent))
        item->fetchMore();
}

bool TreeModel::canFetchMore(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return false;
    const TreeItem *item = itemForIndex(parent);
    return item && item->canFetchMore();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const TreeItem *item = itemForIndex(index);
    // This fallback applies only when itemForIndex fails its asserts.
    return item ? item->flags(index.column()) : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

} // namespace QtExtras
