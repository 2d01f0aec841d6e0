import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// TestCase is invisible, and Tab finds no item below an invisible one: the controls of the focus
// test live in the visible stage beside it.
Item {
    id: stage
    width: 400
    height: 200

TestCase {
    name: "Buttons"
    when: windowShown

    Component {
        id: buttonComponent
        Ui.UHButton { text: "Install" }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function makeButton(properties) {
        var button = createTemporaryObject(buttonComponent, stage, properties || {})
        clickSpy.clear()
        clickSpy.target = button
        return button
    }
    function background(button) {
        return button.background
    }

    function test_typeColours_data() {
        return [
            { tag: "green", type: Ui.UHButton.Green, colour: Theme.Palette.browserGreen, text: Theme.Palette.text },
            { tag: "yellow", type: Ui.UHButton.Yellow, colour: Theme.Palette.yellow, text: Theme.Palette.text },
            { tag: "grey", type: Ui.UHButton.Grey, colour: Theme.Palette.gainsboro, text: Theme.Palette.text },
            { tag: "warning", type: Ui.UHButton.Warning, colour: Theme.Palette.redDanger, text: Theme.Palette.white },
        ]
    }

    function test_typeColours(data) {
        var button = makeButton({ type: data.type })
        compare(background(button).color, data.colour)
        compare(button.textColor, data.text)
        compare(button.Accessible.name, "Install")
    }

    function test_disabledIgnoresClicksAndKeys() {
        var button = makeButton({ enabled: false })
        compare(background(button).color, Theme.Palette.disabled)
        mouseClick(button)
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(clickSpy.count, 0)
    }

    function test_keysClick_data() {
        return [
            { tag: "space", key: Qt.Key_Space },
            { tag: "return", key: Qt.Key_Return },
            { tag: "enter", key: Qt.Key_Enter },
        ]
    }

    function test_keysClick(data) {
        var button = makeButton()
        button.forceActiveFocus()
        keyClick(data.key)
        compare(clickSpy.count, 1)
    }

    Component {
        id: twoButtons
        Row {
            property alias first: first
            property alias second: second
            Ui.UHButton { id: first; text: "First" }
            Ui.CardButton { id: second; text: "Second" }
        }
    }

    // Keyboard users must see where they are: Tab moves focus and the ring follows it.
    function test_tabShowsFocusRing() {
        var row = createTemporaryObject(twoButtons, stage)
        row.first.forceActiveFocus(Qt.TabFocusReason)
        verify(row.first.visualFocus)
        keyClick(Qt.Key_Tab)
        verify(row.second.activeFocus)
        verify(row.second.visualFocus)
        verify(!row.first.visualFocus)
        var ring = findRing(row.second.background)
        verify(ring !== null)
        verify(ring.visible)
        compare(ring.border.color, Theme.Palette.focus)
        compare(ring.border.width, Theme.Metrics.focusRing)
    }

    function findRing(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.border !== undefined && child.border.color === Theme.Palette.focus)
                return child
        }
        return null
    }
}
}
