import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "../fit/TextFit.js" as TextFit

Item {
    id: stage
    width: 1280
    height: 800

    TestCase {
        name: "DocPage"
        when: windowShown

        property var page: null

        function init() {
            Bro.Doc.reset()
        }
        function cleanup() {
            if (page)
                page.destroy()
            page = null
            wait(0)
        }
        function open() {
            var component = Qt.createComponent("qrc:/qml/doc/DocPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(stage, { width: stage.width, height: stage.height })
            verify(page)
            return findChild(page, "offlineDocCard")
        }
        function button(card, name) {
            return findChild(card, name)
        }
        function checkButtons(card, install, uninstall, open) {
            compare(button(card, "docInstallButton").visible, install !== "hidden")
            compare(button(card, "docUninstallButton").visible, uninstall !== "hidden")
            if (install !== "hidden")
                compare(button(card, "docInstallButton").enabled, install === "enabled")
            if (uninstall !== "hidden")
                compare(button(card, "docUninstallButton").enabled, uninstall === "enabled")
            compare(button(card, "docOpenButton").enabled, open === "enabled")
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // The documentation cards show every text whole and inside the page, beside the menu of
        // a window 1280 pixels wide, in every language.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            Bro.Doc.add("doc2.15", "2.15")
            open()
            page.width = 1040
            waitForRendering(page)
            var problems = TextFit.problems(page)
            verify(Translations.use("en"))
            compare(problems, [])
        }

        function test_noVersionOffersNothing() {
            var card = open()
            compare(card.chosenId, "")
            checkButtons(card, "disabled", "hidden", "disabled")
        }

        function test_oldestVersionChosenAndButtonsFollowItsState() {
            Bro.Doc.add("doc2.15", "2.15")
            Bro.Doc.add("doc2.16", "2.16")
            Bro.Doc.add("doc2.14", "2.14")
            var card = open()
            var box = findChild(card, "docVersionBox")
            compare(box.count, 3)
            compare(box.textAt(0), "2.16")
            compare(box.currentText, "2.14")
            compare(card.chosenId, "doc2.14")
            checkButtons(card, "enabled", "hidden", "disabled")

            Bro.Doc.setInstalled("doc2.14", true)
            checkButtons(card, "hidden", "enabled", "enabled")
            mouseClick(button(card, "docOpenButton"))
            compare(Bro.Doc.calls, ["open doc2.14"])

            Bro.Doc.setBlocked("doc2.14", true)
            checkButtons(card, "hidden", "disabled", "disabled")
            // Any package's signal makes the card ask again about its own.
            Bro.Doc.setBlocked("doc2.14", false, "doc2.16")
            checkButtons(card, "hidden", "enabled", "enabled")
        }
    }
}
