import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// A flat button in a card's footer: icon and caption, no fill until hovered. In a Flow, never
// wider than the Flow: a caption that does not fit is elided and shown whole in the tool tip.
T.Button {
    id: control

    property color iconColor: enabled ? Theme.Palette.text : Theme.Palette.disabledText

    implicitHeight: Theme.Metrics.controlHeight
    // From the caption's own width: the shown caption is bound by the button's width.
    implicitWidth: (mark.visible ? mark.width + Theme.Metrics.grid : 0) + caption.implicitWidth
                   + leftPadding + rightPadding
    // A Flow gives its width to its buttons; a Row takes its width from them, and bound by it
    // the buttons would have none.
    width: parent && parent.flow !== undefined ? Math.min(implicitWidth, parent.width) : implicitWidth
    padding: Theme.Metrics.grid
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    icon.width: Theme.Metrics.smallIconSize
    icon.height: Theme.Metrics.smallIconSize
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    contentItem: Row {
        spacing: Theme.Metrics.grid
        ColorIcon {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            visible: control.icon.source != ""
            source: control.icon.source
            width: control.icon.width
            height: control.icon.height
            color: control.iconColor
        }
        Button1Text {
            id: caption
            objectName: "caption"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, control.availableWidth
                            - (mark.visible ? mark.width + parent.spacing : 0))
            text: control.text
            color: control.iconColor
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        radius: Theme.Metrics.radius
        color: control.down ? Theme.Palette.pressed
                            : control.hovered ? Theme.Palette.hover : "transparent"
        FocusRing { visible: control.visualFocus }
    }
    T.ToolTip.visible: hovered && caption.truncated
    T.ToolTip.text: text
}
