/*
 * Builds the SDK choice list of the template page from a chain of models. SdkModel holds one tree
 * item per SDK and answers roles from it, and SdkSortModel orders the rows. LazySdkModel adds one
 * "More" row after the source rows and passes on each change signal of the source by row number.
 * InstalledSdkSeparatorModel gives each row a key that tells the groups apart. LazySdkModel's row
 * n is always source row n, so mapping either way copies row and column, and only its last row has
 * no source.
 */
#include "SdkChoiceModels.h"

#include <package/Sdk.h>
#include <project/Enums.h>
#include <utils/Version.h>

#include <cstring>
#include <utility>

namespace App::Models {
namespace {

// The version as the list shows it: its bytes up to the first zero byte, read as UTF-8.
QString versionText(const QByteArray &version)
{
    // qstrnlen stops at the first zero byte but never reads past size(), so a value with no zero
    // byte is taken whole; the bytes "1.4", zero, "x" give the text "1.4".
    return QString::fromUtf8(version.constData(),
                             static_cast<int>(qstrnlen(version.constData(), uint(version.size()))));
}

// Holds one SDK and its installed flag and answers each role from them; the column is ignored, so
// every column of a row gives the same data.
class SdkItem : public QtExtras::TreeItem
{
public:
    SdkItem(Pk::Sdk sdk, bool installed)
        : m_sdk(std::move(sdk))
        , m_installed(installed)
    {
    }

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case IdRole:
            return m_sdk.id;
        case VersionRole:
            return m_sdk.version;
        case EditionRole:
            return QVariant::fromValue(m_sdk.edition);
        case SdkTypeRole:
            return QVariant::fromValue(m_sdk.type);
        case SdkModel::NameRole:
            // The name role joins name and version, for example "Tools (2.1)", with the version
            // cut at a zero byte as versionText does.
            return QStringLiteral("%1 (%2)").arg(m_sdk.name, versionText(m_sdk.version));
        case SdkModel::IsInstalledRole:
            return m_installed;
        default:
            return {};
        }
    }

private:
    Pk::Sdk m_sdk;
    bool m_installed;
};

// The role is read back as its enum and turned into an int, so the sort compares editions and
// types by their numeric values.
int editionOf(const QModelIndex &index)
{
    return static_cast<int>(index.data(EditionRole).value<Pr::Edition>());
}

int typeOf(const QModelIndex &index)
{
    return static_cast<int>(index.data(SdkTypeRole).value<Pr::SdkType>());
}

} // namespace

SdkModel::SdkModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> SdkModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {VersionRole, "version"},
        {EditionRole, "edition"},
        {SdkTypeRole, "type"},
        {NameRole, "name"},
        {IsInstalledRole, "isInstalled"},
    };
}

void SdkModel::append(Pk::Sdk sdk, bool installed)
{
    rootItem()->pushBack(new SdkItem(std::move(sdk), installed));
}

SdkSortModel::SdkSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Sorting is switched on once, on column 0, descending: rows that lessThan calls lesser go
    // lower, so installed SDKs, higher editions and newer versions come first.
    sort(0, Qt::DescendingOrder);
}

// Texts that are no version stand together below the versions, so that the order does not hang
// on the order of the source rows.
bool SdkSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftInstalled = left.data(SdkModel::IsInstalledRole).toBool();
    // For an installed left row and an uninstalled right row this returns false, so the right row
    // is the lesser one and the descending sort puts the installed row above it.
    if (leftInstalled != right.data(SdkModel::IsInstalledRole).toBool())
        return !leftInstalled;

    const int leftEdition = editionOf(left);
    const int rightEdition = editionOf(right);
    if (leftEdition != rightEdition)
        return leftEdition < rightEdition;

    const QString leftVersion = QString::fromUtf8(left.data(VersionRole).toByteArray());
    const QString rightVersion = QString::fromUtf8(right.data(VersionRole).toByteArray());
    // Asking both ways tells older and newer apart from a tie; only when neither version is less
    // does the type decide.
    if (Utils::versionLess(leftVersion, rightVersion))
        return true;
    if (Utils::versionLess(rightVersion, leftVersion))
        return false;

    // This runs against the descending sort: with types 0 and 1, the type 1 row counts as lesser
    // and goes below, so type 0 stands first.
    return typeOf(left) > typeOf(right);
}

LazySdkModel::LazySdkModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

