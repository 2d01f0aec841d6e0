import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui

// Controls live in the visible stage: below the invisible TestCase nothing shows.
Item {
    id: stage
    width: 400
    height: 200

TestCase {
    name: "EditableText"
    when: windowShown

    Component {
        id: editableComponent
        Column {
            property alias editable: editable
            property alias other: other
            width: 300
            Ui.EditableText { id: editable; width: 300; height: 40; text: "Old" }
            Ui.UHButton { id: other; text: "Other" }
        }
    }

    SignalSpy { id: renameSpy; signalName: "renameRequested" }

    function startEditing(typed) {
        var column = createTemporaryObject(editableComponent, stage)
        renameSpy.clear()
        renameSpy.target = column.editable
        column.editable.startEdit()
        verify(column.editable.editing)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed[i])
        return column
    }

    function test_commit_data() {
        var typed = ""
        for (var i = 0; i < 129; ++i)
            typed += "x"
        return [
            { tag: "blanks trimmed", typed: "  New ", renamed: "New" },
            { tag: "same name", typed: "Old", renamed: null },
            { tag: "empty", typed: "", renamed: null },
            { tag: "blanks only", typed: "   ", renamed: null },
            { tag: "129 typed", typed: typed, renamed: typed.substring(0, 128) },
        ]
    }

    function test_commit(data) {
        var column = startEditing(data.typed)
        keyClick(Qt.Key_Return)
        verify(!column.editable.editing)
        if (data.renamed === null) {
            compare(renameSpy.count, 0)
        } else {
            compare(renameSpy.count, 1)
            compare(renameSpy.signalArguments[0][0], data.renamed)
        }
    }

    function test_escapeRestores() {
        var column = startEditing("Other name")
        keyClick(Qt.Key_Escape)
        verify(!column.editable.editing)
        compare(renameSpy.count, 0)
        compare(column.editable.text, "Old")
        column.editable.startEdit()
        compare(findChild(column.editable, "editField").text, "Old")
    }

    function test_focusLossCommits() {
        var column = startEditing("Moved")
        column.other.forceActiveFocus()
        verify(!column.editable.editing)
        compare(renameSpy.count, 1)
        compare(renameSpy.signalArguments[0][0], "Moved")
    }
}
}
