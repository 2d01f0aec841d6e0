import QtQuick 2.15
import QtQuick.Controls 2.15 as T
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

    // In a low window a long message scrolls, the button staying in view.
    Flickable {
        id: scroll
        objectName: "messageScroll"
        width: parent.width
        height: Math.min(contentHeight, Math.max(0, popup.bodyRoom))
        contentHeight: message.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar { id: scrollBar; policy: T.ScrollBar.AsNeeded }

        Row {
            id: message
            // Against the title's side, in either direction of writing, clear of the scroll bar.
            x: LayoutMirroring.enabled ? scroll.width - width : 0
            width: scroll.width - (scrollBar.visible ? Theme.Metrics.scrollBarWidth + Theme.Metrics.grid : 0)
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
    }

    // The popup shows one message after another: each begins at its top.
    onAboutToShow: scroll.contentY = 0

    buttons: Ui.UHButton {
        objectName: "okButton"
        text: qsTr("OK")
        type: popup.level === 3 ? Ui.UHButton.Grey : Ui.UHButton.Green
        onClicked: popup.close()
    }
}
