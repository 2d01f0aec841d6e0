/*
 * Flat Qt tree models for the templates page hold categories, templates and template versions,
 * plus two proxies that sort categories and that filter and order templates. Each row is a
 * TreeItem subclass that answers its roles in column 0 only. Rows are appended one at a time with
 * pushBack. TemplateModel and VersionModel register each appended row in a RowIndex by name or by
 * id, so lookups by those keys skip the linear scan that findRow does for other roles.
 * VersionModel counts template users per row and emits dataChanged for a single role when
 * installation or use changes.
 */
#include "TemplateModels.h"

#include <base/SoftAssert.h>

#include <utility>

namespace App::Models {
namespace {

// The row at the first index whose value of role satisfies matches, or null.
template <typename Matches>
QtExtras::TreeItem *findRow(const QtExtras::TreeItem *root, int role, Matches matches)
{
    // Only the root's direct children are scanned, front to back, so the earliest matching row is
    // returned.
    for (int row = 0; row < root->childCount(); ++row) {
        QtExtras::TreeItem *item = root->childAt(row);
        const QVariant value = item->data(0, role);
        // An invalid value means the row does not answer this role, as a CategoryItem does for
        // anything but NameRole, and such a row never matches.
        if (value.isValid() && matches(value))
            return item;
    }
    return nullptr;
}

// The first character in upper case, whatever script it is in; the rest unchanged.
QString capitalized(const QString &name)
{
    // An empty name has no first character to change, so it is returned as is after the soft
    // assertion.
    BASE_ASSERT(!name.isEmpty(), return name);
    QString shown = name;
    // For "games" the shown name is "Games"; only the first QChar is changed.
    shown[0] = shown.at(0).toUpper();
    return shown;
}

class CategoryItem : public QtExtras::TreeItem
{
public:
    explicit CategoryItem(QString name)
        : m_name(std::move(name))
    {
    }

    QVariant data(int column, int role) const override
    {
        // The name is stored as given and capitalized only on read, which is why find compares it
        // case-insensitively.
        if (column > 0 || role != CategoryModel::NameRole)
            return {};
        return capitalized(m_name);
    }

private:
    QString m_name;
};

class TemplateItem : public QtExtras::TreeItem
{
public:
    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case TemplateModel::CategoryNameRole:
            return categoryName;
        case TemplateModel::NameRole:
            return name;
        case TemplateModel::TitleRole:
            return title;
        case TemplateModel::ThumbnailRole:
            return thumbnail;
        case TemplateModel::DescriptionRole:
            return description;
        case TemplateModel::ApiRole:
            return api;
        case TemplateModel::EditionsRole:
            return editions;
        case TemplateModel::IsDefaultRole:
            return isDefault;
        default:
            return {};
        }
    }

    QString categoryName;
    QString name;
    QString title;
    QString thumbnail;
    QString description;
    QString api;
    QStringList editions;
    bool isDefault = false;
};

class VersionItem : public QtExtras::TreeItem
{
public:
    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case App::IdRole:
            return id;
        case App::VersionRole:
            return version;
        case VersionModel::TemplateNameRole:
            return templateName;
        case VersionModel::DependenciesRole:
            // The list is joined into one string for display, e.g. "2.16.1, 2.15.0".
            return dependencies.join(QStringLiteral(", "));
        case VersionModel::FeaturesRole:
            return features;
        case VersionModel::IsInstalledRole:
            return installed;
        case VersionModel::SizeRole:
            // Wrapped explicitly so that the variant holds a quint64.
            return QVariant::fromValue<quint64>(size);
        case VersionModel::IsBeingUsedRole:
            // Views see only whether the version is in use, not how many users it has.
            return users > 0;
        default:
            return {};
        }
    }

    QByteArray id;
    QString templateName;
    QString version;
    QStringList dependencies;
    QString features;
    quint64 size = 0;
    bool installed = false;
    // A freshly appended row starts at 0 users, and only addTemplateUser and removeTemplateUser
    // change the count.
    qint32 users = 0;
};

} // namespace

CategoryModel::CategoryModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> CategoryModel::roleNames() const
{
    return {{NameRole, "name"}};
}

void CategoryModel::append(QString name)
{
    // No duplicate check is made; find then returns the first row with the name.
    rootItem()->pushBack(new CategoryItem(std::move(name)));
}

