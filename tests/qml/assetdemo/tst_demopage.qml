import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/demo"
import "../fit/TextFit.js" as TextFit

Item {
    id: stage
    width: 1280
    height: 800

    Component {
        id: pageComponent
        DemoView { anchors.fill: parent }
    }

    TestCase {
        name: "DemoPage"
        when: windowShown

        function initTestCase() {
            verify(Bro.Driver.fetch())
        }
        function init() {
            Bro.Sdk.reset()
            Bro.Browser.reset()
        }
        function cleanup() {
            stage.LayoutMirroring.enabled = false
        }
        function sdk(version) {
            return { id: "tier0_bin_linux-" + version, version: version, name: "BRAKMOR 2 Tessel" }
        }
        function shown(page, name) {
            var item = findChild(page, name)
            return item !== null && item.visible
        }

        function test_textsFit_data() {
            var rows = []
            ;["en", "ru", "de", "fr", "ar", "zh_cn"].forEach(function (code) {
                rows.push({ tag: code + ", demos", code: code, version: "2.19.0", revoked: false })
                rows.push({ tag: code + ", revoked", code: code, version: "2.18.1", revoked: true })
                rows.push({ tag: code + ", no demos", code: code, version: "2.18.1", revoked: false })
            })
            return rows
        }
        // The demo cards, the revoked SDK's notice and the empty card show every text whole and
        // inside the page, beside the menu of a window 1280 pixels wide, in every language.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            Bro.Sdk.defaultSdk = sdk(data.version)
            if (data.revoked) {
                var revoked = {}
                revoked[sdk(data.version).id] = sdk("2.19.0")
                Bro.Sdk.revoked = revoked
            }
            stage.width = 1040
            var page = createTemporaryObject(pageComponent, stage)
            waitForRendering(page)
            var problems = TextFit.problems(page)
            stage.width = 1280
            verify(Translations.use("en"))
            compare(problems, [])
        }

        function test_gridNoticeOrEmptyCard_data() {
            return [
                { tag: "demos of the version", version: "2.19.0", revoked: false, cards: 2,
                  notice: false, empty: false },
                { tag: "revoked, no demos", version: "2.18.1", revoked: true, cards: 0,
                  notice: true, empty: false },
                { tag: "no demos", version: "2.18.1", revoked: false, cards: 0,
                  notice: false, empty: true },
                { tag: "no demos, right to left", version: "2.18.1", revoked: false, cards: 0,
                  notice: false, empty: true, mirrored: true },
            ]
        }
        function test_gridNoticeOrEmptyCard(data) {
            Bro.Sdk.defaultSdk = sdk(data.version)
            if (data.revoked) {
                var revoked = {}
                revoked[sdk(data.version).id] = sdk("2.19.0")
                Bro.Sdk.revoked = revoked
            }
            stage.LayoutMirroring.enabled = data.mirrored === true
            stage.LayoutMirroring.childrenInherit = true
            var page = createTemporaryObject(pageComponent, stage)
            compare(findChild(page, "demoGrid").count, data.cards)
            compare(shown(page, "revokedNotice"), data.notice)
            compare(shown(page, "noDemosCard"), data.empty)
            if (data.empty) {
                // 64 from the edge the page reads from.
                var card = findChild(page, "noDemosCard")
                var at = card.mapToItem(page, 0, 0)
                compare(data.mirrored ? page.width - at.x - card.width : at.x, 64)
            }
        }

        function revokedPage() {
            Bro.Sdk.defaultSdk = sdk("2.18.1")
            var revoked = {}
            revoked[sdk("2.18.1").id] = sdk("2.19.0")
            Bro.Sdk.revoked = revoked
            return createTemporaryObject(pageComponent, stage)
        }

        // The running upgrade blocks the SDK: a second click finds the button disabled.
        function test_upgradeTakesTheReplacementOnce() {
            var page = revokedPage()
            compare(findChild(page, "revokedText").text,
                    "Demos are no longer available for this SDK version (<b>Tessel 2.18.1</b>). "
                    + "Upgrade to <b>Tessel 2.19.0</b>, or choose another SDK.")
            var button = findChild(page, "upgradeSdkButton")
            mouseClick(button)
            compare(Bro.Sdk.upgrades, ["tier0_bin_linux-2.18.1 -> tier0_bin_linux-2.19.0"])
            compare(button.enabled, false)
            mouseClick(button)
            compare(Bro.Sdk.upgrades, ["tier0_bin_linux-2.18.1 -> tier0_bin_linux-2.19.0"])
            compare(Bro.Sdk.messages, [])
        }

        // The SDK page's checks: an SDK in use or being worked on is not upgraded, and says why.
        function test_upgradeChecks_data() {
            return [
                { tag: "in use", used: true, blocked: false, enabled: true, message: "in use" },
                { tag: "blocked", used: false, blocked: true, enabled: false, message: "blocked" },
            ]
        }
        function test_upgradeChecks(data) {
            if (data.used)
                Bro.Sdk.used = [sdk("2.18.1").id]
            if (data.blocked)
                Bro.Sdk.blockedIds = [sdk("2.18.1").id]
            var page = revokedPage()
            compare(findChild(page, "upgradeSdkButton").enabled, data.enabled)
            findChild(page, "revokedNotice").upgradeRequested()
            compare(Bro.Sdk.messages, [data.message])
            compare(Bro.Sdk.upgrades, [])
        }

        // At the end of an upgrade the replacement is installed while the old SDK is being removed.
        function test_noUpgradeToAnInstalledReplacement() {
            Bro.Sdk.installedIds = [sdk("2.19.0").id]
            var page = revokedPage()
            compare(findChild(page, "upgradeSdkButton").enabled, false)
            Bro.Sdk.installedIds = []
            Bro.Sdk.packageModel.append({ sdkId: sdk("2.19.0").id })
            compare(findChild(page, "upgradeSdkButton").enabled, true)
        }

        // A replacement newer than this build supports asks about the update before the upgrade.
        function test_upgradeChecksTheSdkVersion() {
            Bro.Sdk.supported = false
            Bro.Browser.hasUpdate = true
            var page = revokedPage()
            mouseClick(findChild(page, "upgradeSdkButton"))
            var popup = findChild(page, "versionNotSupportedPopup")
            verify(popup)
            compare(Bro.Sdk.upgrades, [])
            findChild(popup, "cancelButton").clicked()
            tryCompare(popup, "visible", false)
            compare(Bro.Sdk.upgrades, [])
        }

        function test_installedFirstWithPictures() {
            Bro.Sdk.defaultSdk = sdk("2.19.0")
            var page = createTemporaryObject(pageComponent, stage)
            var card = findChild(page, "demoCard_oil_rig2.19.0linux")
            verify(card)
            tryCompare(findChild(card, "cardImage"), "status", Image.Ready, 10000)
            mouseClick(card)
            verify(findChild(page, "demoDetailView"))
            compare(findChild(page, "detailTitle").text, "Oil Rig")
        }

        // An SDK newer than this build supports asks about the update before the install.
        function test_detailInstallChecksTheSdkVersion() {
            Bro.Sdk.defaultSdk = sdk("2.19.0")
            Bro.Sdk.supported = false
            Bro.Browser.hasUpdate = true
            var page = createTemporaryObject(pageComponent, stage)
            page.showDetail(Bro.Demo.packageModel.data(Bro.Demo.packageModel.index(0, 0), 264))
            var install = findChild(page, "detailInstallButton")
            verify(install.visible)
            install.clicked()
            var popup = findChild(page, "versionNotSupportedPopup")
            verify(popup)
            compare(Bro.Demo.isBlocked(findChild(page, "demoDetailView").record.id), false)
            findChild(popup, "cancelButton").clicked()
            tryCompare(popup, "visible", false)
        }
    }
}
