#pragma once

#include "PackageFilterModels.h"
#include "PackageItem.h"
#include "PackageModels.h"

#include <project/PackageRef.h>

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace App::Private {

// Every installed asset a project can use, with the SDK versions it depends on.
class PrAssetModel : public PackageModel<Pr::Asset>
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = PACKAGE_ID_ROLE,
        VersionRole = PACKAGE_VERSION_ROLE,
        NameRole = PACKAGE_NAME_ROLE,
        TitleRole = PACKAGE_TITLE_ROLE,
        DescriptionRole = PACKAGE_DESCRIPTION_ROLE,
        ThumbRole = PACKAGE_THUMB_ROLE,
        DependenciesRole = PACKAGE_DEPENDENCIES_ROLE,
        AssetRole = PACKAGE_VALUE_ROLE,
    };
    Q_ENUM(Roles)

    explicit PrAssetModel(QObject *parent = nullptr);
};

// The assets chosen in one dialog.
class PrAssetListModel : public PackageListModel<Pr::Asset>
{
    Q_OBJECT
    Q_PROPERTY(QVariantList assets READ getAssets WRITE setAssets NOTIFY changed)
    Q_PROPERTY(QStringList assetsIds READ assetsIds NOTIFY changed)

public:
    explicit PrAssetListModel(QObject *parent = nullptr);

    QVariantList getAssets() const;
    // Entries that are no asset are dropped.
    void setAssets(const QList<QVariant> &assets);
    QStringList assetsIds() const;

    // An asset equal to a chosen one is not chosen twice.
    Q_INVOKABLE void append(const QVariant &var);
    // Takes out the chosen asset of the same id.
    Q_INVOKABLE void erase(const QVariant &var);

Q_SIGNALS:
    void changed();
};

class PrAssetIdFilterModel : public PackageIdFilterModel
{
    Q_OBJECT

public:
    using PackageIdFilterModel::PackageIdFilterModel;
};

class PrAssetDepsFilterModel : public PackageDepsFilterModel
{
    Q_OBJECT

public:
    using PackageDepsFilterModel::PackageDepsFilterModel;
};

} // namespace App::Private