QtExtras::TreeItem *CategoryModel::find(const QString &name) const
{
    return findRow(rootItem(), NameRole, [&name](const QVariant &value) {
        // The stored "games" is read back as "Games" and still matches a search for "games" or
        // "GAMES".
        return value.toString().compare(name, Qt::CaseInsensitive) == 0;
    });
}

void CategoryModel::remove(const QString &name)
{
    // Only the first matching row is removed.
    if (QtExtras::TreeItem *row = find(name))
        rootItem()->erase(row);
}

bool CategoryModel::contains(const QString &name) const
{
    return find(name) != nullptr;
}

TemplateModel::TemplateModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    return {
        {CategoryNameRole, "categoryName"},
        {NameRole, "name"},
        {TitleRole, "title"},
        {ThumbnailRole, "thumbnail"},
        {DescriptionRole, "description"},
        {ApiRole, "api"},
        {EditionsRole, "editions"},
        {IsDefaultRole, "isDefault"},
    };
}

void TemplateModel::append(QString categoryName, QString name, QString title, QString thumbnail,
                           QString description, QString api, QStringList editions, bool isDefault)
{
    auto *row = new TemplateItem;
    row->categoryName = std::move(categoryName);
    row->name = std::move(name);
    row->title = std::move(title);
    row->thumbnail = std::move(thumbnail);
    row->description = std::move(description);
    row->api = std::move(api);
    row->editions = std::move(editions);
    row->isDefault = isDefault;
    rootItem()->pushBack(row);
    // The row goes into the index after pushBack, as RowIndex::add requires; for a duplicate name
    // the earlier row stays indexed.
    m_names.add(row);
}

QtExtras::TreeItem *TemplateModel::find(const QString &text, int role) const
{
    // Names go through the index; any other role is a linear scan with an exact, case-sensitive
    // match, so containsCategory is case-sensitive while the filter proxy is not.
    if (role == NameRole)
        return m_names.find(text);
    return findRow(rootItem(), role,
                   [&text](const QVariant &value) { return value.toString() == text; });
}

void TemplateModel::remove(const QString &name)
{
    if (QtExtras::TreeItem *row = find(name, NameRole))
        rootItem()->erase(row);
}

QString TemplateModel::getCategory(const QString &name) const
{
    const QtExtras::TreeItem *row = find(name, NameRole);
    if (!row) {
        // The page's lookups log a bare "false", like the project keys' lookups.
        BASE_ASSERT(false, return {});
    }
    return static_cast<const TemplateItem *>(row)->categoryName;
}

bool TemplateModel::contains(const QString &name) const
{
    return find(name, NameRole) != nullptr;
}

bool TemplateModel::containsCategory(const QString &category) const
{
    return find(category, CategoryNameRole) != nullptr;
}

void TemplateModel::replaceImage(const QString &name, const QString &image)
{
    // append creates only TemplateItem rows, and the cast relies on that; an unknown name is
    // ignored.
    auto *row = static_cast<TemplateItem *>(find(name, NameRole));
    if (!row)
        return;
    row->thumbnail = image;
    const QModelIndex index = row->index();
    // Only the thumbnail role is reported, so views refresh just the image.
    Q_EMIT dataChanged(index, index, {ThumbnailRole});
}

VersionModel::VersionModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> VersionModel::roleNames() const
{
    return {
        {App::IdRole, "id"},
        {App::VersionRole, "version"},
        {TemplateNameRole, "templateName"},
        {DependenciesRole, "dependencies"},
        {FeaturesRole, "features"},
        {IsInstalledRole, "isInstalled"},
        {SizeRole, "size"},
        {IsBeingUsedRole, "isBeingUsed"},
    };
}

void VersionModel::append(QByteArray id, QString templateName, QString version,
                          QStringList dependencies, QString features, quint64 size, bool installed)
{
    auto *row = new VersionItem;
    row->id = std::move(id);
    row->templateName = std::move(templateName);
    row->version = std::move(version);
    row->dependencies = std::move(dependencies);
    row->features = std::move(features);
    row->size = size;
    row->installed = installed;
    rootItem()->pushBack(row);
    // Same as for templates: the row is indexed after pushBack, and for a repeated id the first
    // row stays the one found.
    m_ids.add(row);
}

QtExtras::TreeItem *VersionModel::find(const QByteArray &id) const
{
    return m_ids.find(id);
}

void VersionModel::remove(const QByteArray &id)
{
    if (QtExtras::TreeItem *row = find(id))
        rootItem()->erase(row);
}

