#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QVector>

namespace QtExtras {

class TreeModel;

// One node of a TreeModel. A node owns its children; inserting and removing them through the node
// sends the row notifications of the model it belongs to, so derived models are built by
// manipulating items only.
class TreeItem
{
public:
    TreeItem();
    virtual ~TreeItem();

    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    virtual QVariant data(int column, int role) const;
    virtual bool setData(int column, const QVariant &value, int role);
    virtual Qt::ItemFlags flags(int column) const;
    virtual bool hasChildren() const;
    virtual bool canFetchMore() const;
    virtual void fetchMore();

    TreeModel *model() const;
    TreeItem *parent() const;

    int childCount() const;
    TreeItem *childAt(int row) const;
    int rowOf(const TreeItem *item) const;
    QModelIndex index() const;

    // Takes ownership of a detached item (no model, no parent).
    void insert(int pos, TreeItem *item);
    void push_front(TreeItem *item);
    void pushFront(TreeItem *item);
    void push_back(TreeItem *item);
    void pushBack(TreeItem *item);

    // Removes and deletes the child.
    void erase(int row);
    void erase(TreeItem *item);
    void clear();

    void propagateModel(TreeModel *model);

private:
    friend class TreeModel;

    bool isSelfOrAncestor(const TreeItem *item) const;
    void detachAndDelete(TreeItem *child);

    TreeModel *model_ = nullptr;
    TreeItem *parent_ = nullptr;
    QVector<TreeItem *> children_;
};

// The item model behind every list and tree of the QML pages. Derived models name their roles in
// roleNames() and number them from Qt::UserRole + 1 upwards.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeModel(QObject *parent = nullptr);
    // Takes ownership of a detached item as the root.
    explicit TreeModel(TreeItem *root, QObject *parent = nullptr);
    ~TreeModel() override;

    TreeItem *rootItem() const;
    TreeItem *itemForIndex(const QModelIndex &index) const;
    QModelIndex indexForItem(const TreeItem *item) const;

    void clear();
    void setRootItem(TreeItem *item);
    void setHeader(const QVector<QString> &header);
    void setHeaderTooltips(const QVector<QString> &tooltips);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    friend class TreeItem;

    TreeItem *root_ = nullptr;
    QVector<QString> header_;
    QVector<QString> headerTooltips_;
    int columnCount_ = 1;
};

} // namespace QtExtras
