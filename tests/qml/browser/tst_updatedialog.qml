import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/browser"
import "../fit/TextFit.js" as TextFit

Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: dialogComponent
        UpdateBrowserDialog {}
    }

    TestCase {
        name: "UpdateBrowserDialog"
        when: windowShown

        function init() {
            Bro.Browser.reset()
        }

        function openDialog() {
            var dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_texts() {
            var dialog = openDialog()
            compare(dialog.title, "Install New Quillory Update?")
            compare(dialog.width, 536)
            var info = findChild(dialog.contentItem, "updateInfo")
            compare(info.text, "A new Quillory version is required for flawless running of the latest SDK version.")
            compare(String(info.iconSource), "qrc:/icons/info-icon.svg")
            compare(findChild(dialog.contentItem, "laterButton").text, "LATER")
            var install = findChild(dialog.contentItem, "installButton")
            compare(install.text, "INSTALL")
            // The dialog is as high as its text: the buttons follow it at the frame's spacing and
            // stand at the foot of the dialog, with no gap between.
            var textFoot = info.mapToItem(dialog.contentItem, 0, info.height).y
            compare(install.mapToItem(dialog.contentItem, 0, 0).y - textFoot, dialog.contentItem.spacing)
            fuzzyCompare(install.mapToItem(dialog.contentItem, 0, install.height).y, dialog.availableHeight, 1)
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // The offer shows its texts whole, inside the dialog, in every language.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            var dialog = openDialog()
            var problems = TextFit.problems(dialog.contentItem)
            verify(Translations.use("en"))
            compare(problems, [])
        }

        function test_installStartsTheUpdate() {
            var dialog = openDialog()
            mouseClick(findChild(dialog.contentItem, "installButton"))
            tryCompare(dialog, "visible", false)
            compare(Bro.Browser.installs, 1)
        }

        function test_laterOnlyCloses() {
            var dialog = openDialog()
            mouseClick(findChild(dialog.contentItem, "laterButton"))
            tryCompare(dialog, "visible", false)
            compare(Bro.Browser.installs, 0)
        }

        function test_escapeCloses() {
            var dialog = openDialog()
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(Bro.Browser.installs, 0)
        }
    }
}
