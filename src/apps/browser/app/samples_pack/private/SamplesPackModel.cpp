/*
 * Four tree models and two proxies serve the samples pack page's lists through role numbers. Each
 * model keeps its rows as items under its root. A pack row owns its CategoryModel, and a category
 * row owns its sample model; both are handed to QML as raw pointers in roles. SamplesPackModel
 * finds rows by walking all of them, mostly keyed by internal id, and emits dataChanged itself
 * whenever it edits an item in place. SamplesPackSortModel orders rows by name, and
 * SdkIdFilterModel keeps the rows whose internal id starts with the chosen SDK id.
 */
#include "SamplesPackModel.h"

#include <base/SoftAssert.h>

#include <QUrl>

#include <utility>

namespace App::SamplesPack {
namespace {

// A plain holder filled by SampleModel::append. It answers only column 0, and any other role gives
// an invalid QVariant.
class SampleItem : public QtExtras::TreeItem
{
public:
    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case SampleModel::IdRole:
            return id;
        case SampleModel::NameRole:
            return name;
        case SampleModel::DescriptionRole:
            return description;
        case SampleModel::DocsLinkRole:
            return docsLink;
        case SampleModel::TagsRole:
            return tags;
        case SampleModel::DefaultWorldRole:
            return defaultWorld;
        case SampleModel::ContentRelativePathRole:
            return contentRelativePath;
        case SampleModel::RunArgsRole:
            return runArgs;
        case SampleModel::EditArgsRole:
            return editArgs;
        case SampleModel::HasSourcesRole:
            return hasSources;
        default:
            return {};
        }
    }

    QString id;
    QString name;
    QString description;
    QString docsLink;
    QStringList tags;
    QString defaultWorld;
    QString contentRelativePath;
    QString runArgs;
    QString editArgs;
    bool hasSources = false;
};

class CategoryItem : public QtExtras::TreeItem
{
public:
    // Takes ownership of samples, which is deleted together with the row.
    CategoryItem(QString id, QString name, QString thumbnail, QAbstractItemModel *samples)
        : m_id(std::move(id))
        , m_name(std::move(name))
        , m_thumbnail(std::move(thumbnail))
        , m_samples(samples)
    {
    }

    // The checked role stays unanswered: the page keeps which categories are open itself.
    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case CategoryModel::IdRole:
            return m_id;
        case CategoryModel::NameRole:
            return m_name;
        case CategoryModel::ThumbnailRole:
            // An empty thumbnail gives an empty URL, since QUrl::fromLocalFile does so for an
            // empty path.
            return QUrl::fromLocalFile(m_thumbnail);
        case CategoryModel::SamplesRole:
            // The row keeps ownership; a view must not use the pointer after the row is erased.
            return QVariant::fromValue(static_cast<QAbstractItemModel *>(m_samples.get()));
        default:
            return {};
        }
    }

private:
    QString m_id;
    QString m_name;
    QString m_thumbnail;
    std::unique_ptr<QAbstractItemModel> m_samples;
};

// Only opened can change through setData. projectId and availableForDownload are changed directly
// by SamplesPackModel, which then announces the change.
class SamplesPackItem : public QtExtras::TreeItem
{
public:
    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case SamplesPackModel::IdRole:
            return resourceId;
        case SamplesPackModel::VersionRole:
            return version;
        case SamplesPackModel::InternalIdRole:
            return internalId;
        case SamplesPackModel::NameRole:
            return name;
        case SamplesPackModel::TitleRole:
            return title;
        case SamplesPackModel::CardImageRole:
            return QUrl::fromLocalFile(cardImage);
        case SamplesPackModel::DescriptionRole:
            return description;
        case SamplesPackModel::GithubUrlRole:
            return githubUrl;
        case SamplesPackModel::SdkIdRole:
            return sdkId;
        case SamplesPackModel::ProjectIdRole:
            return projectId;
        case SamplesPackModel::IsOpenedRole:
            return opened;
        case SamplesPackModel::IsAvailableForDownloadRole:
            return availableForDownload;
        case SamplesPackModel::CategoriesRole:
            return QVariant::fromValue(static_cast<QAbstractItemModel *>(categories.get()));
        case SamplesPackModel::SizeRole:
            // Wrapped with fromValue so the 64-bit size stays a quint64.
            return QVariant::fromValue(size);
        case SamplesPackModel::IsInstalledRole:
            // Stored nowhere: a non-empty projectId means installed, which is why setProjectId
            // announces both roles.
            return !projectId.isEmpty();
        default:
            return {};
        }
    }

    // Writes only IsOpenedRole in column 0; every other role or column reports false and changes
    // nothing.
    bool setData(int column, const QVariant &value, int role) override
    {
        if (column > 0 || role != SamplesPackModel::IsOpenedRole)
            return false;
        opened = value.toBool();
        return true;
    }

    // Answers IdRole, while internalId answers InternalIdRole; most look-ups key on the latter.
    QByteArray resourceId;
    QByteArray version;
    QByteArray internalId;
    QString name;
    QString title;
    QString cardImage;
    QString description;
    QString githubUrl;
    QByteArray sdkId;
    QString projectId;
    bool opened = false;
    bool availableForDownload = false;
    std::unique_ptr<CategoryModel> categories;
    quint64 size = 0;
};

