import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// A flat button of a project row: icon and text, or the icon alone with the text as tool tip.
T.AbstractButton {
    id: control

    property color color: Theme.Palette.lightGreen
    property color hoverColor: Theme.Palette.browserGreen
    property bool toolTipEnabled: true
    // Room at the button's end (its left end when mirrored) for a button of its own, such as the
    // options of its action: the icon and the text are centred in what is left.
    property real endSpace: 0
    readonly property color contentColor: !enabled ? Theme.Palette.silverSand
                                                   : hovered ? Theme.Palette.white : Theme.Palette.anthracite

    implicitWidth: 140
    implicitHeight: 48
    leftPadding: mirrored ? endSpace : 0
    rightPadding: mirrored ? 0 : endSpace
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    icon.width: 24
    icon.height: 24
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    background: Rectangle {
        color: control.enabled && control.hovered ? control.hoverColor : control.color
        Ui.FocusRing { visible: control.visualFocus }
    }
    contentItem: Item {
        Row {
            objectName: "listButtonContent"
            anchors.centerIn: parent
            spacing: 4
            Ui.ColorIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: control.icon.width
                height: control.icon.height
                source: control.icon.source
                color: control.contentColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.display !== T.AbstractButton.IconOnly
                text: control.text
                textFormat: Text.PlainText
                color: control.contentColor
                font.family: Theme.Typography.family
                font.pixelSize: Theme.Typography.button
                font.bold: true
            }
        }
    }
    T.ToolTip.delay: 700
    T.ToolTip.visible: hovered && toolTipEnabled && display === T.AbstractButton.IconOnly
    T.ToolTip.text: text
}
