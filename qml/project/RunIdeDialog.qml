import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.project 1.0 as Pr
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils

// Opens a project's code in the default IDE, or in another program with its arguments.
Ui.Popup {
    id: dialog

    property string projectId
    property string sdkVersion
    // A copy of the project's IDE settings; the project changes only through the presenter.
    property var settings
    readonly property int selectedTool: Number(Js.ModelView.getComboBoxKey(toolBox))
    readonly property bool custom: selectedTool === Pr.IdeSettings.Custom
    property alias remember: rememberBox.checked

    function run() {
        NotifyUtils.checkSdkVersionSupported(sdkVersion, dialog, function () {
            if (dialog.custom) {
                var edited = dialog.settings
                edited.tool = dialog.selectedTool
                edited.appName = binary.text
                edited.args = argsField.text
                Bro.Project.runIde(dialog.projectId, edited, dialog.remember)
            } else {
                Bro.Project.runIde(dialog.projectId, null, dialog.remember)
            }
            dialog.close()
        }, function () { dialog.close() })
    }

    objectName: "runIdeDialog"
    title: qsTr("Customize Code Options")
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
            objectName: "editorLabel"
            width: parent.width
            text: qsTr("Editor")
        }
        Ui.UComboBox {
            id: toolBox
            objectName: "toolBox"
            width: parent.width
            accessibleName: qsTr("Editor")
            model: Bro.IdeToolModel {}
            Component.onCompleted: currentIndex = Math.max(0, indexOfValue(dialog.settings.tool))
        }
        Ui.PathSelector {
            id: binary
            objectName: "binaryField"
            width: parent.width
            visible: dialog.custom
            selectDirectory: false
            title: qsTr("Select IDE")
            placeholderText: qsTr("Binary")
            text: dialog.settings.appName
        }
        Ui.UTextField {
            id: argsField
            objectName: "argumentsField"
            width: parent.width
            visible: dialog.custom
            placeholderText: qsTr("Arguments")
            text: dialog.settings.args
        }
        Ui.CaptionText {
            width: parent.width
            visible: dialog.custom
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Theme.Palette.cardinalGray
            text: qsTr("$(Folder) — Project folder path (e.g., %1)\n$(File) — IDE project file path (e.g., %2)")
                  .arg("D:\\Projects\\MyProject").arg("D:\\Projects\\MyProject\\myproj.csproj")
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
