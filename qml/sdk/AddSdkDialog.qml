import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "SdkUtils.js" as SdkUtils

// Chooses an SDK of the catalogue to install, by edition and version, into the default folder or
// a chosen one; or adds an SDK folder already on the machine.
Ui.Popup {
    id: dialog

    // The catalogue record to offer first; undefined offers the default SDK's edition.
    property var preselected
    // The folder chooser; tests give a stand-in.
    property Component chooser: Component { Bro.FileDialogWrapper {} }

    readonly property var sdkId: versionBox.currentIndex >= 0 ? versionBox.currentValue : undefined
    readonly property string sdkVersion: versionBox.currentIndex >= 0 ? versionBox.currentText : ""

    objectName: "addSdkDialog"
    title: qsTr("Add SDK")
    implicitWidth: 536

    function selectEdition(editionId, version) {
        var index = SdkUtils.indexOfKey(editionBox, editionId)
        editionBox.currentIndex = index >= 0 ? index : 0
        showVersions(version)
    }

    // The versions of the chosen edition, keeping the version chosen before where the edition has it.
    function showVersions(version) {
        var edition = editionBox.currentIndex >= 0 ? editionBox.currentValue : ""
        versionBox.model = Bro.Sdk.createSdkVersionModel(edition)
        versionBox.currentIndex = Bro.Sdk.getIndexEqualOrLastSdkVersion(version, edition)
    }

    function install() {
        var id = sdkId
        var path = folder.text
        NotifyUtils.checkSdkVersionSupported(sdkVersion, dialog.parent, function () {
            Bro.Sdk.install(id, path)
        })
        close()
    }

    function importFolder() {
        var chooserDialog = chooser.createObject(dialog, { title: qsTr("Import SDK"), selectDirectory: true })
        chooserDialog.fileSelected.connect(function (path) {
            Bro.Sdk.import(path)
            dialog.close()
        })
        chooserDialog.openFileDialog()
        chooserDialog.destroy()
    }

    // The newest SDK counts as seen once the dialog has offered it: its banner goes when the
    // dialog closes, not beneath it, where the page would move up under the dialog.
    onClosed: Bro.Sdk.markLatestSdkAsSeen()
    onAboutToShow: {
        // The real folder, not a word for it: the user sees where the SDK goes.
        folder.text = Bro.Sdk.getDefaultInstallFolder()
        editionBox.model = Bro.Sdk.createEditionModel()
        if (preselected) {
            selectEdition(preselected.editionId, SdkUtils.text(preselected.version))
        } else {
            var current = Bro.Sdk.defaultSdk
            selectEdition(current ? current.editionId : "", "")
        }
    }

    // A Column leaves its items at its left in either direction of writing: the labels and the
    // sizes take its width, so that they start where the title and the fields do.
    Column {
        width: parent.width
        spacing: Theme.Metrics.grid

        Ui.CaptionText {
            objectName: "editionLabel"
            width: parent.width
            text: qsTr("Edition")
        }
        Ui.UComboBox {
            id: editionBox
            objectName: "editionBox"
            width: parent.width
            accessibleName: qsTr("Edition")
            onActivated: dialog.showVersions(versionBox.currentText)
        }
        Ui.CaptionText {
            objectName: "versionLabel"
            width: parent.width
            text: qsTr("Version")
        }
        Ui.UComboBox {
            id: versionBox
            objectName: "versionBox"
            width: parent.width
            accessibleName: qsTr("Version")
        }
        Row {
            objectName: "sizes"
            width: parent.width
            spacing: 3 * Theme.Metrics.grid
            Ui.Body2Text {
                objectName: "downloadSize"
                text: qsTr("Download size: %1")
                      .arg(Js.Str.bytesToString(dialog.sdkId !== undefined
                                                ? Bro.Sdk.getDownloadSizeOfUninstalledSdk(dialog.sdkId) : 0))
            }
            Ui.Body2Text {
                objectName: "diskSize"
                text: qsTr("Disk size: %1")
                      .arg(Js.Str.bytesToString(dialog.sdkId !== undefined
                                                ? Bro.Sdk.getDiskSizeOfUninstalledSdk(dialog.sdkId) : 0))
            }
        }
        Ui.CaptionText {
            objectName: "folderLabel"
            width: parent.width
            text: qsTr("Install folder")
        }
        Ui.PathSelector {
            id: folder
            objectName: "installFolder"
            width: parent.width
            title: qsTr("Choose the install folder")
            defaultFolder: Bro.Sdk.getDefaultInstallFolder()
            chooser: dialog.chooser
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "importButton"
            text: qsTr("IMPORT")
            type: Ui.UHButton.Grey
            // Outside the click's delivery, as the path selector opens its chooser.
            onClicked: Qt.callLater(dialog.importFolder)
        },
        Ui.UHButton {
            objectName: "installButton"
            text: qsTr("INSTALL")
            enabled: dialog.sdkId !== undefined
            onClicked: dialog.install()
        }
    ]
}
