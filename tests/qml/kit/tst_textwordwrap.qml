import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui

// TestCase is invisible, and Tab finds no item below an invisible one: the paragraphs live in the
// visible stage beside it.
Item {
    id: stage
    width: 400
    height: 200

TestCase {
    name: "TextWordWrap"
    when: windowShown

    Component {
        id: paragraphComponent
        Ui.TextWordWrap { width: 300 }
    }

    SignalSpy { id: linkSpy; signalName: "linkActivated" }

    function makeParagraph(text) {
        var paragraph = createTemporaryObject(paragraphComponent, stage, { text: text })
        linkSpy.clear()
        linkSpy.target = paragraph
        return paragraph
    }

    function test_keysFollowTheFirstLink_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
            { tag: "Space", key: Qt.Key_Space },
        ]
    }
    function test_keysFollowTheFirstLink(data) {
        var paragraph = makeParagraph("No account yet? <a href=\"signup\">Sign up</a> or <a href=\"help\">ask</a>")
        compare(paragraph.Accessible.role, Accessible.Link)
        paragraph.forceActiveFocus()
        keyClick(data.key)
        compare(linkSpy.count, 1)
        compare(linkSpy.signalArguments[0][0], "signup")
    }

    function test_tabReachesOnlyParagraphsWithALink() {
        var plain = makeParagraph("Nothing to follow here.")
        var linked = createTemporaryObject(paragraphComponent, stage, { text: "<a href=\"back\">Back</a>", y: 100 })
        compare(plain.activeFocusOnTab, false)
        compare(plain.Accessible.role, Accessible.StaticText)
        stage.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(linked.activeFocus)
        compare(linked.children[0].visible, true)
    }
}
}
