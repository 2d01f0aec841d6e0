import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.TabButton {
    id: control

    implicitHeight: Theme.Metrics.controlHeight
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    padding: Theme.Metrics.grid
    leftPadding: 2 * Theme.Metrics.grid
    rightPadding: 2 * Theme.Metrics.grid
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    contentItem: Button1Text {
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.checked ? Theme.Palette.text : Theme.Palette.secondaryText
        Accessible.ignored: true
    }
    background: Item {
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            visible: control.checked
            color: Theme.Palette.browserGreen
        }
        Rectangle {
            anchors.fill: parent
            visible: control.hovered && !control.checked
            color: Theme.Palette.hover
        }
        FocusRing { visible: control.visualFocus }
    }
}
