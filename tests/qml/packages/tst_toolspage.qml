import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "../fit/TextFit.js" as TextFit
import "qrc:/qml/main/NavigationRules.js" as Rules

Item {
    id: stage
    width: 1280
    height: 800

    // The tools entry's rule over the presenter's model, as the main view feeds it.
    readonly property bool toolsShown: Rules.toolsShown({ emptyLists: Bro.Tools.model.empty ? ["tools"] : [] })

    TestCase {
        name: "ToolsPage"
        when: windowShown

        function init() {
            Bro.Tools.reset()
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // A tool's card shows every text whole and inside the page, in every language.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            Bro.Tools.add("tool_probe1.0linux", "Probe")
            var component = Qt.createComponent("qrc:/qml/tools/ToolsPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, stage, { width: 1040, height: stage.height })
            var problems = TextFit.problems(page)
            verify(Translations.use("en"))
            compare(problems, [])
        }

        function test_cardsStayInsideThePage_data() {
            var rows = []
            ;[784, 1040].forEach(function (width) {
                rows.push({ tag: "en " + width, code: "en", width: width })
                rows.push({ tag: "ar " + width, code: "ar", width: width })
            })
            // The window resized while the page is shown.
            rows.push({ tag: "ar 1040, then 784", code: "ar", from: 1040, width: 784 })
            rows.push({ tag: "ar 784, then 1040", code: "ar", from: 784, width: 1040 })
            return rows
        }
        // The page at the smallest and the default window: every card of the first row whole
        // inside it, from either side, and nothing to flick sideways.
        function test_cardsStayInsideThePage(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.LayoutMirroring.childrenInherit = true
            ;["a", "b", "c"].forEach(function (name) { Bro.Tools.add("tool_" + name + "1.0linux", name) })
            var component = Qt.createComponent("qrc:/qml/tools/ToolsPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, stage, { width: data.from || data.width, height: stage.height })
            if (data.from) {
                waitForRendering(page)
                page.width = data.width
                waitForRendering(page)
            }
            var problems = []
            ;["a", "b", "c"].forEach(function (name) {
                var card = findChild(page, "toolCard_tool_" + name + "1.0linux")
                if (!card || !card.visible)
                    return
                var at = card.mapToItem(page, 0, 0)
                // The first card 64 from the edge the row starts at.
                var fromStart = data.code === "ar" ? page.width - at.x - card.width : at.x
                if (name === "a" && fromStart !== 64)
                    problems.push("first card " + fromStart + " from its start edge")
                if (at.y < page.height && (at.x < 0 || at.x + card.width > page.width))
                    problems.push(name + " at " + at.x + " of " + card.width)
            })
            var contentWidth = page.contentWidth + page.leftMargin + page.rightMargin
            stage.LayoutMirroring.enabled = false
            verify(Translations.use("en"))
            compare(problems, [])
            verify(contentWidth <= page.width, contentWidth + " in " + page.width)
        }

        function test_entryHiddenWhileThereIsNoTool() {
            verify(!stage.toolsShown)
            Bro.Tools.add("tool_probe1.0linux", "Probe")
            verify(stage.toolsShown)
            Bro.Tools.reset()
            verify(!stage.toolsShown)
        }

        function test_cardPerTool() {
            Bro.Tools.add("tool_probe1.0linux", "Probe")
            var component = Qt.createComponent("qrc:/qml/tools/ToolsPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, stage, { width: stage.width, height: stage.height })
            var card = findChild(page, "toolCard_tool_probe1.0linux")
            verify(card)
            compare(card.Accessible.name, "Tools.tool_probe1.0linux")
            verify(!findChild(card, "toolDocumentation").visible)
            verify(!findChild(card, "toolOpenButton").enabled)
        }
    }
}
