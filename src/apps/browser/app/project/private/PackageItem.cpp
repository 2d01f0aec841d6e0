/*
 * Shares the role table and the removal of a row by id between the add-on and asset models.
 */
#include "PackageItem.h"

namespace App::Private {

QHash<int, QByteArray> packageRoleNames(const QByteArray &valueName)
{
    return {
        {PACKAGE_ID_ROLE, "id"},
        {PACKAGE_VERSION_ROLE, "version"},
        {PACKAGE_NAME_ROLE, "name"},
        {PACKAGE_TITLE_ROLE, "title"},
        {PACKAGE_DESCRIPTION_ROLE, "description"},
        {PACKAGE_THUMB_ROLE, "thumb"},
        {PACKAGE_DEPENDENCIES_ROLE, "dependencies"},
        {PACKAGE_VALUE_ROLE, valueName},
    };
}

bool eraseFirstPackage(QtExtras::TreeItem &root, const QString &id)
{
    for (int row = 0; row < root.childCount(); ++row) {
        // Compares ids exactly, letter case included. Only the first match is erased, so later
        // rows with the same id stay.
        if (root.childAt(row)->data(0, PACKAGE_ID_ROLE).toString() == id) {
            root.erase(row);
            return true;
        }
    }
    return false;
}

} // namespace App::Private
