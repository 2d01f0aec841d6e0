import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// A choice list over key/value models: the key is the value, the text what the user reads. While
// its list is being fetched it shows a busy mark; when the fetch failed, an error mark.
T.ComboBox {
    id: control

    property bool pending: false
    property bool failed: false
    property string failedText: qsTr("The list could not be loaded.")
    property string accessibleName

    textRole: "value"
    valueRole: "key"
    implicitHeight: Theme.Metrics.controlHeight
    implicitWidth: 240
    focusPolicy: Qt.StrongFocus
    Accessible.name: accessibleName !== "" ? accessibleName : displayText
    // The combo box takes Return and Enter even while its list is closed. Then they belong to the
    // form around it, as from a text field: a dialog presses its default button.
    Keys.onReturnPressed: event.accepted = !popup.visible && pressDefaultButton()
    Keys.onEnterPressed: event.accepted = !popup.visible && pressDefaultButton()

    function pressDefaultButton() {
        for (var item = parent; item; item = item.parent) {
            if (typeof item.pressDefaultButton === "function")
                return item.pressDefaultButton()
        }
        return false
    }

    T.BusyIndicator {
        objectName: "pendingMark"
        anchors.right: parent.indicator ? parent.indicator.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        running: control.pending
        visible: control.pending
    }
    ColorIcon {
        objectName: "failedMark"
        anchors.right: parent.indicator ? parent.indicator.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 16
        visible: control.failed && !control.pending
        source: "qrc:/icons/warning-triangle.svg"
        color: Theme.Palette.redDanger
        T.ToolTip.visible: failedArea.containsMouse
        T.ToolTip.text: control.failedText
        MouseArea {
            id: failedArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
}
