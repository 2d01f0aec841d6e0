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

// Every installed add-on a project can use, with the SDK versions it depends on.
class PrAddonModel : public PackageModel<Pr::Addon>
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
        AddonRole = PACKAGE_VALUE_ROLE,
    };
    Q_ENUM(Roles)

    explicit PrAddonModel(QObject *parent = nullptr);
};

// The add-ons chosen in one dialog.
class PrAddonListModel : public PackageListModel<Pr::Addon>
{
    Q_OBJECT
    Q_PROPERTY(QVariantList addons READ getAddons WRITE setAddons NOTIFY changed)
    Q_PROPERTY(QStringList addonsIds READ addonsIds NOTIFY changed)

public:
    explicit PrAddonListModel(QObject *parent = nullptr);

    QVariantList getAddons() const;
    // Entries that are no add-on are dropped.
    void setAddons(const QList<QVariant> &addons);
    QStringList addonsIds() const;

    // An add-on equal to a chosen one is not chosen twice.
    Q_INVOKABLE void append(const QVariant &var);
    // Takes out the chosen add-on of the same id.
    Q_INVOKABLE void erase(const QVariant &var);

Q_SIGNALS:
    void changed();
};

class PrAddonIdFilterModel : public PackageIdFilterModel
{
    Q_OBJECT

public:
    using PackageIdFilterModel::PackageIdFilterModel;
};

class PrAddonDepsFilterModel : public PackageDepsFilterModel
{
    Q_OBJECT

public:
    using PackageDepsFilterModel::PackageDepsFilterModel;
};

} // namespace App::Private
