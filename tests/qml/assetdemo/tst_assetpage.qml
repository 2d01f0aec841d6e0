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
        AddOnsStoreView { anchors.fill: parent }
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
        function cards(section) {
            return findChild(section, "Bro::AssetView").count
        }

        function test_headingsOnlyOverCards_data() {
            return [
                { tag: "available only", version: "2.16.0", install: false,
                  installedShown: false, availableShown: true, empty: false },
                { tag: "both", version: "2.16.0", install: true,
                  installedShown: true, availableShown: true, empty: false },
                { tag: "no assets of the version", version: "2.15.0", install: false,
                  installedShown: false, availableShown: false, empty: true },
                { tag: "no default SDK", version: "", install: false,
                  installedShown: false, availableShown: false, empty: true },
            ]
        }
        function test_headingsOnlyOverCards(data) {
            if (data.version !== "")
                selectDefault(data.version)
            if (data.install)
                installed = [Bro.Driver.installAsset("stones", "2.16.0")]
            var page = createTemporaryObject(pageComponent, stage)
            compare(shown(page, "installedAssets"), data.installedShown)
            compare(shown(page, "availableAssets"), data.availableShown)
            compare(shown(page, "noAssetsCard"), data.empty)
            verify(shown(page, "assetStoreButton"))
            if (data.availableShown)
                compare(cards(findChild(page, "availableAssets")), 2)
            if (data.installedShown)
                compare(cards(findChild(page, "installedAssets")), 1)
        }

        function test_cardsMoveWhenInstalled() {
            selectDefault("2.16.0")
            var page = createTemporaryObject(pageComponent, stage)
            installed = [Bro.Driver.installAsset("rocks", "2.16.0")]
            compare(cards(findChild(page, "installedAssets")), 1)
            compare(cards(findChild(page, "availableAssets")), 1)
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

        function test_addonStorePage() {
            var page = createTemporaryObject(storeComponent, stage)
            verify(shown(page, "addonStoreButton"))
            compare(findChild(page, "addonStoreButton").text, "GO TO ADD-ON STORE")
            verify(shown(page, "addonStorePicture"))
            page.height = 300
            verify(!shown(page, "addonStorePicture"))
            compare(page.topGap, 16)
        }
    }
}
