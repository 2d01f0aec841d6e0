import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.project 1.0 as Pr
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils

// Runs a project with options: its own application (debug, microprofile) or another binary, the
// arguments, and whether the project keeps them.
Ui.Popup {
    id: dialog

    property int binType: Pr.Enum.BinType.Release
    // A copy of the project's run settings; the project changes only through the presenter.
    property var settings
    property alias remember: rememberBox.checked
    property string projectId
    property string sdkVersion
    // The chosen application type as its number.
    readonly property int appType: Number(Js.ModelView.getComboBoxKey(appBox))
    readonly property bool custom: appType === Pr.RunSettings.Custom

    function run() {
        NotifyUtils.checkSdkVersionSupported(sdkVersion, dialog, function () {
            var edited = dialog.settings
            edited.app = dialog.appType
            if (dialog.custom) {
                edited.filename = binaryField.text
            } else {
                edited.debug = debugBox.checked
                edited.microprofile = microprofileBox.checked
            }
            edited.args = argsField.text
            Bro.Project.runProject(dialog.projectId, edited, dialog.remember)
            dialog.close()
        }, function () { dialog.close() })
    }

    objectName: "runProjectDialog"
    title: qsTr("Customize Run Options")
    implicitWidth: 536
    leftPadding: 64
    rightPadding: 64
    topPadding: 16
    bottomPadding: 32

    // A Column leaves its items at its left in either direction of writing: the labels take its
    // width, so that they start where the title and the fields do, and the boxes keep to the start
    // edge by their anchors.
    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Ui.Body2Text {
            objectName: "applicationLabel"
            width: parent.width
            text: qsTr("Application")
        }
        Ui.UComboBox {
            id: appBox
            objectName: "applicationBox"
            width: parent.width
            accessibleName: qsTr("Application")
            model: Bro.RunAppModel {}
            Component.onCompleted: currentIndex = Math.max(0, indexOfValue(dialog.settings.app))
        }
        // Both modes and both states of Debug take the same room: a choice made in the dialog never
        // moves it, nor the controls under the pointer. The shorter mode stands in the middle of
        // that room, so that it leaves no gap of its own above Arguments.
        Item {
            width: parent.width
            height: Math.max(defaultOptions.implicitHeight, binaryField.implicitHeight)
            Column {
                id: defaultOptions
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 2 * Theme.Metrics.grid
                visible: !dialog.custom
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
                    visible: dialog.binType === Pr.Enum.BinType.Dev
                    enabled: !debugBox.checked
                    text: qsTr("Microprofile Enabled")
                    checked: dialog.settings.microprofile
                }
            }
            Ui.UTextField {
                id: binaryField
                objectName: "binaryField"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: dialog.custom
                placeholderText: qsTr("Binary")
                text: dialog.settings.filename
            }
        }
        Ui.UTextField {
            id: argsField
            objectName: "argumentsField"
            width: parent.width
            placeholderText: qsTr("Arguments")
            text: dialog.settings.args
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
