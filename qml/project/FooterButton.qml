import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// A footer button of the project card: the action, and a kebab at its corner for its options.
Item {
    id: control

    property alias text: button.text
    property alias icon: button.icon
    readonly property alias button: button

    signal clicked()
    signal optionsClicked()

    height: parent ? parent.height : 81

    T.AbstractButton {
        id: button
        objectName: control.objectName + "Action"
        anchors.fill: parent
        enabled: control.enabled
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        icon.width: 24
        icon.height: 24
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: if (enabled) clicked()
        Keys.onEnterPressed: if (enabled) clicked()
        onClicked: control.clicked()
        background: Rectangle {
            color: button.hovered && button.enabled ? Theme.Palette.hover : Theme.Palette.white
            Ui.FocusRing { visible: button.visualFocus }
        }
        contentItem: Column {
            spacing: 4
            topPadding: 14
            Ui.ColorIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                source: button.icon.source
                color: button.enabled ? Theme.Palette.anthracite : Theme.Palette.silverSand
            }
            Text {
                width: button.width - 16
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: button.text
                textFormat: Text.PlainText
                // A long caption takes a second line rather than lose its end.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: button.enabled ? Theme.Palette.anthracite : Theme.Palette.silverSand
                font.family: Theme.Typography.family
                font.pixelSize: Theme.Typography.caption
                font.bold: true
            }
        }
    }
    Ui.KebabButton {
        objectName: control.objectName + "Options"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 8
        width: 24
        height: 24
        enabled: control.enabled
        text: qsTr("%1 Options").arg(button.text)
        onClicked: control.optionsClicked()
    }
}
