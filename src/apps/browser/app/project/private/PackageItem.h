#pragma once

#include <qtextras/modelview/TreeModel.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace App::Private {

// The roles of add-on and asset rows; the last one holds the whole package value.
enum PackageRole {
    PACKAGE_ID_ROLE = Qt::UserRole + 1,
    PACKAGE_VERSION_ROLE,
    PACKAGE_NAME_ROLE,
    PACKAGE_TITLE_ROLE,
    PACKAGE_DESCRIPTION_ROLE,
    PACKAGE_THUMB_ROLE,
    PACKAGE_DEPENDENCIES_ROLE,
    PACKAGE_VALUE_ROLE,
};

// The role names of add-on and asset rows; the whole value is named `valueName`.
QHash<int, QByteArray> packageRoleNames(const QByteArray &valueName);

// Removes the first row whose package id is `id`; false when no row has it.
bool eraseFirstPackage(QtExtras::TreeItem &root, const QString &id);

// One add-on or asset row (T is Pr::Addon or Pr::Asset) with the SDK versions it depends on.
template <typename T>
class PackageItem : public QtExtras::TreeItem
{
public:
    PackageItem(T package, QStringList dependencies)
        : package(std::move(package))
        , dependencies(std::move(dependencies))
    {}

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case PACKAGE_ID_ROLE:
            return package.id;
        case PACKAGE_VERSION_ROLE:
            return package.version;
        case PACKAGE_NAME_ROLE:
            return package.name;
        case PACKAGE_TITLE_ROLE:
            return package.title;
        case PACKAGE_DESCRIPTION_ROLE:
            return package.description;
        case PACKAGE_THUMB_ROLE:
            return package.thumb_url;
        case PACKAGE_DEPENDENCIES_ROLE:
            return dependencies;
        case PACKAGE_VALUE_ROLE:
            return QVariant::fromValue(package);
        default:
            return {};
        }
    }

    T package;
    QStringList dependencies;
};

} // namespace App::Private
