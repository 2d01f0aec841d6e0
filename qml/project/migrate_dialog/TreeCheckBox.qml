import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui

// A check box with its choices below it, one per row of a key/value model. The choices show
// while the box is checked; checking or unchecking the box does the same to every choice.
Column {
    id: tree

    property alias text: rootBox.text
    property alias checked: rootBox.checked
    property alias model: choices.model
    property alias rootObjectName: rootBox.objectName
    readonly property int count: choices.count

    // The keys of the checked choices, joined; nothing while the box is unchecked.
    function getFlags() {
        if (!rootBox.checked)
            return 0
        var flags = 0
        for (var i = 0; i < choices.count; ++i) {
            var choice = choices.itemAt(i)
            if (choice && choice.checked)
                flags |= choice.key
        }
        return flags
    }

    Ui.UCheckBox {
        id: rootBox
        checked: true
        onCheckedChanged: {
            for (var i = 0; i < choices.count; ++i)
                choices.itemAt(i).checked = checked
        }
    }
    Repeater {
        id: choices
        delegate: ChildCheckBox {
            objectName: "treeChoice" + index
            // Rows of an item model, or of an array.
            text: model.value !== undefined ? model.value : model.modelData.value
            key: model.key !== undefined ? model.key : model.modelData.key
            checked: true
            visible: rootBox.checked
        }
    }
}