QModelIndex LazySdkModel::index(int row, int column, const QModelIndex &parent) const
{
    // Valid rows run up to rowCount(), which includes the "More" row, so row sourceRowCount() gets
    // an index though it has no source row.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex LazySdkModel::parent(const QModelIndex & /*child*/) const
{
    return {};
}

QModelIndex LazySdkModel::sibling(int row, int column, const QModelIndex &index) const
{
    return index.isValid() ? this->index(row, column) : QModelIndex();
}

bool LazySdkModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

int LazySdkModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const int count = sourceRowCount();
    // Three source rows give four rows, the fourth being "More"; an empty or absent source gives
    // none, so the list never shows a lone "More" row.
    return count > 0 ? count + 1 : 0;
}

int LazySdkModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !sourceModel())
        return 0;
    return sourceModel()->columnCount();
}

QVariant LazySdkModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // IsMoreRole is answered here and never asked of the source; every other role of the "More"
    // row maps to no source index and comes back empty.
    if (role == IsMoreRole)
        return !can_be_mapped_to_source(index);
    const QModelIndex sourceIndex = mapToSource(index);
    return sourceIndex.isValid() ? sourceModel()->data(sourceIndex, role) : QVariant();
}

QHash<int, QByteArray> LazySdkModel::roleNames() const
{
    QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames()
                                                 : QAbstractProxyModel::roleNames();
    names.insert(IsMoreRole, QByteArrayLiteral("isMore"));
    return names;
}

void LazySdkModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    // The switch is announced as one reset, and the old connections are cut before the base class
    // takes the new source, so the old model's signals stop reaching this model's handlers.
    beginResetModel();
    for (const QMetaObject::Connection &connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
    QAbstractProxyModel::setSourceModel(sourceModel);
    if (sourceModel) {
        const auto *source = sourceModel;
        m_sourceConnections = {
            connect(source, &QAbstractItemModel::dataChanged, this,
                    &LazySdkModel::on_source_data_changed),
            connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    &LazySdkModel::on_source_rows_about_to_be_inserted),
            connect(source, &QAbstractItemModel::rowsInserted, this,
                    &LazySdkModel::on_source_rows_inserted),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &LazySdkModel::on_source_rows_about_to_be_removed),
            connect(source, &QAbstractItemModel::rowsRemoved, this,
                    &LazySdkModel::on_source_rows_removed),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                    &LazySdkModel::on_source_about_to_be_reset),
            connect(source, &QAbstractItemModel::modelReset, this,
                    &LazySdkModel::on_source_model_reset),
            // A re-sort of the sorting proxy below is passed on as one, not as a reset: the
            // open list keeps its place and its chosen row.
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                    &LazySdkModel::on_source_layout_about_to_be_changed),
            connect(source, &QAbstractItemModel::layoutChanged, this,
                    &LazySdkModel::on_source_layout_changed),
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                    &LazySdkModel::on_source_rows_about_to_be_moved),
            connect(source, &QAbstractItemModel::rowsMoved, this,
                    &LazySdkModel::on_source_rows_moved),
            // The base class forgets a destroyed source; the rows shown from it go too.
            connect(source, &QObject::destroyed, this,
                    [this] {
                        beginResetModel();
                        endResetModel();
                    }),
        };
    }
    endResetModel();
}

QModelIndex LazySdkModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !can_be_mapped_to_source(proxyIndex))
        return {};
    return sourceModel()->index(proxyIndex.row(), proxyIndex.column());
}

QModelIndex LazySdkModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    return index(sourceIndex.row(), sourceIndex.column());
}

void LazySdkModel::on_source_data_changed(const QModelIndex &topLeft,
                                          const QModelIndex &bottomRight)
{
    const QModelIndex first = mapFromSource(topLeft);
    const QModelIndex last = mapFromSource(bottomRight);
    if (first.isValid() && last.isValid())
        Q_EMIT dataChanged(first, last, {});
}

// The extra row comes with the first source rows and goes with the last ones.
void LazySdkModel::on_source_rows_about_to_be_inserted(const QModelIndex &parent, int first,
                                                       int last)
{
    if (parent.isValid())
        return;
    // When the source was empty, "More" arrives with the first rows: inserting source rows 0..2
    // announces proxy rows 0..3. Otherwise the same range is announced, and an append at the end
    // lands just before "More", which moves down.
    if (sourceRowCount() == 0)
        beginInsertRows({}, 0, last - first + 1);
    else
        beginInsertRows({}, first, last);
}

