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
