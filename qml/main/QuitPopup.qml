import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Shown when a close is refused because work is running. While it is open the program quits by
// itself as soon as the work ends; closing it cancels that.
Ui.Popup {
    id: quitPopup
    title: qsTr("Quit")
    implicitWidth: 480

    Ui.TextWordWrap {
        width: parent.width
        font.pixelSize: Theme.Typography.body1
        text: qsTr("Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.")
    }
    buttons: Ui.UHButton {
        objectName: "doNotCloseButton"
        text: qsTr("Do Not Close")
        type: Ui.UHButton.Grey
        onClicked: quitPopup.close()
    }
}
