import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.js 1.0 as Js

// Chooses the installed add-ons that fit the SDK version for the project being edited.
PackageChoiceDialog {
    id: dialog

    // The choice: writing it fills the right list, reading it gives the add-ons in its order.
    property alias selectedAddons: chosen.addons
    property string sdkVersion
    // The SDK's short name ("Tessel"), for saying why nothing is offered.
    property string sdkName

    signal accepted(var addons)
    signal manageInstalledAddonsClicked()

    objectName: "AddonDialog"
    title: qsTr("Add-ons")
    namePrefix: "AddonDialog"
    gridName: "Addons"
    dragKey: "text/bro.addon.id"
    valueRole: "addon"
    infoText: qsTr("Drag available add-on to the right list to add it.")
    manageText: qsTr("Manage installed add-ons")
    emptyText: Js.Str.filled(qsTr("No add-ons installed for %1 %2"), [sdkName, sdkVersion])
    chosenModel: Bro.PrAddonListModel { id: chosen }
    availableModel: Bro.PrAddonDepsFilterModel {
        sdkVersion: dialog.sdkVersion
        sourceModel: Bro.PrAddonIdFilterModel {
            exclusions: chosen.addonsIds
            sourceModel: Bro.Project.addonModel
        }
    }

    onAddClicked: accepted(selectedAddons)
    onManageClicked: manageInstalledAddonsClicked()
}
