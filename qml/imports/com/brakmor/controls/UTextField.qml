import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// A text field that can be marked as wrong: red frame and, when given, the reason below it.
T.TextField {
    id: control

    property bool error: false
    property string errorText
    property string accessibleName: placeholderText
    // The height that the reason takes below the field while it shows, for a layout to keep free.
    readonly property real errorTextRoom: errorMark.visible ? errorMark.anchors.topMargin + errorMark.height : 0

    implicitHeight: Theme.Metrics.controlHeight
    implicitWidth: 240
    leftPadding: Theme.Metrics.grid * 1.5
    rightPadding: Theme.Metrics.grid * 1.5
    // A read-only field shows a value: it takes no focus and no selection, as nothing can be typed.
    selectByMouse: !readOnly
    activeFocusOnPress: !readOnly
    activeFocusOnTab: !readOnly
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.body2
    color: enabled ? Theme.Palette.text : Theme.Palette.disabledText
    placeholderTextColor: Theme.Palette.secondaryText
    selectionColor: Theme.Palette.greenTea
    selectedTextColor: Theme.Palette.text
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: accessibleName
    Accessible.description: error ? errorText : ""

    background: Rectangle {
        radius: Theme.Metrics.radius
        color: control.enabled && !control.readOnly ? Theme.Palette.white : Theme.Palette.disabled
        border.width: control.error || control.activeFocus ? 2 : 1
        border.color: control.error ? Theme.Palette.redDanger
                                    : control.activeFocus ? Theme.Palette.focus
                                                          : Theme.Palette.silverMetallic
        CaptionText {
            id: errorMark
            objectName: "errorMark"
            anchors.top: parent.bottom
            anchors.topMargin: 2
            width: parent.width
            visible: control.error && text !== ""
            text: control.errorText
            color: Theme.Palette.redDanger
        }
    }
}
