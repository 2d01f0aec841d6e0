import QtQuick 2.15
import QtQuick.Controls 2.15

ApplicationWindow {
    id: window
    objectName: "mainWindow"
    visible: true
    width: 1280
    height: 800
    title: "Quillory"

    Label {
        objectName: "placeholderLabel"
        anchors.centerIn: parent
        text: "Quillory"
        font.pointSize: 24
    }
}
