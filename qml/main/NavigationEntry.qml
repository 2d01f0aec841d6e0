import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// One entry of the navigation menu.
T.AbstractButton {
    id: item

    property url iconSource
    property bool current: false
    property bool subEntry: false

    signal activated()

    height: visible ? Theme.Metrics.largeHeight : 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: current
    onClicked: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()

    background: Rectangle {
        color: item.current ? Theme.Palette.lightGreen
                            : item.hovered ? Theme.Palette.hover : "transparent"
        Rectangle {
            anchors.left: parent.left
            width: 4
            height: parent.height
            visible: item.current
            color: Theme.Palette.browserGreen
        }
        Ui.FocusRing {
            anchors.margins: 0
            visible: item.visualFocus
        }
    }
    contentItem: Row {
        id: row
        // Padding is not mirrored with the layout: the indent changes sides by hand.
        readonly property int indent: (item.subEntry ? 5 : 3) * Theme.Metrics.grid
        leftPadding: item.mirrored ? 0 : indent
        rightPadding: item.mirrored ? indent : 0
        spacing: 2 * Theme.Metrics.grid
        Ui.ColorIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: item.iconSource != ""
            source: item.iconSource
            width: item.subEntry ? 16 : 24
            height: width
            color: item.enabled ? Theme.Palette.text : Theme.Palette.disabledText
        }
        Ui.Subtitle1Text {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            // A long title (some translations) ends in an ellipsis inside the menu's column.
            width: Math.min(implicitWidth, row.width - row.indent - (icon.visible ? icon.width + row.spacing : 0)
                                           - Theme.Metrics.grid)
            text: item.text
            font.pixelSize: item.subEntry ? Theme.Typography.body2 : Theme.Typography.subtitle1
            font.weight: item.current ? Font.Medium : Font.Normal
            color: item.enabled ? Theme.Palette.text : Theme.Palette.disabledText
            Accessible.ignored: true
        }
    }
}
