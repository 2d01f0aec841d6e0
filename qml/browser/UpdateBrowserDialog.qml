import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui

// Offers the newer build that the self-update page found. INSTALL starts its download; LATER
// leaves the offer in the header.
Ui.Popup {
    id: dialog

    objectName: "updateBrowserDialog"
    title: qsTr("Install New Quillory Update?")
    width: 536
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    // The dialog is as high as its text: a fixed height left a gap under two lines in English.
    Ui.AlertArea {
        id: info
        objectName: "updateInfo"
        width: parent.width
        level: 1
        iconSource: "qrc:/icons/info-icon.svg"
        text: qsTr("A new Quillory version is required for flawless running of the latest SDK version.")
    }
    buttons: [
        Ui.UHButton {
            objectName: "laterButton"
            text: qsTr("LATER")
            type: Ui.UHButton.Grey
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "installButton"
            text: qsTr("INSTALL")
            onClicked: {
                dialog.close()
                Bro.Browser.installBrowser()
            }
        }
    ]
}
