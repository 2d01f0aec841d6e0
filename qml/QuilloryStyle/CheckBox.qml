import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.CheckBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Theme.Metrics.grid / 2
    spacing: Theme.Metrics.grid
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.body2
    Accessible.name: text

    indicator: Rectangle {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding
                                            : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 2
        color: !control.enabled ? Theme.Palette.disabled
             : control.checkState !== Qt.Unchecked ? Theme.Palette.browserGreen : Theme.Palette.white
        border.width: control.checkState !== Qt.Unchecked ? 0 : 2
        border.color: control.enabled ? Theme.Palette.cardinalGray : Theme.Palette.silverMetallic
        Image {
            anchors.centerIn: parent
            width: 14
            height: 14
            sourceSize: Qt.size(14, 14)
            source: "qrc:/icons/check-icon.svg"
            visible: control.checkState === Qt.Checked
        }
        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 2
            color: Theme.Palette.anthracite
            visible: control.checkState === Qt.PartiallyChecked
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 4
            color: "transparent"
            border.width: Theme.Metrics.focusRing
            border.color: Theme.Palette.focus
            visible: control.visualFocus
        }
    }
    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: control.enabled ? Theme.Palette.text : Theme.Palette.disabledText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
