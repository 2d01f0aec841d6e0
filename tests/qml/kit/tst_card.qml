import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui

// Controls live in the visible stage: below the invisible TestCase nothing shows.
Item {
    id: stage
    width: 800
    height: 500

TestCase {
    name: "Card"
    when: windowShown

    Component {
        id: cardComponent
        Ui.Card { title: "Asset"; width: 336; height: 368 }
    }

    function test_overlay_data() {
        return [
            { tag: "hover type, idle", type: Ui.Card.OverlayHover, hover: false, focus: false, shown: false },
            { tag: "hover type, hovered", type: Ui.Card.OverlayHover, hover: true, focus: false, shown: true },
            { tag: "hover type, focused", type: Ui.Card.OverlayHover, hover: false, focus: true, shown: false },
            { tag: "hover type, hovered and focused", type: Ui.Card.OverlayHover, hover: true, focus: true, shown: true },
            { tag: "active type, idle", type: Ui.Card.OverlayActive, hover: false, focus: false, shown: true },
            { tag: "none, hovered", type: Ui.Card.OverlayNone, hover: true, focus: false, shown: false },
        ]
    }

    function test_overlay(data) {
        var card = createTemporaryObject(cardComponent, stage, { overlayType: data.type })
        mouseMove(stage, stage.width - 1, stage.height - 1)
        if (data.hover)
            mouseMove(card, 100, 100)
        if (data.focus)
            card.forceActiveFocus()
        tryCompare(findChild(card, "overlay"), "visible", data.shown)
        // The keyboard's card is ringed, not lit as the pointed one is.
        compare(findChild(card, "focusRing").visible, data.focus)
        compare(card.Accessible.name, "Asset")
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    function test_clickAndEnter() {
        var card = createTemporaryObject(cardComponent, stage)
        clickSpy.clear()
        clickSpy.target = card
        mouseClick(card)
        card.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(clickSpy.count, 2)
    }
}
}
