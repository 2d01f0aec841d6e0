import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "migrate_dialog"

// Asks how a project moves to a newer SDK: with a backup beside the project folder, with its
// content migrated and with which of its files patched. UPGRADE PROJECT hands the choices to the
// opener, which closes the dialog once the request is queued; a refusal shows here, with every
// field kept.
Ui.Popup {
    id: dialog

    required property var project
    required property string projectId
    // The SDK the project moves to.
    required property var sdk

    // The template the project moves onto; projects are not made from templates here yet, so
    // none is asked for.
    property string templateId
    property alias backupPath: backupField.text
    readonly property bool patchShown: Bro.Project.isSourceMigrationAvailable(sdk.internalVersion)
                                       && patchTree.count > 0

    signal accepted(bool migrateFlag, int migrationFlags, bool backupFlag, string backupPath,
                    string templateId)

    function showError(text) {
        errorArea.text = text
    }

    objectName: "migrateProjectDialog"
    title: qsTr("Upgrade Project")
    implicitWidth: 543

    Component.onCompleted: backupField.text = Bro.Project.defaultBackupPath(projectId)

    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid

        Ui.AlertArea {
            id: errorArea
            objectName: "upgradeErrorArea"
            width: parent.width
            level: 3
        }
        Ui.AlertArea {
            objectName: "upgradeWarning"
            width: parent.width
            level: 2
            text: qsTr("You are going to upgrade the project to <b>")
                  + Js.Str.escapeHtml(dialog.sdk.name) + " (" + Js.Str.escapeHtml(dialog.sdk.version) + ")"
                  + qsTr("</b>. You won't be able to revert this operation or downgrade the project later.")
                  + " " + qsTr("Please note that some plugin/addons might become unavailable or work incorrectly.")
        }
        Ui.UCheckBox {
            id: backupBox
            objectName: "makeBackupBox"
            text: qsTr("Make Backup")
            checked: true
        }
        Ui.CaptionText {
            text: qsTr("Backup Location")
        }
        Ui.PathSelector {
            id: backupField
            objectName: "backupLocationField"
            width: parent.width
            enabled: backupBox.checked
            title: qsTr("Backup Path")
            placeholderText: qsTr("Backup Location")
            onTextChanged: errorArea.text = ""
        }
        Ui.UCheckBox {
            id: migrateContentBox
            objectName: "migrateContentBox"
            text: qsTr("Migrate Content")
            checked: true
        }
        Row {
            width: parent.width
            spacing: Theme.Metrics.grid
            visible: dialog.patchShown
            TreeCheckBox {
                id: patchTree
                rootObjectName: "patchProjectFilesBox"
                text: qsTr("Patch Project Files")
                model: Bro.Project.migrationFlagsModel(dialog.sdk.id, dialog.projectId)
            }
            Ui.IconButton {
                objectName: "patchHelpButton"
                text: qsTr("About patching project files")
                icon.source: "qrc:/icons/info-icon.svg"
                onClicked: Qt.openUrlExternally(Bro.Links.migrationPatch)
            }
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(120, implicitWidth)
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "upgradeProjectButton"
            text: qsTr("UPGRADE PROJECT")
            type: Ui.UHButton.Yellow
            width: Math.max(248, implicitWidth)
            enabled: !backupBox.checked || backupField.text.trim() !== ""
            onClicked: dialog.accepted(migrateContentBox.checked,
                                       dialog.patchShown ? patchTree.getFlags() : 0,
                                       backupBox.checked, backupField.text, dialog.templateId)
        }
    ]
}
