import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The cross-OS state of a project: orange while it cannot run here as it is, green otherwise.
Rectangle {
    id: badge

    property bool needsUpgrade: false
    property bool foreignOs: false
    readonly property string text: foreignOs ? qsTr("FOREIGN OS")
                                             : needsUpgrade ? qsTr("UPDATE NEEDED") : qsTr("CROSS-OS")

    objectName: "crossOsBadge"
    implicitHeight: 24
    implicitWidth: 10 + icon.width + 4 + label.implicitWidth + 10
    radius: 2
    color: needsUpgrade || foreignOs ? "#FFA841" : Theme.Palette.browserGreen
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Ui.ColorIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            source: "qrc:/icons/info-icon.svg"
            color: Theme.Palette.white
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            textFormat: Text.PlainText
            color: Theme.Palette.white
            font.family: Theme.Typography.family
            font.pixelSize: 12
            font.bold: true
        }
    }
}
