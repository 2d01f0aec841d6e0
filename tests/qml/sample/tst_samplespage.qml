import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/sample"
import "../fit/TextFit.js" as TextFit

Item {
    id: stage
    width: 1040
    height: 800

    Component {
        id: overviewComponent
        SamplesPage { anchors.fill: parent }
    }
    Component {
        id: cppComponent
        CppSamplesPage { anchors.fill: parent }
    }
    Component {
        id: scriptComponent
        ScriptSamplesPage { anchors.fill: parent }
    }

    TestCase {
        name: "SamplesPage"
        when: windowShown

        function init() {
            Bro.Sdk.reset()
            Bro.Browser.reset()
            Bro.Sdk.defaultSdk = { id: Bro.Driver.sdkId, version: "2.19.1", name: "BRAKMOR 2 Gantry" }
            Bro.Sample.selectSdk(Bro.Driver.sdkId)
        }
        function cleanup() {
            verify(Translations.use("en"))
            stage.LayoutMirroring.enabled = false
        }

        function test_cardsAreDisabledWhileTheirListIsEmpty() {
            var page = createTemporaryObject(overviewComponent, stage)
            ;["demos", "script", "cpp", "csharp", "thirdParty"].forEach(function (key) {
                verify(findChild(page, "samplesCard_" + key).enabled, key)
            })
            Bro.Sample.selectSdk("")
            verify(findChild(page, "samplesCard_demos").enabled)
            ;["script", "cpp", "csharp", "thirdParty"].forEach(function (key) {
                verify(!findChild(page, "samplesCard_" + key).enabled, key)
            })
        }

        // "C++" and "C#" read so in right-to-left languages, not "++C".
        function test_languageNamesKeepTheirOrder() {
            var page = createTemporaryObject(overviewComponent, stage)
            ;["cpp", "csharp"].forEach(function (key) {
                var title = findChild(page, "samplesCard_" + key).title
                compare(title.charAt(0), "\u2066", key)
                compare(title.charAt(title.length - 1), "\u2069", key)
            })
        }

        function test_theDemosCardAsksForTheDemosPage() {
            var page = createTemporaryObject(overviewComponent, stage)
            var asked = signalSpy.createObject(page, { target: page, signalName: "showDemos" })
            mouseClick(findChild(page, "samplesCard_demos"))
            compare(asked.count, 1)
            compare(page.depth, 1)
        }

        // Whether the navigation shows an entry for the list or not, its card opens it on the page.
        function test_aCardOpensItsListOnThePage_data() {
            return [
                { tag: "script", list: "scriptSampleList", section: "basics" },
                { tag: "cpp", list: "cppSampleList", section: "basics" },
                { tag: "csharp", list: "csharpSampleList", section: "basics" },
                { tag: "thirdParty", list: "thirdPartySampleList", section: "bridges" }
            ]
        }
        function test_aCardOpensItsListOnThePage(data) {
            var page = createTemporaryObject(overviewComponent, stage)
            mouseClick(findChild(page, "samplesCard_" + data.tag))
            compare(page.depth, 2)
            tryVerify(function () { return findChild(page.currentItem, data.list) !== null })
            tryVerify(function () { return findChild(page.currentItem, "sectionHeader_" + data.section) !== null })
            mouseClick(findChild(page.currentItem, "backButton"))
            compare(page.depth, 1)
            verify(findChild(page, "samplesCard_" + data.tag).visible)
        }

        function test_leavingThePageLeavesTheList() {
            var page = createTemporaryObject(overviewComponent, stage)
            page.open("cpp")
            compare(page.depth, 2)
            page.popDetailView()
            compare(page.depth, 1)
        }

        function test_aListOnThePageIsReachedByKeys() {
            var page = createTemporaryObject(overviewComponent, stage)
            var card = findChild(page, "samplesCard_cpp")
            card.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(page.depth, 2)
            verify(findChild(page.currentItem, "backButton").activeFocus)
            keyClick(Qt.Key_Tab)
            tryVerify(function () {
                var header = findChild(page.currentItem, "sectionHeader_basics")
                return header !== null && header.activeFocus
            })
        }

        // A section's picture comes from the SDK's folder: the picture provider reads and decodes
        // it, only as a small PNG, at its place's size.
        function test_sectionPicturesAreDecodedByThePictureProvider() {
            var page = createTemporaryObject(cppComponent, stage)
            waitForRendering(page)
            var picture = findChild(findChild(page, "sectionHeader_basics"), "sectionImage")
            verify(picture !== null)
            verify(String(picture.source).indexOf("image://picture/file:///") === 0, String(picture.source))
            tryCompare(picture, "status", Image.Ready)
            compare(picture.sourceSize, Qt.size(picture.width, picture.height))
        }

        function test_sectionsOpenByMouseAndKeys() {
            var page = createTemporaryObject(cppComponent, stage)
            waitForRendering(page)
            var header = findChild(page, "sectionHeader_basics")
            verify(header)
            compare(findChild(page, "sample_hello"), null)
            mouseClick(header)
            tryVerify(function () { return findChild(page, "sample_hello") !== null })
            mouseClick(header)
            tryVerify(function () { return findChild(page, "sample_hello") === null })
            header.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(function () { return findChild(page, "sample_hello") !== null })
            keyClick(Qt.Key_Return)
            tryVerify(function () { return findChild(page, "sample_hello") === null })
        }

        function test_buttonsOfEachSample_data() {
            return [
                { tag: "built C++", component: cppComponent, name: "hello", run: true, edit: "Edit in IDE" },
                { tag: "unbuilt C++", component: cppComponent, name: "triangle", run: false, edit: "Edit in IDE" },
                { tag: "script", component: scriptComponent, name: "spin", run: true, edit: "Edit Content" }
            ]
        }
        function test_buttonsOfEachSample(data) {
            var page = createTemporaryObject(data.component, stage)
            waitForRendering(page)
            mouseClick(findChild(page, "sectionHeader_basics"))
            tryVerify(function () { return findChild(page, "sample_" + data.name) !== null })
            var sample = findChild(page, "sample_" + data.name)
            compare(findChild(sample, "openFolderButton").text, "Open Folder")
            compare(findChild(sample, "runButton").enabled, data.run)
            compare(findChild(sample, "editButton").text, data.edit)
            verify(findChild(sample, "editButton").enabled)
        }

        function test_runAndEditAskAboutAnUnsupportedSdk_data() {
            return [{ tag: "run", button: "runButton" }, { tag: "edit", button: "editButton" }]
        }
        function test_runAndEditAskAboutAnUnsupportedSdk(data) {
            Bro.Browser.hasUpdate = true
            Bro.Sdk.supported = false
            var page = createTemporaryObject(cppComponent, stage)
            waitForRendering(page)
            mouseClick(findChild(page, "sectionHeader_basics"))
            tryVerify(function () { return findChild(page, "sample_hello") !== null })
            mouseClick(findChild(findChild(page, "sample_hello"), data.button))
            var popup = findChild(page, "versionNotSupportedPopup")
            verify(popup)
            findChild(popup, "cancelButton").clicked()
            tryCompare(popup, "visible", false)
            compare(Bro.Driver.messageCount(), 0)
        }

        function test_mirroredUnderArabic() {
            verify(Translations.use("ar"))
            stage.LayoutMirroring.enabled = true
            stage.LayoutMirroring.childrenInherit = true
            var page = createTemporaryObject(cppComponent, stage)
            waitForRendering(page)
            mouseClick(findChild(page, "sectionHeader_basics"))
            tryVerify(function () { return findChild(page, "sample_hello") !== null })
            var run = findChild(findChild(page, "sample_hello"), "runButton")
            var open = findChild(findChild(page, "sample_hello"), "openFolderButton")
            verify(run.mapToItem(stage, 0, 0).x < open.mapToItem(stage, 0, 0).x)
            // The buttons start on the right, under the title's start.
            var title = findChild(page, "sample_hello").children[0]
            fuzzyCompare(open.mapToItem(stage, open.width, 0).x,
                         title.mapToItem(stage, title.width, 0).x, 1)
            compare(title.effectiveHorizontalAlignment, Text.AlignRight)
            compare(open.text, "فتح المجلد")
        }

        function test_thePagesFitInEveryLanguage_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // The overview, and each list with its first section open.
        function test_thePagesFitInEveryLanguage(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.LayoutMirroring.childrenInherit = true
            var overview = createTemporaryObject(overviewComponent, stage)
            waitForRendering(overview)
            compare(TextFit.problems(overview), [])
            overview.destroy()
            ;[[cppComponent, "hello"], [scriptComponent, "spin"]].forEach(function (list) {
                var page = createTemporaryObject(list[0], stage)
                waitForRendering(page)
                mouseClick(findChild(page, "sectionHeader_basics"))
                tryVerify(function () { return findChild(page, "sample_" + list[1]) !== null })
                waitForRendering(page)
                compare(TextFit.problems(page), [], list[1])
                page.destroy()
            })
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
