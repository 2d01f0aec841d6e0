#pragma once

#include <browser/app/package/PackageListModel.h>
#include <package/Addon.h>

namespace App::Private {

// The add-on cards: "addonId" and the whole record as "addon".
class PkAddonModel : public PackageListModel<Pk::Addon>
{
public:
    static constexpr int AddonRole = RecordRole;

    explicit PkAddonModel(QObject *parent = nullptr)
        : PackageListModel("addonId", "addon", parent)
    {}
};

} // namespace App::Private
