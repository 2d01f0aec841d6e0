import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// A square button that shows only an icon; its text is the accessible name and the tool tip.
T.Button {
    id: control

    property color iconColor: enabled ? Theme.Palette.text : Theme.Palette.disabledText
    property bool mirrorIcon: false

    implicitWidth: Theme.Metrics.smallHeight
    implicitHeight: Theme.Metrics.smallHeight
    padding: Theme.Metrics.grid / 2
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    display: T.AbstractButton.IconOnly
    icon.width: Theme.Metrics.iconSize
    icon.height: Theme.Metrics.iconSize
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    contentItem: Item {
        ColorIcon {
            anchors.centerIn: parent
            source: control.icon.source
            width: control.icon.width
            height: control.icon.height
            color: control.iconColor
            mirror: control.mirrorIcon
        }
    }
    background: Rectangle {
        radius: Theme.Metrics.radius
        color: control.down ? Theme.Palette.pressed
                            : control.hovered ? Theme.Palette.hover : "transparent"
        FocusRing { visible: control.visualFocus }
    }
    T.ToolTip.visible: hovered && text !== ""
    T.ToolTip.text: text
}
