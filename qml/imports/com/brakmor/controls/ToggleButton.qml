import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// One of a pair of view switches (cards or list): checked shows as light green.
T.Button {
    id: control

    checkable: true
    implicitWidth: Theme.Metrics.controlHeight
    implicitHeight: Theme.Metrics.controlHeight
    padding: Theme.Metrics.grid
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    display: T.AbstractButton.IconOnly
    icon.width: Theme.Metrics.iconSize
    icon.height: Theme.Metrics.iconSize
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Keys.onReturnPressed: if (enabled) toggle()
    Keys.onEnterPressed: if (enabled) toggle()

    contentItem: Item {
        ColorIcon {
            anchors.centerIn: parent
            source: control.icon.source
            width: control.icon.width
            height: control.icon.height
            color: control.enabled ? Theme.Palette.text : Theme.Palette.disabledText
        }
    }
    background: Rectangle {
        radius: Theme.Metrics.radius
        color: control.checked ? Theme.Palette.lightGreen
                               : control.hovered ? Theme.Palette.hover : "transparent"
        FocusRing { visible: control.visualFocus }
    }
    T.ToolTip.visible: hovered && text !== ""
    T.ToolTip.text: text
}
