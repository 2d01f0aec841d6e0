#pragma once

#include <browser/AppNamespace.h>
#include <qtextras/modelview/SeparatorProxyModel.h>
#include <qtextras/modelview/TreeModel.h>

#include <QAbstractProxyModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

#include <vector>

namespace Pk {
struct Sdk;
} // namespace Pk

// The SDK drop-down list of a project made from a template. QML stacks the proxies over the
// presenter's SdkModel in this order: SdkSortModel, LazySdkModel, InstalledSdkSeparatorModel. The
// list reads: the installed SDKs, a separator, the others, a separator and the "More" row.
namespace App::Models {

// One row per SDK that the template can use, with whether it is installed.
class SdkModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        // "Name (version)".
        NameRole = App::UserRole + 1,
        IsInstalledRole,
    };

    explicit SdkModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void append(Pk::Sdk sdk, bool installed);
};

// Installed SDKs first; then the higher edition, the newer version (texts that are no version
// last) and the lower type first. Rows equal in all of these keep their source order.
class SdkSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SdkSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

// The source's rows and, when there is at least one, one row more at the end, which the page
// shows as its "More" button: the only row whose "isMore" is true.
class LazySdkModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    enum Roles {
        IsMoreRole = App::UserRole + 3,
    };

    explicit LazySdkModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setSourceModel(QAbstractItemModel *sourceModel) override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

Q_SIGNALS:
    // After the list was rebuilt as a whole (new versions came after "More"): the page scrolls to
    // its end. Re-sorts and moves are passed on as such and do not emit it.
    void modelReseted();

private Q_SLOTS:
    void on_source_data_changed(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void on_source_rows_about_to_be_inserted(const QModelIndex &parent, int first, int last);
    void on_source_rows_inserted(const QModelIndex &parent);
    void on_source_rows_about_to_be_removed(const QModelIndex &parent, int first, int last);
    void on_source_rows_removed(const QModelIndex &parent);
    void on_source_about_to_be_reset();
    void on_source_model_reset();
    void on_source_layout_about_to_be_changed(const QList<QPersistentModelIndex> &parents,
                                              QAbstractItemModel::LayoutChangeHint hint);
    void on_source_layout_changed(const QList<QPersistentModelIndex> &parents,
                                  QAbstractItemModel::LayoutChangeHint hint);
    void on_source_rows_about_to_be_moved(const QModelIndex &sourceParent, int first, int last,
                                          const QModelIndex &destinationParent, int destination);
    void on_source_rows_moved(const QModelIndex &sourceParent, int first, int last,
                              const QModelIndex &destinationParent);

private:
    int sourceRowCount() const;
    bool can_be_mapped_to_source(const QModelIndex &index) const;

    std::vector<QMetaObject::Connection> m_sourceConnections;
    // Across a layout change of the source: this model's persistent indexes and the source rows
    // they stand for.
    QModelIndexList m_layoutProxyIndexes;
    QList<QPersistentModelIndex> m_layoutSourceIndexes;
};

// A separator between the installed SDKs and the others, and before the "More" row.
class InstalledSdkSeparatorModel : public QtExtras::SeparatorProxyModel<bool>
{
    Q_OBJECT

public:
    InstalledSdkSeparatorModel();
};

} // namespace App::Models