QString VersionModel::getName(const QByteArray &id) const
{
    const QtExtras::TreeItem *row = find(id);
    if (!row) {
        // The page's lookups log a bare "false", like the project keys' lookups.
        BASE_ASSERT(false, return {});
    }
    return static_cast<const VersionItem *>(row)->templateName;
}

bool VersionModel::isInstalled(const QByteArray &id) const
{
    const QtExtras::TreeItem *row = find(id);
    // An unknown id counts as not installed and raises no assertion, unlike getName.
    return row && static_cast<const VersionItem *>(row)->installed;
}

bool VersionModel::contains(const QByteArray &id) const
{
    return find(id) != nullptr;
}

void VersionModel::setInstalled(const QByteArray &id, bool installed)
{
    auto *row = static_cast<VersionItem *>(find(id));
    if (!row)
        return;
    row->installed = installed;
    changed(row, IsInstalledRole);
}

void VersionModel::addTemplateUser(const QByteArray &id)
{
    auto *row = static_cast<VersionItem *>(find(id));
    if (!row)
        return;
    // The signal is emitted on every increment, although isBeingUsed only flips on the step from 0
    // to 1.
    ++row->users;
    changed(row, IsBeingUsedRole);
}

void VersionModel::removeTemplateUser(const QByteArray &id)
{
    auto *row = static_cast<VersionItem *>(find(id));
    if (!row)
        return;
    const qint32 users = row->users;
    // A removal below zero is refused with a soft assertion, so the count stays 0 and no signal is
    // emitted.
    BASE_ASSERT(users > 0, return);
    --row->users;
    changed(row, IsBeingUsedRole);
}

void VersionModel::changed(QtExtras::TreeItem *row, int role)
{
    // The change covers one cell and one role.
    const QModelIndex index = row->index();
    Q_EMIT dataChanged(index, index, {role});
}

CategorySortModel::CategorySortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Descending order together with lessThan puts "Base" first and the rest in reverse
    // alphabetical order, e.g. Base, Simulation, Games, Basic.
    sort(0, Qt::DescendingOrder);
}

bool CategorySortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    static const QString base = QStringLiteral("Base");
    const QString l = left.data(CategoryModel::NameRole).toString();
    const QString r = right.data(CategoryModel::NameRole).toString();
    // "Base" is never less than anything, so it ends up greatest; equal names compare false both
    // ways, as a strict ordering needs.
    if (l == r || l == base)
        return false;
    if (r == base)
        return true;
    // The plain QString comparison is case-sensitive and runs on the capitalized names.
    return l < r;
}

TemplateFilterSortModel::TemplateFilterSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // In ascending order the preferred names come first in list order, then the rest
    // alphabetically.
    sort(0, Qt::AscendingOrder);
}

QString TemplateFilterSortModel::getCategory() const
{
    return m_category;
}

void TemplateFilterSortModel::setCategory(const QString &category)
{
    // An unchanged category skips both the refilter and the signal.
    if (category == m_category)
        return;
    m_category = category;
    invalidateFilter();
    Q_EMIT categoryChanged();
}

bool TemplateFilterSortModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // An empty category lets every row through.
    if (m_category.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    // The match ignores letter case, so "games" selects templates whose category is "Games".
    return row.data(TemplateModel::CategoryNameRole)
               .toString()
               .compare(m_category, Qt::CaseInsensitive)
           == 0;
}

bool TemplateFilterSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    static const QStringList preferred{
        QStringLiteral("empty_csharp"),       QStringLiteral("empty_cpp"),
        QStringLiteral("empty_cpp_qt"),       QStringLiteral("empty_bscript"),
        QStringLiteral("vr_csharp"),          QStringLiteral("vr"),
        QStringLiteral("ig"),                 QStringLiteral("ig_csharp"),
        QStringLiteral("aviation_fixedwing"), QStringLiteral("aviation_rotarywing"),
        QStringLiteral("aviation_uav"),       QStringLiteral("aviation_mro"),
    };
    const QString l = left.data(TemplateModel::NameRole).toString();
    const QString r = right.data(TemplateModel::NameRole).toString();
    const int a = preferred.indexOf(l);
    const int b = preferred.indexOf(r);
    // Two preferred names keep list order: "vr" (5) comes before "ig" (6).
    if (a >= 0 && b >= 0)
        return a < b;
    // A preferred name beats any other name: "vr" against "zzz" gives true for "vr".
    if (a >= 0 || b >= 0)
        return a >= 0;
    // Two names outside the list compare case-sensitively, e.g. "abc" before "zzz".
    return l < r;
}

} // namespace App::Models