class SamplesPackAvailableForDownloadItem : public QtExtras::TreeItem
{
public:
    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case SamplesPackAvailableForDownloadModel::IdRole:
            return id;
        case SamplesPackAvailableForDownloadModel::VersionRole:
            return version;
        case SamplesPackAvailableForDownloadModel::NameRole:
            return name;
        case SamplesPackAvailableForDownloadModel::TitleRole:
            return title;
        case SamplesPackAvailableForDownloadModel::DescriptionRole:
            return description;
        case SamplesPackAvailableForDownloadModel::SizeToDownloadRole:
            return QVariant::fromValue(size);
        case SamplesPackAvailableForDownloadModel::SizeOnDiskRole:
            return QVariant::fromValue(uncompressedSize);
        default:
            return {};
        }
    }

    QByteArray id;
    QString version;
    QString name;
    QString title;
    QString description;
    quint64 size = 0;
    quint64 uncompressedSize = 0;
};

// Casts without checking, relying on each row under this root being a SamplesPackItem as
// SamplesPackModel::append makes them.
SamplesPackItem *packAt(const QtExtras::TreeItem *root, int row)
{
    return static_cast<SamplesPackItem *>(root->childAt(row));
}

} // namespace

SampleModel::SampleModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

// DescriptionRole reaches QML as "desc".
QHash<int, QByteArray> SampleModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {NameRole, "name"},
        {DescriptionRole, "desc"},
        {DocsLinkRole, "docsLink"},
        {TagsRole, "tags"},
        {DefaultWorldRole, "defaultWorld"},
        {ContentRelativePathRole, "contentRelativePath"},
        {RunArgsRole, "runArgs"},
        {EditArgsRole, "editArgs"},
        {HasSourcesRole, "hasSources"},
    };
}

// Arguments arrive by value so callers can move into them; each is moved once into the new item.
void SampleModel::append(QString id, QString name, QString description, QString docsLink,
                         QStringList tags, QString defaultWorld, QString contentRelativePath,
                         QString runArgs, QString editArgs, bool hasSources)
{
    auto *item = new SampleItem;
    item->id = std::move(id);
    item->name = std::move(name);
    item->description = std::move(description);
    item->docsLink = std::move(docsLink);
    item->tags = std::move(tags);
    item->defaultWorld = std::move(defaultWorld);
    item->contentRelativePath = std::move(contentRelativePath);
    item->runArgs = std::move(runArgs);
    item->editArgs = std::move(editArgs);
    item->hasSources = hasSources;
    rootItem()->pushBack(item);
}

CategoryModel::CategoryModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> CategoryModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {NameRole, "name"},
        {ThumbnailRole, "thumbnail"},
        {SamplesRole, "samples"},
        {CheckedRole, "checked"},
    };
}

// The new row takes ownership of samples.
void CategoryModel::append(QString id, QString name, QString thumbnail, QAbstractItemModel *samples)
{
    rootItem()->pushBack(
        new CategoryItem(std::move(id), std::move(name), std::move(thumbnail), samples));
}

SamplesPackModel::SamplesPackModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> SamplesPackModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {VersionRole, "version"},
        {InternalIdRole, "internalId"},
        {NameRole, "name"},
        {TitleRole, "title"},
        {CardImageRole, "cardImage"},
        {DescriptionRole, "desc"},
        {GithubUrlRole, "githubUrl"},
        {SdkIdRole, "sdkId"},
        {ProjectIdRole, "projectId"},
        {IsOpenedRole, "isOpened"},
        {IsAvailableForDownloadRole, "isAvailableForDownload"},
        {CategoriesRole, "categories"},
        {SizeRole, "size"},
        {IsInstalledRole, "isInstalled"},
    };
}

