#pragma once

#include <browser/AppNamespace.h>
#include <browser/app/template/models/RowIndex.h>
#include <qtextras/modelview/TreeModel.h>

#include <QByteArray>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// The lists of the templates page: what the template presenter has fetched (categories, one card
// per template, every version of every template) and the orders that QML puts over them.
namespace App::Models {

// The template categories. QML shows the names with a capital first letter.
class CategoryModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    // Numbered from 0, as the page's delegates have always read them.
    enum Roles {
        NameRole = 0,
    };

    explicit CategoryModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void append(QString name);
    // The first row whose shown name equals name, ignoring case.
    QtExtras::TreeItem *find(const QString &name) const;
    void remove(const QString &name);
    bool contains(const QString &name) const;
};

// One card per template.
class TemplateModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    // Numbered from 0, as the page's delegates have always read them.
    enum Roles {
        CategoryNameRole = 0,
        NameRole,
        TitleRole,
        ThumbnailRole,
        DescriptionRole,
        ApiRole,
        EditionsRole,
        IsDefaultRole,
    };

    explicit TemplateModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void append(QString categoryName, QString name, QString title, QString thumbnail,
                QString description, QString api, QStringList editions, bool isDefault);
    // The first row whose value of role, as text, equals text exactly.
    QtExtras::TreeItem *find(const QString &text, int role) const;
    void remove(const QString &name);
    // The category of the template as received; empty when there is no such template.
    QString getCategory(const QString &name) const;
    bool contains(const QString &name) const;
    // Exact and case-sensitive, against the category as received.
    bool containsCategory(const QString &category) const;
    void replaceImage(const QString &name, const QString &image);

private:
    RowIndex<QString> m_names{*this, NameRole};
};

// Every fetched version of every template, with how many project creations use it right now.
class VersionModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        TemplateNameRole = App::UserRole + 1,
        DependenciesRole,
        FeaturesRole,
        IsInstalledRole,
        SizeRole,
        IsBeingUsedRole,
    };

    explicit VersionModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void append(QByteArray id, QString templateName, QString version, QStringList dependencies,
                QString features, quint64 size, bool installed);
    QtExtras::TreeItem *find(const QByteArray &id) const;
    void remove(const QByteArray &id);
    // The template of the version; empty when there is no such version.
    QString getName(const QByteArray &id) const;
    bool isInstalled(const QByteArray &id) const;
    bool contains(const QByteArray &id) const;
    // Signals the change also when the flag had that value already.
    void setInstalled(const QByteArray &id, bool installed);
    void addTemplateUser(const QByteArray &id);
    // A version without users keeps none: a removal more than was added is refused.
    void removeTemplateUser(const QByteArray &id);

private:
    void changed(QtExtras::TreeItem *row, int role);

    RowIndex<QByteArray> m_ids{*this, App::IdRole};
};

// The categories, "Base" first and then from the greatest name down.
class CategorySortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CategorySortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

// The templates of one category (all of them while the category is empty): the preferred
// templates first, in their fixed order, then the others by name.
class TemplateFilterSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
    // Compared ignoring case, so that QML can pass the capitalised name of the category list.
    Q_PROPERTY(QString category READ getCategory WRITE setCategory NOTIFY categoryChanged)

public:
    explicit TemplateFilterSortModel(QObject *parent = nullptr);

    QString getCategory() const;
    void setCategory(const QString &category);

Q_SIGNALS:
    void categoryChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_category;
};

} // namespace App::Models
