import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import "qrc:/qml/sdk"
import "qrc:/qml/sdk/SdkUtils.js" as SdkUtils
import "../fit/TextFit.js" as TextFit

Item {
    id: root
    width: 1280
    height: 800
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Component {
        id: installCardComponent
        InstallSdkCard {
            name: "gantry-2.20.0"
            version: "2.20.0"
        }
    }
    // The card of the default SDK while an upgrade replaces it.
    Component {
        id: upgradingCardComponent
        InstalledSdkCard {
            name: "gantry-2.19.0"
            version: "2.19.0"
            isDefaultSdk: true
            isUpgradable: true
            isBlocked: true
        }
    }
    Component {
        id: pageComponent
        SdkPage {
            anchors.fill: parent
        }
    }
    // The page below the new-SDK banner, as the main view places them.
    Component {
        id: bannerAndPageComponent
        Item {
            anchors.fill: parent
            readonly property alias banner: banner
            readonly property alias page: belowBanner
            NewSdkBanner {
                id: banner
                width: parent.width
                height: visible ? implicitHeight : 0
            }
            SdkPage {
                id: belowBanner
                anchors.top: banner.bottom
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }
    }

    TestCase {
        name: "SdkPage"
        when: windowShown

        property var page: null

        function init() {
            Bro.Browser.reset()
            page = createTemporaryObject(pageComponent, root)
            verify(page)
        }

        function cleanup() {
            root.LayoutMirroring.enabled = false
            root.width = 1280
            root.height = 800
            verify(Translations.use("en"))
        }

        function card(index) {
            var cell = page.grid.itemAtIndex(index)
            return findChild(cell, "installedCard") || findChild(cell, "installCard")
        }

        function test_cardTextsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) {
                return { tag: code, code: code, oneRow: code === "en" || code === "ar" }
            })
        }
        // Every caption shows whole inside its card, every card inside the page, and titles start
        // where the layout's direction starts, Latin ones in Arabic too. Where the language's
        // captions are short enough, an upgradable card's three buttons share one row.
        function test_cardTextsFit(data) {
            verify(Translations.use(data.code))
            root.LayoutMirroring.enabled = data.code === "ar"
            // The page beside the menu in a window 1280 pixels wide.
            root.width = 1040
            page = createTemporaryObject(pageComponent, root)
            tryVerify(function () { return page.grid.count === 3 && card(2) !== null })
            for (var i = 0; i < page.grid.count; ++i) {
                var shown = card(i)
                var inPage = shown.mapToItem(page, 0, 0)
                verify(inPage.x >= 32 && inPage.x + shown.width <= page.width - 32,
                       "card " + i + " at " + inPage.x + " in the page")
                var buttons = findChild(shown, "cardButtons")
                for (var j = 0; j < buttons.children.length; ++j) {
                    var button = buttons.children[j]
                    if (!button.visible)
                        continue
                    var caption = findChild(button, "caption")
                    verify(!caption.truncated, button.text)
                    compare(button.width, button.implicitWidth, button.text)
                    var inCard = button.mapToItem(shown, 0, 0)
                    verify(inCard.x >= 0 && inCard.x + button.width <= shown.width, button.text + " in the card")
                    verify(inCard.y >= 0 && inCard.y + button.height <= shown.height, button.text + " in the card")
                    if (data.oneRow)
                        compare(button.y, 0, button.text + " on the first row")
                }
                compare(findChild(shown, "cardName").effectiveHorizontalAlignment,
                        data.code === "ar" ? Text.AlignRight : Text.AlignLeft)
            }
        }

        function test_dialogTextsFit_data() {
            return test_cardTextsFit_data()
        }
        // The page's dialogs show every text whole, inside the dialog, in every language.
        function test_dialogTextsFit(data) {
            verify(Translations.use(data.code))
            root.LayoutMirroring.enabled = data.code === "ar"
            page = createTemporaryObject(pageComponent, root)
            page.openAddSdkDialog(Bro.Sdk.findLatestSdkByEdition("orrery-bin"))
            var dialog = page.addSdkDialog
            tryCompare(dialog, "opened", true)
            compare(TextFit.problems(dialog.contentItem), [])
            dialog.close()
            tryCompare(dialog, "visible", false)

            page.requestUninstall("gantry-2.19.0", "Gantry Pro 2.19.0", false)
            dialog = page.removalDialog
            tryCompare(dialog, "opened", true)
            // The dialog lays itself out as the window does, which this stage does not reach.
            dialog.rightToLeft = data.code === "ar"
            compare(TextFit.problems(dialog.contentItem), [])
            // Each box stands against the title's side: the right one in Arabic.
            var boxes = ["removeDemosAndDocs", "removeSampleProjects"]
            for (var i = 0; i < boxes.length; ++i) {
                var box = findChild(dialog.contentItem, boxes[i])
                compare(data.code === "ar" ? box.parent.width - box.x - box.width : box.x, 0, boxes[i])
            }
            // With the sample projects it deletes named, in the smallest window too.
            mouseClick(findChild(dialog.contentItem, "removeSampleProjects"))
            Bro.Project.sampleProjectsFound("gantry-2.19.0", sampleProjects)
            tryVerify(function () { return findChild(dialog.contentItem, "sampleProject_2") !== null })
            compare(TextFit.problems(dialog.contentItem), [])
            root.width = 1024
            root.height = 640
            tryVerify(function () { return dialog.y >= 0 && dialog.y + dialog.height <= root.height })
            compare(TextFit.problems(dialog.contentItem), [])
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        function test_addSdkDialogStartsAtTheTitlesSide_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // Labels, sizes and fields begin on the title's side: the right one in Arabic, where the
        // fields run right to left.
        function test_addSdkDialogStartsAtTheTitlesSide(data) {
            verify(Translations.use(data.code))
            root.LayoutMirroring.enabled = data.code === "ar"
            page = createTemporaryObject(pageComponent, root)
            page.openAddSdkDialog(Bro.Sdk.findLatestSdkByEdition("orrery-bin"))
            var dialog = page.addSdkDialog
            dialog.rightToLeft = data.code === "ar"
            tryCompare(dialog, "opened", true)
            var column = findChild(dialog.contentItem, "editionBox").parent
            // Where each text is drawn in the column, from its start on the title's side.
            var startOf = function (text) {
                var left = text.mapToItem(column, 0, 0).x
                    + (text.effectiveHorizontalAlignment === Text.AlignRight ? text.width - text.contentWidth : 0)
                return data.code === "ar" ? column.width - left - text.contentWidth : left
            }
            ;["downloadSize", "editionLabel", "versionLabel", "folderLabel"].forEach(function (name) {
                verify(Math.abs(startOf(findChild(dialog.contentItem, name))) < 1, name + " at " +
                       startOf(findChild(dialog.contentItem, name)))
            })
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // In Arabic the project's words read right to left and its folder, on a line of its own,
        // left to right from the left edge, its slashes and names in order.
        function test_sampleProjectFolderReadsLeftToRight() {
            verify(Translations.use("ar"))
            root.LayoutMirroring.enabled = true
            page = createTemporaryObject(pageComponent, root)
            page.requestUninstall("tessel-2.18.1", "SDK", false)
            var dialog = page.removalDialog
            tryCompare(dialog, "opened", true)
            dialog.rightToLeft = true
            mouseClick(findChild(dialog.contentItem, "removeSampleProjects"))
            Bro.Project.sampleProjectsFound("tessel-2.18.1", sampleProjects)
            var folder = null
            tryVerify(function () { return (folder = findChild(dialog.contentItem, "sampleProjectFolder_0")) !== null })
            var line = findChild(dialog.contentItem, "sampleProject_0")
            compare(line.effectiveHorizontalAlignment, Text.AlignRight)
            compare(folder.effectiveHorizontalAlignment, Text.AlignLeft)
            compare(folder.textFormat, Text.PlainText)
            compare(folder.text.charAt(0), "\u2066")
            compare(folder.text.replace(/[\u2066\u2069\u2060]/g, "").replace(/\u00a0/g, " "),
                    "/home/user/BRAKMOR Projects/basics")
            verify(line.text.indexOf("basics") < 0)
            // So are the folders of the projects inside it that stay.
            var keptFolder = findChild(dialog.contentItem, "keptProjectFolder_0_1")
            compare(keptFolder.effectiveHorizontalAlignment, Text.AlignLeft)
            compare(keptFolder.text.charAt(0), "\u2066")
            compare(keptFolder.text.replace(/[\u2066\u2069\u2060]/g, "").replace(/\u00a0/g, " "),
                    "/home/user/BRAKMOR Projects/basics/more")
            compare(findChild(dialog.contentItem, "keptProject_0_1").effectiveHorizontalAlignment, Text.AlignRight)
            compare(TextFit.problems(dialog.contentItem), [])
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // Newest first: by edition, then by version; the SDK being installed among them.
        function test_gridDescendingWithInstallCard() {
            SdkDriver.holdDownloads()
            Bro.Sdk.install("gantry-2.20.0", "")
            tryCompare(page.grid, "count", 4)
            tryVerify(function () { return card(3) !== null })
            var expected = [
                { name: "cairn-2.19.0", version: "2.19.0", kind: "installedCard" },
                { name: "gantry-2.20.0", version: "2.20.0", kind: "installCard" },
                { name: "gantry-2.19.0", version: "2.19.0", kind: "installedCard" },
                { name: "tessel-2.18.1", version: "2.18.1", kind: "installedCard" },
            ]
            for (var i = 0; i < expected.length; ++i) {
                var shown = card(i)
                verify(shown, expected[i].name)
                compare(shown.objectName, expected[i].kind, expected[i].name)
                compare(shown.version, expected[i].version, expected[i].name)
            }
            var installing = card(1)
            verify(findChild(installing, "cancelButton").visible)
            verify(findChild(installing, "cardProgress").visible)
            compare(findChild(installing, "installPhase").text.indexOf("Downloading"), 0)
            verify(!findChild(card(0), "cardProgress").visible)
        }

        // A card whose task waits or is paused says so in the task queue's words and with its figure,
        // instead of a verb over a percent that stands still. Its bar covers the phase's percent, the
        // figure that its text gives.
        function test_installCardCaption_data() {
            return [
                { tag: "downloading", state: Bro.TaskAdapter.Running, progress: 6.5, percent: 13,
                  text: "Downloading 13%" },
                { tag: "unpacking", state: Bro.TaskAdapter.Running, progress: 98.3, percent: 96,
                  text: "Unpacking 96%" },
                { tag: "not started", state: Bro.TaskAdapter.New, progress: 0, percent: 0, text: "Downloading 0%" },
                { tag: "size not known", state: Bro.TaskAdapter.Running, progress: 0, percent: -1, text: "Downloading 0%" },
                { tag: "waiting, size not known", state: Bro.TaskAdapter.Waiting, progress: 0, percent: -1,
                  text: "Waiting for connection" },
                { tag: "cut", state: Bro.TaskAdapter.Waiting, progress: 26.5, percent: 53,
                  text: "Waiting for connection 53%" },
                { tag: "service error", state: Bro.TaskAdapter.ServiceError, progress: 26.5, percent: 53,
                  text: "Service error 53% · retrying within a minute" },
                { tag: "paused", state: Bro.TaskAdapter.Paused, progress: 6.5, percent: 13, text: "Paused 13%" },
                { tag: "paused, mirrored", state: Bro.TaskAdapter.Paused, progress: 6.5, percent: 13, text: "Paused 13%",
                  mirrored: true },
                { tag: "no disk space", state: Bro.TaskAdapter.Suspended, progress: 60, percent: 20, text: "Paused 20%" },
                // A resume that found no host says when the next try comes.
                { tag: "waiting for a host", state: Bro.TaskAdapter.ServiceError, progress: 26.5, percent: 53,
                  retryAt: new Date(2026, 0, 1, 12, 34, 56), text: "Service error 53% · tries again at 12:34:56" },
            ]
        }
        function test_installCardCaption(data) {
            // Mirrored, the bar fills from the right by the same share.
            root.LayoutMirroring.enabled = data.mirrored === true
            var shown = createTemporaryObject(installCardComponent, root, {
                taskState: data.state,
                currentProgress: data.progress,
                phasePercent: data.percent,
                retryAt: data.retryAt,
            })
            compare(findChild(shown, "installPhase").text, data.text)
            var bar = findChild(shown, "cardProgress")
            verify(bar.visible)
            fuzzyCompare(findChild(bar, "valueBar").width / bar.contentItem.width, Math.max(0, data.percent) / 100, 0.01)
        }

        // A paused download says so, and its card offers RESUME where it offers CANCEL.
        function test_aCardThatFollowsATaskFits_data() {
            var rows = []
            ;["en", "ru", "de", "fr", "ar", "zh_cn"].forEach(function (code) {
                rows.push({ tag: code + ", being installed", code: code, component: installCardComponent })
                rows.push({ tag: code + ", upgrading", code: code, component: upgradingCardComponent })
            })
            return rows
        }
        // Its longest state, a service error with the time of the next try, and RESUME beside
        // CANCEL: every text whole, above the buttons, and every button inside the card.
        function test_aCardThatFollowsATaskFits(data) {
            verify(Translations.use(data.code))
            root.LayoutMirroring.enabled = data.code === "ar"
            var shown = createTemporaryObject(data.component, root, {
                taskState: Bro.TaskAdapter.ServiceError,
                taskActions: Bro.TaskAdapter.Resume | Bro.TaskAdapter.Stop,
                currentProgress: 26.5,
                phasePercent: 53,
                retryAt: new Date(2026, 0, 1, 12, 34, 56),
            })
            waitForRendering(shown)
            compare(TextFit.problems(shown), [])
            var phase = findChild(shown, "installPhase")
            verify(phase.visible && !phase.truncated)
            var buttons = findChild(shown, "cardButtons")
            var bar = findChild(shown, "cardProgress")
            verify(bar.mapToItem(shown, 0, bar.height).y <= buttons.mapToItem(shown, 0, 0).y,
                   "the bar at " + bar.mapToItem(shown, 0, bar.height).y + " above the buttons at "
                   + buttons.mapToItem(shown, 0, 0).y)
            ;["resumeButton", "cancelButton"].forEach(function (name) {
                var button = findChild(shown, name)
                verify(button.visible, name)
                var at = button.mapToItem(shown, 0, 0)
                verify(at.x >= 0 && at.x + button.width <= shown.width && at.y + button.height <= shown.height, name)
            })
            compare(shown.height, 296)
        }

        // The longest reason the presenter gives, with a word of the service.
        readonly property string longestFailure: "The service refused the download: Package not found"

        function test_aFailedInstallSaysWhyAndFits_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) {
                return { tag: code, code: code, failure: longestFailure }
            }).concat([{
                // The service's words are shown as they came, markup and all.
                tag: "en, markup from the service",
                code: "en",
                failure: "The service refused the download: <br><br><br>Package not found"
            }])
        }
        // A failed install says so and why, with TRY AGAIN beside CANCEL and no bar: every text
        // whole and every button inside the card.
        function test_aFailedInstallSaysWhyAndFits(data) {
            verify(Translations.use(data.code))
            root.LayoutMirroring.enabled = data.code === "ar"
            var shown = createTemporaryObject(installCardComponent, root, {
                taskState: Bro.TaskAdapter.Failed,
                currentProgress: 50,
                phasePercent: 100,
                failure: data.failure,
            })
            waitForRendering(shown)
            compare(TextFit.problems(shown), [])
            var phase = findChild(shown, "installPhase")
            verify(phase.visible && !phase.truncated)
            if (data.code === "en")
                compare(phase.text, "Installation failed")
            var reason = findChild(shown, "failureReason")
            verify(reason.visible && !reason.truncated)
            compare(reason.text, data.failure)
            verify(!findChild(shown, "cardProgress").visible)
            verify(!findChild(shown, "resumeButton").visible)
            ;["retryButton", "cancelButton"].forEach(function (name) {
                var button = findChild(shown, name)
                verify(button.visible, name)
                var at = button.mapToItem(shown, 0, 0)
                verify(at.x >= 0 && at.x + button.width <= shown.width && at.y + button.height <= shown.height, name)
                verify(reason.mapToItem(shown, 0, reason.height).y <= at.y, name + " below the reason")
            })
            compare(shown.height, 296)
        }

        function test_pausedDownloadReadsPausedAndResumes() {
            SdkDriver.holdDownloads()
            Bro.Sdk.install("gantry-2.20.0", "")
            tryVerify(function () { return page.grid.count === 4 && card(1) !== null })
            var installing = card(1)
            compare(installing.objectName, "installCard")
            var phase = findChild(installing, "installPhase")
            var resume = findChild(installing, "resumeButton")
            tryVerify(function () { return phase.text.indexOf("Downloading ") === 0 }, 5000, phase.text)
            verify(!resume.visible)
            compare(SdkDriver.pauseDownloads(), 1)
            tryVerify(function () { return /^Paused( \d+%)?$/.test(phase.text) }, 5000, phase.text)
            verify(resume.visible)
            verify(findChild(installing, "cancelButton").visible)
            // The buttons take their places beside each other before the click.
            waitForRendering(installing)
            mouseClick(resume)
            tryVerify(function () { return phase.text.indexOf("Downloading ") === 0 }, 5000, phase.text)
            verify(!resume.visible)
            Bro.Sdk.cancelInstall("gantry-2.20.0")
            tryCompare(page.grid, "count", 3)
        }

        // The card of an SDK that an upgrade replaces follows the upgrade's download as a card
        // being installed does: its state and figure, RESUME while paused, and CANCEL, which
        // leaves the SDK as it was.
        function test_upgradingCardFollowsItsDownload() {
            SdkDriver.holdDownloads()
            var cards = page.grid.count
            Bro.Sdk.upgrade("gantry-2.19.0", "gantry-2.20.0")
            var upgrading = null
            tryVerify(function () {
                for (var i = 0; i < page.grid.count; ++i) {
                    var shown = card(i)
                    if (shown && shown.shortName === "Gantry" && shown.version === "2.19.0")
                        upgrading = shown
                }
                return upgrading !== null && upgrading.showTask
            })
            compare(page.grid.count, cards)
            compare(upgrading.objectName, "installedCard")
            var phase = findChild(upgrading, "installPhase")
            tryVerify(function () { return /^Downloading \d+%$/.test(phase.text) }, 5000, phase.text)
            verify(phase.visible)
            verify(findChild(upgrading, "cardProgress").visible)
            verify(findChild(upgrading, "cancelButton").visible)
            verify(!findChild(upgrading, "uninstallButton").visible)
            verify(!findChild(upgrading, "openFolderButton").visible)
            compare(SdkDriver.pauseDownloads(), 1)
            tryVerify(function () { return /^Paused \d+%$/.test(phase.text) }, 5000, phase.text)
            var resume = findChild(upgrading, "resumeButton")
            verify(resume.visible)
            waitForRendering(upgrading)
            mouseClick(resume)
            tryVerify(function () { return /^Downloading \d+%$/.test(phase.text) }, 5000, phase.text)
            waitForRendering(upgrading)
            mouseClick(findChild(upgrading, "cancelButton"))
            tryVerify(function () { return !upgrading.showTask && !upgrading.isBlocked })
            compare(page.grid.count, cards)
            verify(!phase.visible)
            verify(findChild(upgrading, "uninstallButton").visible)
            verify(findChild(upgrading, "uninstallButton").enabled)
            verify(Bro.Sdk.isSdkInstalled("gantry-2.19.0"))
        }

        // By keyboard: the dialog opens on its first list, Tab walks the fields to INSTALL, and
        // Return from a list installs, as from INSTALL itself.
        function test_addSdkByKeyboard() {
            SdkDriver.holdDownloads()
            page.openAddSdkDialog(Bro.Sdk.findLatestSdkByEdition("orrery-bin"))
            var dialog = page.addSdkDialog
            tryCompare(dialog, "opened", true)
            var order = ["editionBox", "versionBox", "installFolder", "chooseButton", "importButton", "installButton",
                         "closeButton", "editionBox"]
            for (var i = 0; i < order.length; ++i) {
                var focused = root.Window.activeFocusItem
                var named = focused
                while (named && named.objectName === "")
                    named = named.parent
                compare(named.objectName, order[i], "after " + i + " tabs")
                if (i + 1 < order.length)
                    keyClick(Qt.Key_Tab)
            }
            var rows = Bro.Sdk.packageModel.rowCount()
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            compare(Bro.Sdk.packageModel.rowCount(), rows + 1)
            Bro.Sdk.cancelInstall(dialog.sdkId)
            tryVerify(function () { return Bro.Sdk.packageModel.rowCount() === rows })
        }

        // ADD SDK opens its dialog over the page as it stands: the banner of the new SDK stays until
        // the dialog closes, and the page does not move beneath the dialog.
        function test_addSdkKeepsTheBannerWhileOpen() {
            root.width = 1335
            root.height = 834
            var shown = createTemporaryObject(bannerAndPageComponent, root)
            verify(SdkDriver.announceLatest("2.22.0"))
            tryVerify(function () { return shown.banner.visible })
            var cards = shown.page.grid.mapToItem(root, 0, 0).y
            mouseClick(findChild(shown.page, "addSdkButton"))
            var dialog = shown.page.addSdkDialog
            tryCompare(dialog, "opened", true)
            verify(shown.banner.visible)
            compare(shown.page.grid.mapToItem(root, 0, 0).y, cards)
            dialog.close()
            tryCompare(dialog, "visible", false)
            tryVerify(function () { return !shown.banner.visible })
            compare(Bro.Sdk.newSdkVersion, "")
        }

        // The new SDK's INSTALL offers the newest SDK of the latest-standing edition, never the
        // editor-only one, with its own version chosen.
        function test_addSdkPreselection_data() {
            return [
                { tag: "older version", latest: "2.20.0", versionIndex: 0 },
                { tag: "newest version", latest: "2.21.0", versionIndex: 1 },
            ]
        }
        function test_addSdkPreselection(data) {
            var offered = []
            var collect = function (sdk) { offered.push(sdk) }
            Bro.Sdk.showAddSdkPopup.connect(collect)
            verify(SdkDriver.announceLatest(data.latest))
            Bro.Sdk.installLatestSdk()
            Bro.Sdk.showAddSdkPopup.disconnect(collect)
            compare(offered.length, 1)

            page.openAddSdkDialog(offered[0])
            var dialog = page.addSdkDialog
            tryCompare(dialog, "opened", true)
            var edition = findChild(dialog.contentItem, "editionBox")
            var version = findChild(dialog.contentItem, "versionBox")
            compare(edition.currentText, "BRAKMOR 2 Orrery")
            compare(version.count, 2)
            compare(version.currentIndex, data.versionIndex)
            compare(version.currentText, data.latest)
            compare(findChild(dialog.contentItem, "downloadSize").text, "Download size: 1000.0 b")
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // The catalogue's name and version are shown as text in the question, each in its own place.
        function test_removalNamesTheSdkAsText_data() {
            return [
                { tag: "uninstall", target: undefined,
                  text: "\u2068&lt;b&gt;x&lt;/b&gt; %2\u2069 will be removed from this computer." },
                { tag: "upgrade", target: { version: "2.<i>20</i> %1" },
                  text: "\u2068&lt;b&gt;x&lt;/b&gt; %2\u2069 will be replaced by version \u20682.&lt;i&gt;20&lt;/i&gt; %1\u2069." },
            ]
        }
        function test_removalNamesTheSdkAsText(data) {
            page.openRemovalDialog("gantry-2.19.0", "<b>x</b> %2", data.target)
            var dialog = page.removalDialog
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "removalText").text, data.text)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // Demo projects and documentation are offered for removal with the last SDK of a version.
        function test_uninstallDialogInitialCheck_data() {
            return [
                { tag: "last of its version", sdk: "tessel-2.18.1", checked: true },
                { tag: "another SDK of its version", sdk: "gantry-2.19.0", checked: false },
            ]
        }
        function test_uninstallDialogInitialCheck(data) {
            page.requestUninstall(data.sdk, "SDK", false)
            var dialog = page.removalDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.objectName, "uninstallSdkDialog")
            compare(findChild(dialog.contentItem, "removeDemosAndDocs").checked, data.checked)
            compare(SdkUtils.demosAndDocs(true), 3)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // The projects made from the SDK's samples packs go only when asked for, and the box names
        // each with its folder and the user's files that go with it, once the project list has
        // read them; an answer for another SDK is not shown.
        function test_uninstallRemovesSampleProjectsWhenTicked() {
            Bro.Project.reset()
            var removals = samplesRemovalSpy.createObject(page, { target: Bro.Sdk, signalName: "requestSamplesRemoval" })
            page.requestUninstall("tessel-2.18.1", "SDK", false)
            var dialog = page.removalDialog
            tryCompare(dialog, "opened", true)
            var box = findChild(dialog.contentItem, "removeSampleProjects")
            var heading = findChild(dialog.contentItem, "sampleProjectsHeading")
            verify(box.visible)
            verify(!box.checked)
            compare(box.text, "Remove sample projects (may contain your modifications)")
            verify(!heading.visible)
            compare(Bro.Project.asked, [])
            mouseClick(box)
            verify(box.checked)
            compare(Bro.Project.asked, ["tessel-2.18.1"])
            verify(heading.visible)
            compare(heading.text, "Looking for the sample projects and your files in them…")
            // UNINSTALL waits for the projects it would delete.
            var confirm = findChild(dialog, "confirmButton")
            verify(!confirm.enabled)
            mouseClick(confirm)
            compare(removals.count, 0)
            Bro.Project.sampleProjectsFound("gantry-2.19.0", sampleProjects.slice(0, 1))
            compare(findChild(dialog.contentItem, "sampleProject_0"), null)
            verify(!confirm.enabled)
            Bro.Project.sampleProjectsFound("tessel-2.18.1", sampleProjects)
            compare(heading.text, "These projects will be deleted with their folders:")
            var plain = function (text) {
                return text.replace(/[\u2066\u2068\u2069\u2060]/g, "").replace(/\u00a0/g, " ")
            }
            var shown = []
            for (var i = 0; i < sampleProjects.length; ++i) {
                var line = findChild(dialog.contentItem, "sampleProject_" + i)
                var folder = findChild(dialog.contentItem, "sampleProjectFolder_" + i)
                verify(line && line.visible && folder && folder.visible)
                shown.push(plain(line.text))
                shown.push(plain(folder.text))
                var kept = findChild(dialog.contentItem, "keptProjectsHeading_" + i)
                compare(kept.visible, i === 0)
                if (kept.visible)
                    shown.push(kept.text)
                for (var k = 0; k < (sampleProjects[i].keptProjects || []).length; ++k) {
                    shown.push(plain(findChild(dialog.contentItem, "keptProject_" + i + "_" + k).text))
                    shown.push(plain(findChild(dialog.contentItem, "keptProjectFolder_" + i + "_" + k).text))
                }
            }
            // The projects that stay are named each by its folder: the two have the same name.
            compare(shown, [
                "<b>Basics</b>: 2 files or folders of your own will be deleted with it",
                "/home/user/BRAKMOR Projects/basics",
                "These projects inside its folder stay, with the folders that hold them:",
                "<b>MyGame</b>",
                "/home/user/BRAKMOR Projects/basics/tools",
                "<b>MyGame</b>",
                "/home/user/BRAKMOR Projects/basics/more",
                "<b>Lights &amp; Shadows</b>: 1 file or folder of your own will be deleted with it",
                "/home/user/BRAKMOR Projects/lights",
                "<b>Terrain</b>: none of its files are your own",
                "/home/user/BRAKMOR Projects/terrain",
                "<b>Water</b>: which of its files are your own cannot be told; all of them will be deleted",
                "/home/user/BRAKMOR Projects/water",
            ])
            verify(confirm.enabled)
            mouseClick(findChild(dialog, "confirmButton"))
            tryCompare(removals, "count", 1)
            compare(removals.signalArguments[0][0], "tessel-2.18.1")
        }

        // The install folder shows where the SDK goes, and the chooser opens there.
        function test_installFolderShowsTheDefaultFolder() {
            page.openAddSdkDialog(Bro.Sdk.findLatestSdkByEdition("cairn-bin"))
            var dialog = page.addSdkDialog
            tryCompare(dialog, "opened", true)
            var folder = findChild(dialog.contentItem, "installFolder")
            verify(Bro.Sdk.getDefaultInstallFolder() !== "")
            compare(folder.text, Bro.Sdk.getDefaultInstallFolder())
            compare(folder.startFolder(), Bro.Sdk.getDefaultInstallFolder())
            folder.text = ""
            compare(folder.startFolder(), Bro.Sdk.getDefaultInstallFolder())
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // The card's UNINSTALL names the SDK with its version, and the button that removes it
        // warns.
        function test_uninstallFromTheCardNamesTheVersion() {
            var installed = null
            tryVerify(function () {
                for (var i = 0; i < page.grid.count; ++i) {
                    var shown = card(i)
                    if (shown && shown.objectName === "installedCard" && shown.version === "2.19.0")
                        installed = shown
                }
                return installed !== null
            })
            mouseClick(findChild(installed, "uninstallButton"))
            var dialog = page.removalDialog
            tryCompare(dialog, "opened", true)
            verify(dialog.sdkName.endsWith(" 2.19.0"), dialog.sdkName)
            var confirm = findChild(dialog, "confirmButton")
            compare(confirm.type, Ui.UHButton.Warning)
            compare(confirm.textColor, "#ffffff")
            // Return cancels: an uninstall takes a click on its own button.
            compare(dialog.effectiveDefaultButton.objectName, "cancelButton")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            verify(installed.objectName === "installedCard" && installed.version === "2.19.0")
        }

        // Installing or upgrading to an SDK newer than this build supports waits for the answer
        // of the version check while a newer build of the program is offered, and goes on at
        // once while none is.
        function test_versionCheckBeforeInstallOrUpgrade_data() {
            return [
                { tag: "install, newer build offered", upgrade: false, hasUpdate: true },
                { tag: "install, no newer build", upgrade: false, hasUpdate: false },
                { tag: "upgrade, newer build offered", upgrade: true, hasUpdate: true },
                { tag: "upgrade, no newer build", upgrade: true, hasUpdate: false },
            ]
        }
        function test_versionCheckBeforeInstallOrUpgrade(data) {
            SdkDriver.holdDownloads()
            Bro.Browser.hasUpdate = data.hasUpdate
            var rows = Bro.Sdk.packageModel.rowCount()
            var done
            if (data.upgrade) {
                page.requestUpgrade("cairn-2.19.0", "cairn-bin", "Cairn")
                done = function () { return page.removalDialog.visible }
            } else {
                var dialog = page.addSdkDialog
                page.openAddSdkDialog(Bro.Sdk.findLatestSdkByEdition("cairn-bin"))
                tryCompare(dialog, "opened", true)
                compare(dialog.sdkVersion, "2.23.0")
                mouseClick(findChild(dialog.contentItem, "installButton"))
                done = function () { return Bro.Sdk.packageModel.rowCount() === rows + 1 }
            }
            var popup = findChild(root.Window.contentItem, "versionNotSupportedPopup")
            compare(popup !== null, data.hasUpdate)
            if (popup) {
                tryCompare(popup, "opened", true)
                verify(!done())
                mouseClick(findChild(popup.contentItem, "continueButton"))
            }
            verify(done())

            if (data.upgrade) {
                page.removalDialog.close()
                tryCompare(page.removalDialog, "visible", false)
            } else {
                Bro.Sdk.cancelInstall("cairn-2.23.0")
                tryVerify(function () { return Bro.Sdk.packageModel.rowCount() === rows })
            }
        }
    }

    Component {
        id: samplesRemovalSpy
        SignalSpy {}
    }
    // The project list's answer for an SDK with four sample projects: two with files of the
    // user's, one of them holding two other projects of the same name, one without, one whose file
    // list could not be read.
    readonly property var sampleProjects: [
        { name: "Basics", folder: "/home/user/BRAKMOR Projects/basics", usersEntries: 2,
          keptProjects: [{ name: "MyGame", folder: "/home/user/BRAKMOR Projects/basics/tools" },
                         { name: "MyGame", folder: "/home/user/BRAKMOR Projects/basics/more" }] },
        { name: "Lights & Shadows", folder: "/home/user/BRAKMOR Projects/lights", usersEntries: 1 },
        { name: "Terrain", folder: "/home/user/BRAKMOR Projects/terrain", usersEntries: 0 },
        { name: "Water", folder: "/home/user/BRAKMOR Projects/water", usersEntries: -1 },
    ]
}
