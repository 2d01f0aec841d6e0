import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro

// Chooses the installed assets that fit the SDK version for the project being edited.
PackageChoiceDialog {
    id: dialog

    // The choice: writing it fills the right list, reading it gives the assets in its order.
    property alias selectedAssets: chosen.assets
    property string sdkVersion

    signal accepted(var assets)
    signal manageInstalledAssetsClicked()

    objectName: "AssetDialog"
    title: qsTr("Assets")
    namePrefix: "AssetDialog"
    gridName: "Assets"
    dragKey: "text/bro.asset.id"
    valueRole: "asset"
    infoText: qsTr("Drag available asset to the right list to add it.")
    manageText: qsTr("Manage installed assets")
    chosenModel: Bro.PrAssetListModel { id: chosen }
    availableModel: Bro.PrAssetDepsFilterModel {
        sdkVersion: dialog.sdkVersion
        sourceModel: Bro.PrAssetIdFilterModel {
            exclusions: chosen.assetsIds
            sourceModel: Bro.Project.assetModel
        }
    }

    onAddClicked: accepted(selectedAssets)
    onManageClicked: manageInstalledAssetsClicked()
}
