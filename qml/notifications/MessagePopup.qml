import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// One message for the user: its level's mark, the title and the text, which may carry simple
// styling and links. Only web links open, in the desktop's browser.
Ui.Popup {
    id: popup

    // 0 success, 1 info, 2 warning, 3 error.
    property int level: 1
    property alias text: body.text

    implicitWidth: 480

    Row {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Ui.ColorIcon {
            id: mark
            objectName: "levelMark"
            width: 24
            height: 24
            source: popup.level >= 2 ? "qrc:/icons/warning-triangle.svg"
                                     : "qrc:/icons/info-icon.svg"
            color: Theme.Palette.levelColor(popup.level)
        }
        Ui.TextWordWrap {
            id: body
            objectName: "messageText"
            width: parent.width - mark.width - parent.spacing
            font.pixelSize: Theme.Typography.body1
        }
    }

    buttons: Ui.UHButton {
        objectName: "okButton"
        text: qsTr("OK")
        type: popup.level === 3 ? Ui.UHButton.Grey : Ui.UHButton.Green
        onClicked: popup.close()
    }
}
