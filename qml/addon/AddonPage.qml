import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import "../package"

// The add-ons of the default SDK's version, installed ones first; a card opens its detail view.
T.StackView {
    id: page

    readonly property QtObject sdk: Bro.Sdk || null
    // The default SDK's version; without one, no add-on belongs to it.
    readonly property string sdkVersion: sdk && sdk.defaultSdk ? String(sdk.defaultSdk.version) : ""

    function popDetailView() {
        pop(null, T.StackView.Immediate)
    }
    function showDetail(record) {
        push(detailComponent, { record: record }, T.StackView.Immediate)
    }

    initialItem: PackageGrid {
        objectName: "addonGrid"
        model: Bro.AddonSortModel {
            sourceModel: Bro.VersionFilterModel {
                objectName: "addonVersionFilter"
                sourceModel: Bro.Addon.packageModel
                version: page.sdkVersion
            }
        }
        delegate: PackageCard {
            objectName: "addonCard_" + model.addonId
            title: model.title
            version: model.version
            cardImage: model.cardImage
            uncompressedSize: model.uncompressedSize
            installed: model.isInstalled
            blocked: model.isBlocked
            onInstallClicked: Bro.Addon.install(model.addon.id)
            onUninstallClicked: Bro.Addon.uninstall(model.addon.id)
            onOpenFolderClicked: Bro.Addon.openFolderById(model.addonId)
            onClicked: page.showDetail(model.addon)
        }
    }
    Component {
        id: detailComponent
        PackageDetailPage {
            presenter: Bro.Addon
            onBack: page.popDetailView()
        }
    }
}
