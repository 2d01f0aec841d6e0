import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui

// Confirms that a project gives up its files for the other operating system. Return cancels:
// removing files takes a click on the button.
Ui.Popup {
    id: dialog

    signal confirmed()

    objectName: "removeCrossOsDialog"
    title: qsTr("Remove Cross-OS Support?")
    implicitWidth: 540
    defaultButton: cancelButton

    Ui.TextWordWrap {
        objectName: "removeCrossOsText"
        width: parent.width
        text: qsTr("This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.")
    }
    buttons: [
        Ui.UHButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(100, implicitWidth)
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "removeCrossOsButton"
            text: qsTr("REMOVE CROSS-OS SUPPORT")
            type: Ui.UHButton.Warning
            width: Math.max(240, implicitWidth)
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
        }
    ]
}
