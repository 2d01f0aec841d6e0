#pragma once

#include <browser/app/package/PackageListModel.h>
#include <package/Addon.h>

namespace App::Private {

// The asset cards, one row per asset id in the order they were added: "assetId" and the whole
// record as "asset". The asset presenter owns it and changes it only through these operations.
class PkAssetModel : public PackageListModel<Pk::Asset>
{
public:
    static constexpr int AssetRole = RecordRole;

    explicit PkAssetModel(QObject *parent = nullptr)
        : PackageListModel("assetId", "asset", parent)
    {}

    // Nothing happens when the id has a row already.
    void append(Pk::Asset record, bool installed, bool blocked)
    {
        if (!find(record.id))
            PackageListModel::append(std::move(record), installed, blocked);
    }
};

} // namespace App::Private
