import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// The main push button. Green for the action a page is about, yellow for buying or upgrading,
// warning red for an action that destroys, grey for everything else.
T.Button {
    id: control

    enum Type { Yellow, Green, Grey, Warning }
    property int type: UHButton.Green
    property color iconColor: textColor
    property int fontPixelSize: Theme.Typography.button
    // Puts the icon after the text, as for a "go on" arrow.
    property bool iconAfterText: false
    property bool mirrorIcon: false
    readonly property color textColor: !enabled ? Theme.Palette.disabledText
                                       : type === UHButton.Warning ? Theme.Palette.white
                                                                   : Theme.Palette.text

    implicitHeight: Theme.Metrics.controlHeight
    implicitWidth: Math.max(96, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: 2 * Theme.Metrics.grid
    rightPadding: 2 * Theme.Metrics.grid
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    icon.width: Theme.Metrics.smallIconSize
    icon.height: Theme.Metrics.smallIconSize

    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    function fill() {
        if (!enabled)
            return Theme.Palette.disabled
        switch (type) {
        case UHButton.Yellow:
            return down ? Theme.Palette.yellowPressed
                        : hovered ? Theme.Palette.yellowHover : Theme.Palette.yellow
        case UHButton.Warning:
            return down ? Theme.Palette.dangerPressed
                        : hovered ? Theme.Palette.dangerHover : Theme.Palette.redDanger
        case UHButton.Grey:
            return down ? Theme.Palette.greyPressed
                        : hovered ? Theme.Palette.greyHover : Theme.Palette.gainsboro
        default:
            return down ? Theme.Palette.greenPressed
                        : hovered ? Theme.Palette.greenHover : Theme.Palette.browserGreen
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.Metrics.grid
            layoutDirection: control.iconAfterText !== control.mirrored ? Qt.RightToLeft
                                                                         : Qt.LeftToRight
            ColorIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.icon.source != ""
                source: control.icon.source
                width: control.icon.width
                height: control.icon.height
                color: control.iconColor
                mirror: control.mirrorIcon
            }
            Button1Text {
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font.pixelSize: control.fontPixelSize
                color: control.textColor
                Accessible.ignored: true
            }
        }
    }

    background: Rectangle {
        objectName: "background"
        implicitHeight: Theme.Metrics.controlHeight
        radius: Theme.Metrics.radius
        color: control.fill()
        FocusRing { visible: control.visualFocus }
    }
}
