import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// One choice under a tree's root box, tied to it by a connector line. Anchored, so that it
// mirrors with the layout.
Item {
    id: child

    property alias text: box.text
    property alias checked: box.checked
    // The flag this choice adds to its tree's value.
    property int key: 0

    readonly property int indent: Theme.Metrics.grid + 19 + Theme.Metrics.grid / 2

    implicitWidth: indent + box.implicitWidth
    implicitHeight: 30

    Rectangle {
        objectName: "verticalConnector"
        anchors.left: parent.left
        anchors.leftMargin: Theme.Metrics.grid
        anchors.bottom: parent.verticalCenter
        width: 1
        height: 30
        color: Theme.Palette.browserGreen
    }
    Rectangle {
        objectName: "horizontalConnector"
        anchors.left: parent.left
        anchors.leftMargin: Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        width: 19
        height: 1
        color: Theme.Palette.browserGreen
    }
    Ui.UCheckBox {
        id: box
        anchors.left: parent.left
        anchors.leftMargin: child.indent
        anchors.verticalCenter: parent.verticalCenter
    }
}
