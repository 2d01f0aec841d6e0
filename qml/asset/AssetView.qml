import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../package"
import "../sdk/SdkUtils.js" as SdkUtils

// The assets of the default SDK's version: the asset store button, the installed and the available
// assets, or the empty card when there are none; a card opens its detail view, whose install is
// offered only for the default SDK's own version.
T.StackView {
    id: page

    readonly property QtObject sdk: Bro.Sdk || null
    // The default SDK's version; without one, no asset belongs to it.
    readonly property string sdkVersion: sdk && sdk.defaultSdk ? SdkUtils.text(sdk.defaultSdk.version) : ""

    function popDetailView() {
        pop(null, T.StackView.Immediate)
    }
    function showDetail(record) {
        push(detailComponent, { record: record }, T.StackView.Immediate)
    }
    // The answer to a link that names an asset.
    function showAsset(asset_id) {
        popDetailView()
        showDetail(Bro.Asset.findById(asset_id))
    }

    initialItem: Flickable {
        objectName: "assetGrids"
        contentHeight: content.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar {}

        Column {
            id: content
            y: 24
            width: parent.width
            spacing: 3 * Theme.Metrics.grid

            Ui.UHButton {
                objectName: "assetStoreButton"
                anchors.left: parent.left
                anchors.leftMargin: 64
                width: 336
                height: 64
                fontPixelSize: 20
                text: qsTr("ASSET STORE")
                icon.source: "qrc:/icons/asset-icon.svg"
                icon.width: Theme.Metrics.iconSize
                icon.height: Theme.Metrics.iconSize
                onClicked: Qt.openUrlExternally(Bro.Links.assetStore)
            }
            AssetGrid {
                id: installedAssets
                objectName: "installedAssets"
                width: parent.width
                title: qsTr("Installed")
                installed: true
                sdkVersion: page.sdkVersion
                onDetailRequested: page.showDetail(record)
            }
            AssetGrid {
                id: availableAssets
                objectName: "availableAssets"
                width: parent.width
                title: qsTr("Available")
                installed: false
                sdkVersion: page.sdkVersion
                onDetailRequested: page.showDetail(record)
            }
            NoAssetsCard {
                objectName: "noAssetsCard"
                anchors.left: parent.left
                anchors.leftMargin: 64
                visible: installedAssets.count === 0 && availableAssets.count === 0
            }
        }
    }
    Component {
        id: detailComponent
        PackageDetailPage {
            objectName: "Bro::AssetDetailView"
            presenter: Bro.Asset
            installable: record !== undefined && SdkUtils.text(record.version) === page.sdkVersion
            onBack: page.popDetailView()
        }
    }
}
