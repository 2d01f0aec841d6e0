import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui

// The question both cross-OS upgrade dialogs end with: UPGRADE asks the presenter to build the
// project for this operating system as well.
Ui.Popup {
    id: dialog

    property string projectId
    property bool upgradeEnabled: true

    implicitWidth: 536
    defaultButton: upgradeButton

    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(120, implicitWidth)
            onClicked: dialog.close()
        },
        Ui.UHButton {
            id: upgradeButton
            objectName: "upgradeButton"
            text: qsTr("UPGRADE")
            type: Ui.UHButton.Yellow
            width: Math.max(200, implicitWidth)
            enabled: dialog.upgradeEnabled
            onClicked: {
                Bro.Project.createCrossOsUpgradeTask(dialog.projectId, Bro.Project.createConfig())
                dialog.close()
            }
        }
    ]
}
