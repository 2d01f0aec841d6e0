import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.MenuItem {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.Metrics.grid
    leftPadding: 2 * Theme.Metrics.grid
    rightPadding: 2 * Theme.Metrics.grid
    hoverEnabled: true
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.body2
    Accessible.name: text

    // A checkable item keeps the room of its check mark, shown while checked.
    indicator: Image {
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: "qrc:/icons/check-icon.svg"
        visible: control.checkable && control.checked
    }
    contentItem: Text {
        leftPadding: control.checkable && !control.mirrored ? control.indicator.width + Theme.Metrics.grid : 0
        rightPadding: control.checkable && control.mirrored ? control.indicator.width + Theme.Metrics.grid : 0
        text: control.text
        font: control.font
        color: control.enabled ? Theme.Palette.text : Theme.Palette.disabledText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Theme.Metrics.controlHeight
        color: control.down ? Theme.Palette.pressed
             : control.highlighted || control.hovered ? Theme.Palette.hover : "transparent"
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: Theme.Metrics.focusRing
            border.color: Theme.Palette.focus
            visible: control.visualFocus || (control.highlighted && control.activeFocus)
        }
    }
}
