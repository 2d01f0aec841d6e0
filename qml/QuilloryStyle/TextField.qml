import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: Theme.Metrics.grid
    leftPadding: Theme.Metrics.grid * 1.5
    rightPadding: Theme.Metrics.grid * 1.5
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.body2
    color: enabled ? Theme.Palette.text : Theme.Palette.disabledText
    selectionColor: Theme.Palette.greenTea
    selectedTextColor: Theme.Palette.text
    placeholderTextColor: Theme.Palette.secondaryText
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText
        elide: Text.ElideRight
        renderType: control.renderType
    }
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Theme.Metrics.controlHeight
        radius: Theme.Metrics.radius
        color: control.enabled ? Theme.Palette.white : Theme.Palette.disabled
        border.width: control.activeFocus ? Theme.Metrics.focusRing : 1
        border.color: control.activeFocus ? Theme.Palette.focus : Theme.Palette.silverMetallic
    }
}