void SamplesPackModel::append(QByteArray id, QByteArray version, QByteArray internalId,
                              QString name, QString title, QString cardImage, QString description,
                              QString githubUrl, QByteArray sdkId, bool isAvailableForDownload,
                              CategoryModel *categories, quint64 size)
{
    auto *item = new SamplesPackItem;
    item->resourceId = std::move(id);
    item->version = std::move(version);
    item->internalId = std::move(internalId);
    item->name = std::move(name);
    item->title = std::move(title);
    item->cardImage = std::move(cardImage);
    item->description = std::move(description);
    item->githubUrl = std::move(githubUrl);
    item->sdkId = std::move(sdkId);
    item->availableForDownload = isAvailableForDownload;
    // reset takes ownership of categories; a null pointer leaves CategoriesRole answering null.
    item->categories.reset(categories);
    item->size = size;
    rootItem()->pushBack(item);
}

// Linear scan that returns the first match. Values compare as bytes, so a QString role is compared
// through its UTF-8 form. A role the item does not answer gives an invalid value, which never
// matches, even against an empty key.
QtExtras::TreeItem *SamplesPackModel::find(const QByteArray &key, int role) const
{
    const QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        QtExtras::TreeItem *item = root->childAt(row);
        const QVariant value = item->data(0, role);
        if (value.isValid() && value.toByteArray() == key)
            return item;
    }
    return nullptr;
}

// When no row has the internal id, the result is invalid, so the getters below give empty, false
// or null.
QVariant SamplesPackModel::valueOf(const QByteArray &internalId, int role) const
{
    const QtExtras::TreeItem *item = find(internalId, InternalIdRole);
    return item ? item->data(0, role) : QVariant();
}

// Signals one role for one row only; setProjectId signals its two roles itself.
void SamplesPackModel::announce(QtExtras::TreeItem *item, int role)
{
    const QModelIndex index = indexForItem(item);
    emit dataChanged(index, index, {role});
}

// An unknown internal id changes nothing.
void SamplesPackModel::remove(const QByteArray &internalId)
{
    if (QtExtras::TreeItem *item = find(internalId, InternalIdRole))
        rootItem()->erase(item);
}

void SamplesPackModel::setProjectId(const QByteArray &internalId, const QString &projectId)
{
    // The cast holds because find only walks this model's pack rows; a missing id returns before
    // any use.
    auto *item = static_cast<SamplesPackItem *>(find(internalId, InternalIdRole));
    if (!item)
        return;
    item->projectId = projectId;
    const QModelIndex index = indexForItem(item);
    emit dataChanged(index, index, {ProjectIdRole, IsInstalledRole});
}

QString SamplesPackModel::getProjectId(const QByteArray &internalId) const
{
    return valueOf(internalId, ProjectIdRole).toString();
}

QByteArray SamplesPackModel::getResourceId(const QByteArray &internalId) const
{
    return valueOf(internalId, IdRole).toByteArray();
}

QString SamplesPackModel::getVersion(const QByteArray &internalId) const
{
    // The version is stored as bytes and decoded as UTF-8 here.
    return QString::fromUtf8(valueOf(internalId, VersionRole).toByteArray());
}

QString SamplesPackModel::getName(const QByteArray &internalId) const
{
    return valueOf(internalId, NameRole).toString();
}

QString SamplesPackModel::getGithubUrl(const QByteArray &internalId) const
{
    return valueOf(internalId, GithubUrlRole).toString();
}

QAbstractItemModel *SamplesPackModel::getCategories(const QByteArray &internalId) const
{
    return valueOf(internalId, CategoriesRole).value<QAbstractItemModel *>();
}

bool SamplesPackModel::isInstalled(const QByteArray &internalId) const
{
    return valueOf(internalId, IsInstalledRole).toBool();
}

bool SamplesPackModel::isAvailableForDownload(const QByteArray &internalId) const
{
    return valueOf(internalId, IsAvailableForDownloadRole).toBool();
}

// An empty projectId matches the first row that has none.
QByteArray SamplesPackModel::getInternalIdByProjectId(const QString &projectId) const
{
    const QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        const SamplesPackItem *item = packAt(root, row);
        if (item->projectId == projectId)
            return item->internalId;
    }
    return {};
}

// Both the SDK id and the name must match; empty when no row does.
QByteArray SamplesPackModel::lookupSamplesPackInternalId(const QByteArray &sdkId,
                                                         const QString &name) const
{
    const QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        const SamplesPackItem *item = packAt(root, row);
        if (item->sdkId == sdkId && item->name == name)
            return item->internalId;
    }
    return {};
}

