import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/package"
import "../fit/TextFit.js" as TextFit

Item {
    id: stage
    width: 1280
    height: 800

    TestCase {
        id: testCase
        name: "AddonPage"
        when: windowShown

        property var page: null

        function init() {
            Bro.Addon.reset()
            Bro.Sdk.defaultSdk = null
        }
        function cleanup() {
            if (page)
                page.destroy()
            page = null
            wait(0)
        }
        function open() {
            var component = Qt.createComponent("qrc:/qml/addon/AddonPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(stage, { width: stage.width, height: stage.height })
            verify(page)
            return page
        }
        function grid() {
            return findChild(page, "addonGrid")
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // The cards and the page show every text whole and inside the page, beside the menu of a
        // window 1280 pixels wide, in every language.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            Bro.Addon.add("a", "Alpha", "2.15.0", "")
            Bro.Addon.add("b", "Beta", "2.15.0", "")
            Bro.Sdk.defaultSdk = { id: "tessel", version: "2.15.0" }
            open()
            page.width = 1040
            waitForRendering(page)
            tryVerify(function () { return findChild(page, "addonCard_b") !== null })
            var problems = TextFit.problems(page)
            verify(Translations.use("en"))
            compare(problems, [])
        }

        function test_cardsOfTheDefaultSdkVersionOnly() {
            Bro.Addon.add("a", "Alpha", "2.15.0", "")
            Bro.Addon.add("b", "Beta", "2.16.0", "")
            Bro.Addon.add("c", "gamma", "2.15", "")
            open()
            compare(grid().count, 0)
            Bro.Sdk.defaultSdk = { id: "tessel", version: "2.15.0" }
            tryCompare(grid(), "count", 1)
            Bro.Sdk.defaultSdk = { id: "tessel", version: "2.15_beta" }
            tryCompare(grid(), "count", 1)
            tryVerify(function () { return findChild(page, "addonCard_c") !== null })
            Bro.Sdk.defaultSdk = null
            tryCompare(grid(), "count", 0)
        }

        function test_cardButtonsCallThePresenter() {
            Bro.Addon.add("a", "Alpha", "2.15.0", "")
            Bro.Sdk.defaultSdk = { id: "tessel", version: "2.15.0" }
            open()
            var card = findChild(page, "addonCard_a")
            verify(card)
            mouseClick(findChild(card, "installButton"))
            compare(Bro.Addon.calls, ["install a"])
            mouseClick(card, 10, 10)
            tryCompare(page, "depth", 2)
            compare(findChild(page, "detailTitle").text, "Alpha")
            mouseClick(findChild(page, "backButton"))
            tryCompare(page, "depth", 1)
        }

        // The cards' pictures come from the local service's static files.
        function test_cardImagesLoadFromTheService() {
            var names = ["crowds-card.png", "terrain_tools-card.png"]
            for (var i = 0; i < names.length; ++i)
                Bro.Addon.add("id" + i, "Title " + i, "2.15.0", Bro.Service.url + "/static/images/" + names[i])
            Bro.Sdk.defaultSdk = { id: "tessel", version: "2.15.0" }
            open()
            for (i = 0; i < names.length; ++i) {
                var image = findChild(findChild(page, "addonCard_id" + i), "cardImage")
                tryCompare(image, "status", Image.Ready, 10000)
                compare(image.sourceSize, Qt.size(336, 252))
                verify(Bro.Service.requestedPaths().indexOf("/static/images/" + names[i]) >= 0)
            }
        }
    }

    Component {
        id: detailComponent
        PackageDetailView {}
    }

    TestCase {
        name: "PackageDetailView"
        when: windowShown

        function init() {
            Bro.Addon.reset()
        }

        function test_followsTheSignalsOfItsOwnPackageOnly() {
            Bro.Addon.setInstalled("a", true)
            var view = createTemporaryObject(detailComponent, stage, {
                record: { id: "a", title: "Alpha", version: "2.15.0", images: [] },
                presenter: Bro.Addon })
            verify(view.installed)
            verify(!view.blocked)
            Bro.Addon.setBlocked("b", true)
            verify(!view.blocked)
            Bro.Addon.setBlocked("a", true)
            verify(view.blocked)
            verify(!findChild(view, "detailUninstallButton").enabled)
            Bro.Addon.setInstalled("b", false, "b")
            verify(view.installed)
            Bro.Addon.setInstalled("a", false)
            verify(!view.installed)
            verify(findChild(view, "detailInstallButton").visible)
            Bro.Addon.setBlocked("a", false)
            mouseClick(findChild(view, "detailInstallButton"))
            compare(Bro.Addon.calls, ["install a"])
        }

        // Styled text would load the picture, a local file included.
        function test_textsWithoutPictures_data() {
            return [
                { tag: "Description", tab: 0 },
                { tag: "Features", tab: 1 },
                { tag: "System Requirements", tab: 2 },
            ]
        }
        function test_textsWithoutPictures(data) {
            var texts = ["", "", ""]
            texts[data.tab] = "Fast<img src=\"file:///etc/hostname\"> and <b>small</b>"
            var view = createTemporaryObject(detailComponent, stage, {
                record: { id: "a", title: "Alpha", version: "2.15.0", images: [], description: texts[0],
                          features: texts[1], requirements: texts[2] },
                presenter: Bro.Addon })
            findChild(view, "detailTabs").currentIndex = data.tab
            compare(findChild(view, "detailText").text, "Fast and <b>small</b>")
            waitForRendering(view)
        }
    }
}
