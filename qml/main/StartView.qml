import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// What the window shows before the session is ready: the logo, and while the session starts a busy
// indicator.
Rectangle {
    id: startView
    property bool busy: false

    color: Theme.Palette.background

    Column {
        anchors.centerIn: parent
        spacing: 3 * Theme.Metrics.grid
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            sourceSize: Qt.size(96, 96)
            source: "qrc:/icons/brakmor.svg"
            Accessible.ignored: true
        }
        Ui.H5Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Quillory"
        }
        T.BusyIndicator {
            objectName: "startBusy"
            anchors.horizontalCenter: parent.horizontalCenter
            running: startView.busy
            visible: running
            Accessible.name: qsTr("Loading")
        }
    }
}
