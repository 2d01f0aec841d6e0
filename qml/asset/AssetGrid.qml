import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../package"
import "../sdk/SdkUtils.js" as SdkUtils

// One grid of the asset page, the installed or the available assets of the default SDK's version
// under their heading; heading and grid show only while the grid has cards. The page scrolls, not
// the grid.
Column {
    id: section

    property alias title: heading.text
    property bool installed: false
    property string sdkVersion
    readonly property int count: grid.count

    signal detailRequested(var record)

    visible: count > 0
    spacing: 2 * Theme.Metrics.grid

    Ui.H6Text {
        id: heading
        objectName: "heading"
        x: grid.leftMargin
    }
    PackageGrid {
        id: grid
        objectName: "Bro::AssetView"
        width: parent.width
        // The last row of cells keeps no gap below it.
        height: Math.max(0, contentHeight - spacing)
        topMargin: 0
        interactive: false
        model: Bro.AssetFilterModel {
            installed: section.installed
            sourceModel: Bro.VersionFilterModel {
                sourceModel: Bro.Asset.packageModel
                version: section.sdkVersion
            }
        }
        delegate: PackageCard {
            objectName: "assetCard_" + SdkUtils.text(model.assetId)
            title: model.title
            version: model.version
            cardImage: model.cardImage
            uncompressedSize: model.uncompressedSize
            installed: model.isInstalled
            blocked: model.isBlocked
            onInstallClicked: Bro.Asset.install(model.assetId)
            onUninstallClicked: Bro.Asset.uninstall(model.assetId)
            onOpenFolderClicked: Bro.Asset.openFolderById(model.assetId)
            onClicked: section.detailRequested(model.asset)
        }
    }
}