void LazySdkModel::on_source_rows_inserted(const QModelIndex &parent)
{
    if (!parent.isValid())
        endInsertRows();
}

void LazySdkModel::on_source_rows_about_to_be_removed(const QModelIndex &parent, int first,
                                                      int last)
{
    if (parent.isValid())
        return;
    // Removing every source row also removes "More": rows 0..2 of a three-row source become proxy
    // rows 0..3. Removing fewer keeps "More" and shifts it up.
    if (first == 0 && last == sourceRowCount() - 1)
        beginRemoveRows({}, 0, last + 1);
    else
        beginRemoveRows({}, first, last);
}

void LazySdkModel::on_source_rows_removed(const QModelIndex &parent)
{
    if (!parent.isValid())
        endRemoveRows();
}

void LazySdkModel::on_source_about_to_be_reset()
{
    beginResetModel();
}

void LazySdkModel::on_source_model_reset()
{
    endResetModel();
    // modelReseted follows endResetModel, so the page reacts to rows that are already rebuilt.
    Q_EMIT modelReseted();
}

void LazySdkModel::on_source_layout_about_to_be_changed(
    const QList<QPersistentModelIndex> & /*parents*/, QAbstractItemModel::LayoutChangeHint hint)
{
    Q_EMIT layoutAboutToBeChanged({}, hint);
    // Each persistent index of this model is paired with a persistent source index before the
    // source reorders; the "More" row is paired with an invalid one.
    m_layoutProxyIndexes = persistentIndexList();
    m_layoutSourceIndexes.clear();
    for (const QModelIndex &proxyIndex : qAsConst(m_layoutProxyIndexes))
        m_layoutSourceIndexes << QPersistentModelIndex(mapToSource(proxyIndex));
}

// A layout change keeps the number of rows, so the "More" row stays the last one.
void LazySdkModel::on_source_layout_changed(const QList<QPersistentModelIndex> & /*parents*/,
                                            QAbstractItemModel::LayoutChangeHint hint)
{
    QModelIndexList moved;
    moved.reserve(m_layoutProxyIndexes.size());
    for (int i = 0; i < m_layoutProxyIndexes.size(); ++i) {
        const QPersistentModelIndex &sourceIndex = m_layoutSourceIndexes.at(i);
        const QModelIndex &old = m_layoutProxyIndexes.at(i);
        // A source row follows its persistent source index to its new place; "More" is put at row
        // sourceRowCount(), which a layout change leaves as it was.
        moved << (can_be_mapped_to_source(old) ? mapFromSource(sourceIndex)
                                               : index(sourceRowCount(), old.column()));
    }
    changePersistentIndexList(m_layoutProxyIndexes, moved);
    m_layoutProxyIndexes.clear();
    m_layoutSourceIndexes.clear();
    Q_EMIT layoutChanged({}, hint);
}

// The source is a flat list; rows move among its own and never past the "More" row.
void LazySdkModel::on_source_rows_about_to_be_moved(const QModelIndex &sourceParent, int first,
                                                    int last,
                                                    const QModelIndex &destinationParent,
                                                    int destination)
{
    // Row numbers match, so the source's range and destination are passed on unchanged; moves
    // inside a nested parent are not announced.
    if (!sourceParent.isValid() && !destinationParent.isValid())
        beginMoveRows({}, first, last, {}, destination);
}

void LazySdkModel::on_source_rows_moved(const QModelIndex &sourceParent, int /*first*/,
                                        int /*last*/, const QModelIndex &destinationParent)
{
    if (!sourceParent.isValid() && !destinationParent.isValid())
        endMoveRows();
}

int LazySdkModel::sourceRowCount() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

bool LazySdkModel::can_be_mapped_to_source(const QModelIndex &index) const
{
    // Of the rows index() creates, only "More" fails this, being the one row at the source's
    // count.
    return index.row() < sourceRowCount();
}

// The key is true for installed SDKs and for the "More" row, which reads as not installed, and
// false for the others; down the sorted list it turns from true to false after the installed SDKs
// and back to true at "More".
InstalledSdkSeparatorModel::InstalledSdkSeparatorModel()
    : QtExtras::SeparatorProxyModel<bool>(SeparatorRole, [](const QModelIndex &sourceIndex) {
        return sourceIndex.data(SdkModel::IsInstalledRole).toBool()
               || sourceIndex.data(LazySdkModel::IsMoreRole).toBool();
    })
{
}

} // namespace App::Models