void SamplesPackModel::samplesPackOpened(const QByteArray &internalId, bool /*opened*/)
{
    // Every opened row is cleared and announced first. Then the named row, or the last one if the
    // id repeats, is set. An unknown id leaves no row opened.
    const QString key = QString::fromUtf8(internalId);
    SamplesPackItem *named = nullptr;
    const QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        SamplesPackItem *item = packAt(root, row);
        if (item->opened) {
            item->opened = false;
            announce(item, IsOpenedRole);
        }
        if (QString::fromUtf8(item->internalId) == key)
            named = item;
    }
    if (named) {
        named->opened = true;
        announce(named, IsOpenedRole);
    }
}

void SamplesPackModel::markResourceAsAvailableForDownload(const QByteArray &resourceId)
{
    // Marks every row with this resource id, one per SDK, and announces each even if it was
    // already marked.
    const QString key = QString::fromUtf8(resourceId);
    const QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        SamplesPackItem *item = packAt(root, row);
        if (QString::fromUtf8(item->resourceId) == key) {
            item->availableForDownload = true;
            announce(item, IsAvailableForDownloadRole);
        }
    }
}

void SamplesPackModel::removeBySdkId(const QByteArray &sdkId)
{
    // Rows are collected first and erased afterwards, because erasing inside the loop would shift
    // rows under the running index.
    QVector<QtExtras::TreeItem *> doomed;
    QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        if (packAt(root, row)->sdkId == sdkId)
            doomed.append(root->childAt(row));
    }
    for (QtExtras::TreeItem *item : doomed)
        root->erase(item);
}

QVector<QPair<QByteArray, QString>>
SamplesPackModel::findInstalledSamplesForSdk(const QByteArray &sdkId) const
{
    // Pairs of internal id and project id, in row order, only for rows that have a project.
    QVector<QPair<QByteArray, QString>> installed;
    const QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        const SamplesPackItem *item = packAt(root, row);
        if (!item->projectId.isEmpty() && item->sdkId == sdkId)
            installed.append({item->internalId, item->projectId});
    }
    return installed;
}

SamplesPackAvailableForDownloadModel::SamplesPackAvailableForDownloadModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> SamplesPackAvailableForDownloadModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {VersionRole, "version"},
        {TitleRole, "title"},
        {DescriptionRole, "desc"},
        {SizeToDownloadRole, "sizeToDownload"},
        {SizeOnDiskRole, "sizeOnDisk"},
    };
}

void SamplesPackAvailableForDownloadModel::append(QByteArray id, QString version, QString name,
                                                  QString title, QString description,
                                                  quint64 size, quint64 uncompressedSize)
{
    auto *item = new SamplesPackAvailableForDownloadItem;
    item->id = std::move(id);
    item->version = std::move(version);
    item->name = std::move(name);
    item->title = std::move(title);
    item->description = std::move(description);
    item->size = size;
    item->uncompressedSize = uncompressedSize;
    rootItem()->pushBack(item);
}

SamplesPackSortModel::SamplesPackSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Set before any source is attached; the proxy keeps the column and order and applies them
    // once a source arrives.
    sort(0, Qt::AscendingOrder);
}

bool SamplesPackSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // QString's operator< compares UTF-16 code units, so "Zeta" sorts before "alpha".
    const QString leftName = left.data(SamplesPackModel::NameRole).toString();
    const QString rightName = right.data(SamplesPackModel::NameRole).toString();
    return leftName < rightName;
}

SdkIdFilterModel::SdkIdFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

QByteArray SdkIdFilterModel::sdkId() const
{
    return m_sdkId;
}

void SdkIdFilterModel::setSdkId(QByteArray id)
{
    // Compared before the move, which empties id.
    const bool changed = id != m_sdkId;
    m_sdkId = std::move(id);
    invalidateFilter();
    if (changed)
        emit sdkIdChanged();
}

bool SdkIdFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    // With no SDK chosen, every row is hidden.
    if (m_sdkId.isEmpty())
        return false;
    const QVariant data =
        sourceModel()->index(row, 0, parent).data(SamplesPackModel::InternalIdRole);
    // A row without a byte-convertible internal id trips the assert and is hidden.
    BASE_ASSERT(data.isValid() && data.canConvert<QByteArray>(), return false);
    const QByteArray internalId = data.toByteArray();
    // Only the part before the first '/' counts. For example, "sdk1/pack" matches "sdk1", and an
    // id without a slash is compared whole.
    const int slash = internalId.indexOf('/');
    return (slash < 0 ? internalId : internalId.left(slash)) == m_sdkId;
}

} // namespace App::SamplesPack
