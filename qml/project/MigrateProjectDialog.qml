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

    // The template version the project moves onto, for an SDK whose projects are made from
    // templates; a version that is not installed downloads with the upgrade.
    property string templateId
    property bool areTemplatesSupported: false
    readonly property bool isTemplateInstalled: templateId !== "" && Bro.Template.isTemplateInstalled(templateId)
    readonly property real templateSize: templateId !== "" ? Bro.Template.getTemplateSize(templateId) : 0
    readonly property bool online: Bro.Session.state === Bro.SessionPresenter.AuthorizedOnline
    property alias backupPath: backupField.text
    // Why the backup cannot go to the chosen folder, as it is chosen; a folder that fills later is
    // refused at the press.
    readonly property string backupWarning: backupBox.checked && backupField.text.trim() !== ""
                                            ? Bro.Project.checkBackupPath(projectId, backupField.text) : ""
    readonly property bool patchShown: Bro.Project.isSourceMigrationAvailable(sdk.internalVersion)
                                       && patchTree.count > 0

    signal accepted(bool migrateFlag, int migrationFlags, bool backupFlag, string backupPath,
                    string templateId)

    function showError(text) {
        errorArea.text = text
    }

    function findTemplate() {
        templateId = ""
        areTemplatesSupported = Bro.Template.areTemplatesSupported(sdk.id)
        if (areTemplatesSupported)
            templateId = Bro.Template.findTemplateIdToUpgradeOn(project, sdk)
    }

    function templateNotice() {
        if (!areTemplatesSupported || isTemplateInstalled)
            return ""
        if (templateId === "" && !online)
            return qsTr("The template required to upgrade your project is not available offline. It will be downloaded to the <b>Template Installation Path</b> automatically during the upgrade process. Please connect to the internet and try again.")
        return Js.Str.filled(qsTr("The %1 Template (%2) is required. It will be downloaded to the <b>Template Installation Path</b> automatically during the project upgrade."),
                             [Js.Str.escapeHtml(Bro.Template.getTemplateName(project, sdk)),
                              Js.Str.escapeHtml(Js.Str.bytesToString(templateSize))])
    }

    objectName: "migrateProjectDialog"
    title: qsTr("Upgrade Project")
    implicitWidth: 543

    Component.onCompleted: {
        backupField.text = Bro.Project.defaultBackupPath(projectId)
        findTemplate()
    }
    onSdkChanged: findTemplate()

    // A Column leaves its items at its left in either direction of writing: the labels take its
    // width, so that they start where the title and the fields do, and the boxes keep to the start
    // edge by their anchors.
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
        Ui.AlertArea {
            objectName: "templateNotice"
            width: parent.width
            level: dialog.templateId === "" && !dialog.online ? 3 : 1
            text: dialog.templateNotice()
        }
        Ui.UCheckBox {
            id: backupBox
            objectName: "makeBackupBox"
            anchors.left: parent.left
            text: qsTr("Make Backup")
            checked: true
        }
        Ui.CaptionText {
            objectName: "backupLocationLabel"
            width: parent.width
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
        FolderWarning {
            objectName: "backupFolderWarning"
            width: parent.width
            text: dialog.backupWarning
        }
        Ui.UCheckBox {
            id: migrateContentBox
            objectName: "migrateContentBox"
            anchors.left: parent.left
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
            enabled: (!dialog.areTemplatesSupported || dialog.templateId !== "")
                     && (!backupBox.checked || backupField.text.trim() !== "")
                     && dialog.backupWarning === ""
            onClicked: dialog.accepted(migrateContentBox.checked,
                                       dialog.patchShown ? patchTree.getFlags() : 0,
                                       backupBox.checked, backupField.text, dialog.templateId)
        }
    ]
}
