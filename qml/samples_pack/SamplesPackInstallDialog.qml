import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "../sdk/SdkUtils.js" as SdkUtils
import "PackFolders.js" as PackFolders

// Makes a project of a samples pack for one of the SDKs that can take it, in a chosen folder.
Ui.Popup {
    id: dialog

    property string packId
    // The pack's version, which the chosen SDK's version begins with.
    property string packVersion
    // The folder chooser; tests give a stand-in.
    property Component chooser: Component { Bro.FileDialogWrapper {} }
    // Whether a project of the pack waits for its download or its SDK; its SDK is not offered again.
    property bool waiting: false
    // Whether a project of the pack is being made, its pack's download first, which the projects
    // page shows; its SDK is not offered again either.
    property bool beingMade: false
    // Where the project goes with the chosen SDK and folder; empty while either is missing.
    readonly property string projectFolder: sdkBox.currentIndex >= 0 && folder.text.trim() !== ""
                                            ? Bro.SamplesPack.projectFolder(packId, SdkUtils.text(sdkBox.currentValue),
                                                                            folder.text.trim())
                                            : ""

    // The project is being made or waits for its pack: the projects page shows it.
    signal projectQueued()

    objectName: "samplesPackInstallDialog"
    title: qsTr("Create New Samples Project")
    implicitWidth: 536

    function create() {
        var path = folder.text.trim()
        if (path === "") {
            folder.error = true
            return
        }
        var sdkId = SdkUtils.text(sdkBox.currentValue)
        var packId = dialog.packId
        NotifyUtils.checkSdkVersionSupported(packVersion, dialog.parent, function () {
            if (Bro.SamplesPack.install(packId, sdkId, path))
                dialog.projectQueued()
        })
        close()
    }

    onAboutToShow: {
        folder.error = false
        sdkBox.model = Bro.SamplesPack.getSdkModel(packId)
        sdkBox.currentIndex = sdkBox.count > 0 ? 0 : -1
        waiting = Bro.SamplesPack.isWaiting(packId)
        beingMade = Bro.SamplesPack.isBeingMade(packId)
        folder.text = PackFolders.defaultFolder()
    }

    // A Column leaves its items at its left in either direction of writing: the labels take its
    // width, so that they start where the title and the fields do.
    Column {
        width: parent.width
        spacing: Theme.Metrics.grid

        // Without an SDK to offer, CREATE NEW PROJECT cannot be pressed: the dialog says why.
        Ui.AlertArea {
            objectName: "noSdkText"
            width: parent.width
            level: dialog.waiting || dialog.beingMade ? 1 : 2
            text: sdkBox.count > 0 ? ""
                  : dialog.beingMade ? qsTr("A project of this samples pack is being made. The Projects page shows how far it has got.")
                  : dialog.waiting ? qsTr("A project of this samples pack is made as soon as its download has finished.")
                  : qsTr("No installed SDK can take this samples pack. Install an SDK of version %1 first.")
                    .arg(dialog.packVersion)
        }
        Ui.CaptionText {
            objectName: "sdkLabel"
            width: parent.width
            text: qsTr("SDK")
        }
        Ui.UComboBox {
            id: sdkBox
            objectName: "sdkBox"
            width: parent.width
            accessibleName: qsTr("SDK")
        }
        Ui.CaptionText {
            objectName: "folderLabel"
            width: parent.width
            text: qsTr("Folder")
        }
        Ui.PathSelector {
            id: folder
            objectName: "installFolder"
            width: parent.width
            title: qsTr("Choose the project folder")
            errorText: qsTr("Choose a folder for the project.")
            chooser: dialog.chooser
            onTextChanged: error = false
        }
        // Named before CREATE NEW PROJECT is pressed, so that the project is found where it goes.
        Ui.CaptionText {
            objectName: "projectFolderLine"
            width: parent.width
            visible: dialog.projectFolder !== ""
            // Broken after a slash, never inside a folder's name.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            text: qsTr("Project folder: %1").arg(Js.Str.wholePath(dialog.projectFolder))
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "createButton"
            text: qsTr("CREATE NEW PROJECT")
            enabled: sdkBox.count > 0
            onClicked: dialog.create()
        }
    ]
}
