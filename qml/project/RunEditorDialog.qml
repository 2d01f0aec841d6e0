import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils

// Opens a project in the editor with options: arguments, debug, microprofile, and whether the
// project keeps them.
Ui.Popup {
    id: dialog

    property int binType: Pr.Enum.BinType.Release
    // A copy of the project's editor settings; the project changes only through the presenter.
    property var settings
    property alias remember: rememberBox.checked
    property string projectId
    property string sdkVersion

    function run() {
        NotifyUtils.checkSdkVersionSupported(sdkVersion, dialog, function () {
            var edited = dialog.settings
            edited.args = argsField.text
            edited.microprofile = microprofileBox.checked
            edited.debug = debugBox.checked
            Bro.Project.runEditor(dialog.projectId, edited, dialog.remember)
            dialog.close()
        }, function () { dialog.close() })
    }

    objectName: "runEditorDialog"
    title: qsTr("Customize Brakmor Editor Options")
    implicitWidth: 536
    leftPadding: 64
    rightPadding: 64
    topPadding: 16
    bottomPadding: 32

    // A Column leaves its items at its left in either direction of writing: the boxes keep to the
    // start edge by their anchors.
    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Ui.UTextField {
            id: argsField
            objectName: "argumentsField"
            width: parent.width
            placeholderText: qsTr("Additional arguments")
            text: dialog.settings.args
        }
        Ui.UCheckBox {
            id: debugBox
            objectName: "debugBox"
            anchors.left: parent.left
            text: qsTr("Debug")
            checked: dialog.settings.debug
        }
        Ui.UCheckBox {
            id: microprofileBox
            objectName: "microprofileBox"
            anchors.left: parent.left
            // Disabled rather than hidden: ticking Debug leaves the dialog where it is.
            visible: dialog.binType === Pr.Enum.BinType.Dev
            enabled: !debugBox.checked
            text: qsTr("Microprofile Enabled")
            checked: dialog.settings.microprofile
        }
        Ui.UCheckBox {
            id: rememberBox
            objectName: "rememberBox"
            anchors.left: parent.left
            text: qsTr("Remember")
            checked: true
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            width: 136
            height: 32
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "runButton"
            width: 136
            height: 32
            text: qsTr("RUN")
            onClicked: dialog.run()
        }
    ]
}
