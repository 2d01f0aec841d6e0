import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Asked when a cross-OS project is configured with another SDK: keep the other operating
// system's files (marked as needing an upgrade) or drop them. Cancelling leaves the form open.
Ui.Popup {
    id: dialog

    signal keepCrossOs()
    signal dropCrossOs()

    objectName: "crossOsChoiceDialog"
    title: qsTr("Keep Cross-OS Support?")
    implicitWidth: 620
    defaultButton: keepButton

    Ui.TextWordWrap {
        objectName: "crossOsChoiceText"
        width: parent.width
        text: qsTr("This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?<p><b>Keep</b>: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.</p><p><b>Drop</b>: Removes files for the other Operating System and converts the project to a single-OS configuration.</p>")
    }
    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(100, implicitWidth)
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "dropCrossOsButton"
            text: qsTr("DROP CROSS-OS")
            type: Ui.UHButton.Grey
            width: Math.max(180, implicitWidth)
            onClicked: {
                dialog.close()
                dialog.dropCrossOs()
            }
        },
        Ui.UHButton {
            id: keepButton
            objectName: "keepCrossOsButton"
            text: qsTr("KEEP CROSS-OS")
            width: Math.max(180, implicitWidth)
            onClicked: {
                dialog.close()
                dialog.keepCrossOs()
            }
        }
    ]
}
