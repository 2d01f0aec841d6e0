import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.Button {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.Metrics.grid
    leftPadding: 2 * Theme.Metrics.grid
    rightPadding: 2 * Theme.Metrics.grid
    spacing: Theme.Metrics.grid
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.button
    font.weight: Font.Medium
    Accessible.name: text

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.Palette.text : Theme.Palette.disabledText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 96
        implicitHeight: Theme.Metrics.controlHeight
        radius: Theme.Metrics.radius
        color: !control.enabled ? Theme.Palette.disabled
             : control.highlighted ? (control.down ? Theme.Palette.greenPressed
                                    : control.hovered ? Theme.Palette.greenHover
                                                      : Theme.Palette.browserGreen)
             : control.down ? Theme.Palette.greyPressed
             : control.hovered ? Theme.Palette.greyHover : Theme.Palette.gainsboro
        Rectangle {
            anchors.fill: parent
            anchors.margins: -Theme.Metrics.focusRing
            radius: Theme.Metrics.radius + Theme.Metrics.focusRing
            color: "transparent"
            border.width: Theme.Metrics.focusRing
            border.color: Theme.Palette.focus
            visible: control.visualFocus
        }
    }
}
