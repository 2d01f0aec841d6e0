import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// Controls live in the visible stage: below the invisible TestCase nothing shows.
Item {
    id: stage
    width: 400
    height: 300

TestCase {
    name: "UComboBox"
    when: windowShown

    ListModel {
        id: languages
        ListElement { key: "en"; value: "English" }
        ListElement { key: "de"; value: "Deutsch" }
        ListElement { key: "ar"; value: "العربية" }
    }

    Component {
        id: comboComponent
        Ui.UComboBox { model: languages; accessibleName: "Interface Language" }
    }

    function test_keyAndText() {
        var combo = createTemporaryObject(comboComponent, stage)
        combo.currentIndex = Js.ModelView.findModelRow(languages, "de", "key")
        compare(combo.currentIndex, 1)
        compare(combo.displayText, "Deutsch")
        compare(Js.ModelView.getComboBoxKey(combo), "de")
        combo.currentIndex = -1
        compare(Js.ModelView.getComboBoxKey(combo), undefined)
    }

    function test_choiceStandsAtTheStartOfTheLine_data() {
        return [{ tag: "left to right", mirrored: false, index: 1 },
                { tag: "right to left, a Latin name", mirrored: true, index: 1 },
                { tag: "right to left, an Arabic name", mirrored: true, index: 2 }]
    }
    // In Arabic every choice stands at the right, whatever its own script, as the labels do.
    function test_choiceStandsAtTheStartOfTheLine(data) {
        stage.LayoutMirroring.enabled = data.mirrored
        stage.LayoutMirroring.childrenInherit = true
        var combo = createTemporaryObject(comboComponent, stage, { currentIndex: data.index })
        compare(combo.contentItem.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
        combo.popup.open()
        tryVerify(function () { return combo.popup.opened })
        var item = combo.popup.contentItem.itemAtIndex(data.index)
        verify(item)
        compare(item.contentItem.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
        combo.popup.close()
        stage.LayoutMirroring.enabled = false
    }

    function test_keyboardChoice() {
        var combo = createTemporaryObject(comboComponent, stage)
        combo.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(Js.ModelView.getComboBoxKey(combo), "de")
        compare(combo.Accessible.name, "Interface Language")
    }

    function test_marks_data() {
        return [
            { tag: "idle", pending: false, failed: false, busy: false, error: false },
            { tag: "pending", pending: true, failed: false, busy: true, error: false },
            { tag: "failed", pending: false, failed: true, busy: false, error: true },
            { tag: "pending again after failure", pending: true, failed: true, busy: true, error: false },
        ]
    }

    function test_marks(data) {
        var combo = createTemporaryObject(comboComponent, stage,
                                          { pending: data.pending, failed: data.failed })
        compare(findChild(combo, "pendingMark").visible, data.busy)
        compare(findChild(combo, "failedMark").visible, data.error)
    }
}
}
