import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.theme 1.0 as Theme

// A path field with a button that opens the desktop's chooser in the field's folder.
FocusScope {
    id: selector

    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias error: field.error
    property alias errorText: field.errorText
    property string title
    // Where the chooser opens while the field is empty.
    property string defaultFolder
    property bool selectDirectory: true
    property var nameFilters: []
    // The chooser; tests give a stand-in.
    property Component chooser: Component { Bro.FileDialogWrapper {} }

    signal pathSelected(string path)

    implicitWidth: 400
    implicitHeight: field.implicitHeight

    // The folder the chooser opens in: the field's folder, or the folder of the file it names;
    // the default folder while the field is empty.
    function startFolder() {
        var path = field.text
        if (path === "")
            return defaultFolder
        if (selectDirectory)
            return path
        var cut = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"))
        return cut > 0 ? path.substring(0, cut) : path
    }

    function choose() {
        var dialog = chooser.createObject(selector, {
            title: selector.title,
            directory: startFolder(),
            selectDirectory: selector.selectDirectory,
            nameFilters: selector.nameFilters
        })
        dialog.fileSelected.connect(function (path) {
            field.text = path
            selector.pathSelected(path)
        })
        dialog.openFileDialog()
        dialog.destroy()
    }

    UTextField {
        id: field
        anchors.left: parent.left
        anchors.right: button.left
        anchors.rightMargin: Theme.Metrics.grid
        focus: true
        accessibleName: selector.title !== "" ? selector.title : placeholderText
    }
    MeatballButton {
        id: button
        objectName: "chooseButton"
        anchors.right: parent.right
        anchors.verticalCenter: field.verticalCenter
        text: selector.title !== "" ? selector.title : qsTr("Choose")
        // The chooser's nested event loop must not run inside this click's delivery, or the
        // window loses track of the mouse and the dialog's next click goes nowhere.
        onClicked: Qt.callLater(selector.choose)
    }
}
