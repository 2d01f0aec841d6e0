import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../sdk/SdkUtils.js" as SdkUtils
import "PackFolders.js" as PackFolders

// Makes the pack's project anew for the default SDK: DELETE removes the old project first, SAVE
// keeps it on disk apart from the page.
Ui.Popup {
    id: dialog

    property string internalId
    // The default SDK: id, name and version.
    property var sdk
    property Component chooser: Component { Bro.FileDialogWrapper {} }

    // The project is being made again (after its removal, with DELETE).
    signal projectQueued()

    objectName: "samplesPackReinstallDialog"
    title: qsTr("Reinstall samples")
    implicitWidth: 536

    function reinstall(save) {
        var path = folder.text.trim()
        if (path === "") {
            folder.error = true
            return
        }
        Bro.SamplesPack.reinstall(internalId, SdkUtils.text(sdk ? sdk.id : ""), path, save)
        close()
        projectQueued()
    }

    onAboutToShow: {
        folder.error = false
        folder.text = PackFolders.defaultFolder()
    }

    // A Column leaves its items at its left in either direction of writing: the texts take its
    // width, so that they start where the title and the field do.
    Column {
        width: parent.width
        spacing: Theme.Metrics.grid

        Ui.CaptionText {
            objectName: "sdkLabel"
            width: parent.width
            text: qsTr("SDK")
        }
        Ui.Body2Text {
            objectName: "sdkText"
            width: parent.width
            textFormat: Text.PlainText
            text: dialog.sdk ? Js.Str.filled(qsTr("%1 (%2)"), [dialog.sdk.name, SdkUtils.text(dialog.sdk.version)]) : ""
        }
        Ui.CaptionText {
            objectName: "folderLabel"
            width: parent.width
            text: qsTr("Folder")
        }
        Ui.PathSelector {
            id: folder
            objectName: "reinstallFolder"
            width: parent.width
            title: qsTr("Choose the project folder")
            errorText: qsTr("Choose a folder for the project.")
            chooser: dialog.chooser
            onTextChanged: error = false
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "deleteButton"
            text: qsTr("DELETE")
            type: Ui.UHButton.Grey
            onClicked: dialog.reinstall(false)
        },
        Ui.UHButton {
            objectName: "saveButton"
            text: qsTr("SAVE")
            onClicked: dialog.reinstall(true)
        }
    ]
}
