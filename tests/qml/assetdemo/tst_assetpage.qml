import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/asset"

Item {
    id: stage
    width: 1280
    height: 800

    Component {
        id: pageComponent
        AssetView { anchors.fill: parent }
    }
    Component {
        id: storeComponent
        AddOnsStoreView { width: 1280; height: 800 }
    }

    TestCase {
        name: "AssetPage"
        when: windowShown

        property var installed: []

        function initTestCase() {
            verify(Bro.Driver.fetch())
        }
        function init() {
            Bro.Sdk.reset()
        }
        function cleanup() {
            installed.forEach(function (id) { Bro.Driver.removeAsset(id) })
            installed = []
        }
        function selectDefault(version) {
            Bro.Sdk.defaultSdk = { id: "tier0_bin_linux-" + version, version: version, name: "Tessel" }
        }
        function shown(page, name) {
            var item = findChild(page, name)
            return item !== null && item.visible
        }

        function test_headingsOnlyOverCards_data() {
            return [
                { tag: "available only", version: "2.16.0", install: false,
                  installedShown: false, availableShown: true, empty: false, installedCards: 0, availableCards: 2 },
                { tag: "one installed", version: "2.16.0", install: true,
                  installedShown: true, availableShown: true, empty: false, installedCards: 1, availableCards: 1 },
                { tag: "no assets of the version", version: "2.15.0", install: false,
                  installedShown: false, availableShown: false, empty: true, installedCards: 0, availableCards: 0 },
                { tag: "no default SDK", version: "", install: false,
                  installedShown: false, availableShown: false, empty: true, installedCards: 0, availableCards: 0 },
            ]
        }
        function test_headingsOnlyOverCards(data) {
            if (data.version !== "")
                selectDefault(data.version)
            var page = createTemporaryObject(pageComponent, stage)
            // The card of an offered asset moves to the installed grid.
            if (data.install)
                installed = [Bro.Driver.installAsset("rocks", "2.16.0")]
            // The grids count their cards on the next turn of the event loop.
            tryCompare(findChild(page, "installedAssets"), "count", data.installedCards)
            compare(shown(page, "installedAssets"), data.installedShown)
            compare(shown(page, "availableAssets"), data.availableShown)
            compare(shown(page, "noAssetsCard"), data.empty)
            verify(shown(page, "assetStoreButton"))
            compare(findChild(page, "availableAssets").count, data.availableCards)
        }

        function test_picturesLoad() {
            selectDefault("2.16.0")
            var page = createTemporaryObject(pageComponent, stage)
            var card = findChild(page, "assetCard_rocks2.16.0linux")
            verify(card)
            var picture = findChild(card, "cardImage")
            tryCompare(picture, "status", Image.Ready, 10000)
            verify(String(picture.source).indexOf("/static/images/") > 0)
        }

        function test_detailInstallFollowsTheDefaultVersion_data() {
            return [
                { tag: "its version", version: "2.16.0", enabled: true },
                { tag: "a tagged build of it", version: "2.16.0_x", enabled: false },
            ]
        }
        function test_detailInstallFollowsTheDefaultVersion(data) {
            selectDefault(data.version)
            var page = createTemporaryObject(pageComponent, stage)
            page.showAsset("rocks2.16.0linux")
            var detail = findChild(page, "Bro::AssetDetailView")
            verify(detail)
            compare(findChild(detail, "detailTitle").text, "Rocks")
            var install = findChild(detail, "detailInstallButton")
            verify(install.visible)
            compare(install.enabled, data.enabled)
            page.popDetailView()
            compare(page.depth, 1)
        }

        function test_addonStorePage_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true },
            ]
        }
        function test_addonStorePage(data) {
            var page = createTemporaryObject(storeComponent, stage, { "LayoutMirroring.enabled": data.mirrored,
                                                                      "LayoutMirroring.childrenInherit": true })
            verify(shown(page, "addonStoreButton"))
            compare(findChild(page, "addonStoreButton").text, "GO TO ADD-ON STORE")
            tryVerify(function () { return shown(page, "addonStorePicture") })
            // Beside the texts, inside the page, on the side that the direction gives.
            var picture = findChild(page, "addonStorePicture")
            var button = findChild(page, "addonStoreButton")
            var buttonX = button.mapToItem(page, 0, 0).x
            verify(picture.x >= 0 && picture.x + picture.width <= page.width)
            verify(data.mirrored ? picture.x + picture.width <= buttonX : picture.x >= buttonX + button.width)
            compare(page.topGap, 82)
            compare(page.textGap, 54)
            // A low page shrinks the gaps, down to 16, and leaves the picture out.
            page.height = 100
            verify(!shown(page, "addonStorePicture"))
            compare(page.topGap, 16)
            compare(page.textGap, 16)
        }
    }
}
