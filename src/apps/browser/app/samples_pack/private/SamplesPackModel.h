#pragma once

#include <browser/AppNamespace.h>
#include <qtextras/modelview/TreeModel.h>

#include <QByteArray>
#include <QPair>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// The lists of the samples pack page: one row per pack and SDK with its categories and samples,
// the packs offered for download, and the orders QML puts over them. Every look-up walks the rows:
// there is one row per pack and SDK.
namespace App::SamplesPack {

class SampleModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        NameRole,
        DescriptionRole,
        DocsLinkRole,
        TagsRole,
        DefaultWorldRole,
        ContentRelativePathRole,
        RunArgsRole,
        EditArgsRole,
        HasSourcesRole,
    };

    explicit SampleModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void append(QString id, QString name, QString description, QString docsLink, QStringList tags,
                QString defaultWorld, QString contentRelativePath, QString runArgs,
                QString editArgs, bool hasSources);
};

class CategoryModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        NameRole,
        ThumbnailRole,
        SamplesRole,
        CheckedRole,
    };

    explicit CategoryModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // The row owns samples.
    void append(QString id, QString name, QString thumbnail, QAbstractItemModel *samples);
};

class SamplesPackModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        VersionRole,
        InternalIdRole = App::UserRole + 1,
        NameRole,
        TitleRole,
        CardImageRole,
        DescriptionRole,
        SdkIdRole,
        ProjectIdRole,
        CategoriesRole,
        IsInstalledRole,
        SizeRole,
        IsOpenedRole,
        IsAvailableForDownloadRole,
        GithubUrlRole,
    };

    explicit SamplesPackModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // The row owns categories.
    void append(QByteArray id, QByteArray version, QByteArray internalId, QString name,
                QString title, QString cardImage, QString description, QString githubUrl,
                QByteArray sdkId, bool isAvailableForDownload, CategoryModel *categories,
                quint64 size);

    // The first row whose value of role, as bytes, equals key.
    QtExtras::TreeItem *find(const QByteArray &key, int role) const;

    void remove(const QByteArray &internalId);
    void setProjectId(const QByteArray &internalId, const QString &projectId);
    QString getProjectId(const QByteArray &internalId) const;
    QByteArray getResourceId(const QByteArray &internalId) const;
    QString getVersion(const QByteArray &internalId) const;
    QString getName(const QByteArray &internalId) const;
    QString getGithubUrl(const QByteArray &internalId) const;
    QAbstractItemModel *getCategories(const QByteArray &internalId) const;
    bool isInstalled(const QByteArray &internalId) const;
    bool isAvailableForDownload(const QByteArray &internalId) const;
    QByteArray getInternalIdByProjectId(const QString &projectId) const;
    QByteArray lookupSamplesPackInternalId(const QByteArray &sdkId, const QString &name) const;
    // The flag is unused: the named row becomes the only opened one.
    void samplesPackOpened(const QByteArray &internalId, bool opened);
    void markResourceAsAvailableForDownload(const QByteArray &resourceId);
    void removeBySdkId(const QByteArray &sdkId);
    QVector<QPair<QByteArray, QString>> findInstalledSamplesForSdk(const QByteArray &sdkId) const;

private:
    QVariant valueOf(const QByteArray &internalId, int role) const;
    void announce(QtExtras::TreeItem *item, int role);
};

class SamplesPackAvailableForDownloadModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        VersionRole,
        NameRole = App::UserRole + 2,
        TitleRole,
        DescriptionRole,
        SizeToDownloadRole,
        SizeOnDiskRole,
    };

    explicit SamplesPackAvailableForDownloadModel(QObject *parent = nullptr);

    // The name answers under its role number only: the page has never read it by name.
    QHash<int, QByteArray> roleNames() const override;

    void append(QByteArray id, QString version, QString name, QString title, QString description,
                quint64 size, quint64 uncompressedSize);
};

// The packs sorted by name, upper case before lower case.
class SamplesPackSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SamplesPackSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

// The packs of one SDK; an empty id shows none.
class SdkIdFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QByteArray sdkId READ sdkId WRITE setSdkId NOTIFY sdkIdChanged)

public:
    explicit SdkIdFilterModel(QObject *parent = nullptr);

    QByteArray sdkId() const;
    // Filters again on every call, also for the same id.
    void setSdkId(QByteArray id);

signals:
    void sdkIdChanged();

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    QByteArray m_sdkId;
};

} // namespace App::SamplesPack
