import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// The frame of every dialog: a title, a close button, the content and an optional row of buttons.
// Modal; Escape closes it.
T.Popup {
    id: popup

    property string title
    property bool showCloseButton: true
    default property alias content: body.data
    property alias buttons: buttonRow.data
    // The height of the title row, for a body that fills what the buttons leave.
    readonly property alias headerHeight: titleRow.height

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 3 * Theme.Metrics.grid
    implicitWidth: 480

    background: Rectangle {
        radius: Theme.Metrics.radius
        color: Theme.Palette.white
        border.width: 1
        border.color: Theme.Palette.gainsboro
    }
    T.Overlay.modal: Rectangle { color: "#8028292E" }

    contentItem: Column {
        spacing: 2 * Theme.Metrics.grid
        Accessible.role: Accessible.Dialog
        Accessible.name: popup.title
        Item {
            id: titleRow
            width: parent.width
            height: Math.max(titleText.implicitHeight, closeButton.implicitHeight)
            H6Text {
                id: titleText
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: popup.title
            }
            IconButton {
                id: closeButton
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: popup.showCloseButton
                text: qsTr("Close")
                icon.source: "qrc:/icons/close-icon.svg"
                onClicked: popup.close()
            }
        }
        Item {
            id: body
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: Theme.Metrics.grid
            visible: children.length > 0
        }
    }
}
