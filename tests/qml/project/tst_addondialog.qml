import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/project"

// The add-on choice over the presenter's add-on list: what it offers for an SDK version, moving
// cards by keyboard and by dropping them, and what ADD and CANCEL give back.
Item {
    id: root
    width: 1280
    height: 900
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Component {
        id: addonComponent
        AddonDialog {}
    }

    Component {
        id: cardComponent
        PackageChoiceCard {
            width: 400
            height: 104
            dialog: QtObject {
                property string namePrefix: "Test"
                property string gridName: "Cards"
                property string dragKey: "test"
                property Item contentItem: root
            }
        }
    }

    TestCase {
        name: "AddonDialog"
        when: windowShown

        function init() {
            Bro.Driver.reset()
            verify(Bro.Driver.installAddon("weather", "Weather", []))
            verify(Bro.Driver.installAddon("roads", "Roads", ["2.20.0"]))
            verify(Bro.Driver.installAddon("rain", "<b>Rain</b>", ["2.19.1"]))
        }

        function cleanup() {
            verify(Translations.use("en"))
            root.LayoutMirroring.enabled = false
        }

        function open(properties) {
            var dialog = createTemporaryObject(addonComponent, root, properties)
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function list(dialog, name) {
            return findChild(findChild(dialog.contentItem, name), "list")
        }

        function titles(view) {
            var found = []
            for (var i = 0; i < view.count; ++i) {
                view.currentIndex = i
                found.push(view.currentItem.title)
            }
            return found.sort()
        }

        function test_offersWhatFitsTheSdk_data() {
            return [
                { tag: "2.19.1", version: "2.19.1", offered: ["<b>Rain</b>", "Weather"] },
                { tag: "2.20.0", version: "2.20.0", offered: ["Roads", "Weather"] },
                { tag: "no version", version: "", offered: ["<b>Rain</b>", "Roads", "Weather"] },
            ]
        }
        function test_offersWhatFitsTheSdk(data) {
            var dialog = open({ sdkVersion: data.version })
            compare(titles(list(dialog, "Available")), data.offered)
        }

        // With nothing to offer, the dialog says so for the SDK; with something, how to choose.
        function test_emptySaysWhy_data() {
            return [
                { tag: "none installed", reset: true, code: "en", text: "No add-ons installed for %1 %2" },
                { tag: "none installed, de", reset: true, code: "de", text: "No add-ons installed for %1 %2" },
                { tag: "one offered", reset: false, code: "en",
                  text: "Drag available add-on to the right list to add it." },
            ]
        }
        function test_emptySaysWhy(data) {
            verify(Translations.use(data.code))
            if (data.reset)
                Bro.Driver.reset()
            var dialog = open({ sdkVersion: "2.15.0", sdkName: "Tessel" })
            compare(dialog.title, qsTranslate("AddonDialog", "Add-ons"))
            var info = findChild(dialog.contentItem, "InfoArea")
            var expected = qsTranslate("AddonDialog", data.text)
            compare(info.text, data.reset ? expected.arg("Tessel").arg("2.15.0") : expected)
            if (data.code === "en" && data.reset)
                compare(info.text, "No add-ons installed for Tessel 2.15.0")
            if (data.code !== "en")
                verify(info.text.indexOf("No add-ons installed") < 0, "translated")
        }

        // Catalogue texts are shown as they are.
        function test_titlesArePlainText() {
            var dialog = open({ sdkVersion: "2.19.1" })
            var card = findChild(dialog.contentItem, "Main.AddonDialog.Content.Addons.<b>Rain</b>")
            verify(card)
            compare(card.Accessible.name, "<b>Rain</b>")
            var title = findChild(card, "title")
            compare(title.text, "<b>Rain</b>")
            compare(title.textFormat, Text.PlainText)
            compare(findChild(card, "description").textFormat, Text.PlainText)
        }

        // A project file names the picture of a chosen package: only a file is shown, read and
        // decoded by the picture provider; an address it names is never fetched.
        function test_aChosenPackageShowsOnlyAFile_data() {
            return [
                { tag: "file", thumb: "file", shown: true },
                { tag: "address", thumb: "http://127.0.0.1:1/thumb.png", shown: false },
                { tag: "resource", thumb: "qrc:/no-such-picture.png", shown: false },
                { tag: "empty", thumb: "", shown: false }
            ]
        }

        function test_aChosenPackageShowsOnlyAFile(data) {
            var thumb = data.thumb
            if (thumb === "file") {
                verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
                verify(Bro.Driver.addPicturedProject("Game", "gantry-linux", "2.19.0", 56) !== "")
                thumb = "file://" + Bro.Driver.path("projects/Game/.thumbnails/world_preview/world.png")
            }
            var card = createTemporaryObject(cardComponent, root, { title: "Rain", thumb: thumb })
            verify(card)
            var image = findChild(card, "thumb")
            compare(String(image.source), data.shown ? "image://picture/" + thumb : "")
            if (data.shown)
                tryCompare(image, "status", Image.Ready)
        }

        function test_keyboardMovesCards_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // Tab reaches each list; Return or Space moves its current card to the other one. ADD
        // gives back the right list.
        function test_keyboardMovesCards(data) {
            verify(Translations.use(data.code))
            root.LayoutMirroring.enabled = data.code === "ar"
            var dialog = open({ sdkVersion: "2.19.1" })
            var accepted = null
            dialog.accepted.connect(function (addons) { accepted = addons })
            var available = list(dialog, "Available")
            var inUse = list(dialog, "InUse")
            tryVerify(function () { return available.activeFocus })
            compare(available.count, 2)

            available.currentIndex = 0
            var moved = available.currentItem.title
            keyClick(Qt.Key_Return)
            tryCompare(inUse, "count", 1)
            compare(available.count, 1)

            keyClick(Qt.Key_Tab)
            verify(inUse.activeFocus)
            keyClick(Qt.Key_Space)
            tryCompare(available, "count", 2)
            compare(inUse.count, 0)

            keyClick(Qt.Key_Backtab)
            verify(available.activeFocus)
            available.currentIndex = 1
            moved = available.currentItem.title
            keyClick(Qt.Key_Space)
            tryCompare(inUse, "count", 1)

            mouseClick(findChild(dialog.contentItem, "Add"))
            tryCompare(dialog, "opened", false)
            compare(accepted.length, 1)
            compare(accepted[0].title, moved)
        }

        // A choice naming an add-on that is no longer installed keeps it on the right only;
        // CANCEL gives nothing back.
        function test_cancelKeepsTheChoice() {
            var gone = Bro.Project.findAddon("weather")
            verify(gone)
            Bro.Driver.reset()
            verify(Bro.Driver.installAddon("rain", "Rain", []))
            var dialog = open({ sdkVersion: "2.19.1", selectedAddons: [gone] })
            var accepted = 0
            dialog.accepted.connect(function () { ++accepted })
            compare(titles(list(dialog, "InUse")), ["Weather"])
            compare(titles(list(dialog, "Available")), ["Rain"])
            keyClick(Qt.Key_Return)
            tryCompare(list(dialog, "InUse"), "count", 2)
            mouseClick(findChild(dialog.contentItem, "Cancel"))
            tryCompare(dialog, "opened", false)
            compare(accepted, 0)
        }

        // A card let go over the other list moves there; over its own list nothing changes.
        function test_dropTargets() {
            var dialog = open({ sdkVersion: "2.20.0" })
            var available = list(dialog, "Available")
            var inUse = list(dialog, "InUse")
            var value = available.itemAtIndex(0).value
            var toInUse = findChild(findChild(dialog.contentItem, "InUse"), "dropArea")
            var toAvailable = findChild(findChild(dialog.contentItem, "Available"), "dropArea")
            toAvailable.take(value, false)
            wait(0)
            compare(inUse.count, 0)
            toInUse.take(value, false)
            tryCompare(inUse, "count", 1)
            compare(available.count, 1)
            tryVerify(function () { return inUse.itemAtIndex(0) !== null })
            var chosen = inUse.itemAtIndex(0).value
            toInUse.take(chosen, true)
            wait(0)
            compare(inUse.count, 1)
            toAvailable.take(chosen, true)
            tryCompare(inUse, "count", 0)
            compare(available.count, 2)
        }

        // Manage installed add-ons closes the dialog first.
        function test_manageClosesFirst() {
            var dialog = open({ sdkVersion: "" })
            var openWhenAsked = null
            dialog.manageInstalledAddonsClicked.connect(function () { openWhenAsked = dialog.opened })
            mouseClick(findChild(dialog.contentItem, "Manager"))
            tryCompare(dialog, "opened", false)
            compare(openWhenAsked, false)
        }
    }
}
