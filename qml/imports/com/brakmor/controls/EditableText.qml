import QtQuick 2.15
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// A title that the user can rename in place. Enter or leaving the field commits, Escape cancels.
// renameRequested comes only for a new, non-empty name; blanks around it are dropped.
FocusScope {
    id: root

    property string text
    property int maximumLength: 128
    property alias font: label.font
    readonly property bool editing: field.visible

    signal renameRequested(string newName)

    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, editing ? field.implicitHeight : 0)

    function startEdit() {
        field.text = root.text
        field.visible = true
        field.forceActiveFocus()
        field.selectAll()
    }
    function finishEdit() {
        if (!field.visible)
            return
        field.visible = false
        var name = field.text.trim().substring(0, maximumLength)
        if (name !== "" && name !== root.text)
            root.renameRequested(name)
    }
    function cancelEdit() {
        field.visible = false
        field.text = root.text
    }

    H6Text {
        id: label
        objectName: "nameLabel"
        // A name is the user's data, never markup, and set apart in its own direction: a direction
        // control of its own shows as text, as the dialogs show it, instead of turning the words
        // after it around.
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.editing
        text: Js.Str.isolated(root.text)
    }
    UTextField {
        id: field
        objectName: "editField"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        maximumLength: root.maximumLength
        accessibleName: qsTr("Name")
        // Return commits here and goes no further: the item around the name may act on it.
        Keys.onReturnPressed: root.finishEdit()
        Keys.onEnterPressed: root.finishEdit()
        onActiveFocusChanged: if (!activeFocus) root.finishEdit()
        Keys.onEscapePressed: root.cancelEdit()
    }
}
