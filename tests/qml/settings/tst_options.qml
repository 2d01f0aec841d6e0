import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.project 1.0 as Prj
import "../fit/TextFit.js" as TextFit

// The dialog opens in the visible stage, of the window's default size: below the invisible TestCase
// nothing shows.
Item {
    id: stage
    width: 1335
    height: 834

    TestCase {
        id: testCase
        name: "OptionsDialog"
        when: false

        property var dialog: null

        // As the program's window does, the test's window lays out what it shows, the dialog among
        // it, from the right while the language is Arabic.
        function initTestCase() {
            var root = stage.parent
            root.LayoutMirroring.enabled = Qt.binding(function () {
                return Qt.application.layoutDirection === Qt.RightToLeft
            })
            root.LayoutMirroring.childrenInherit = true
        }
        function init() {
            verify(Translations.use("en"))
            Bro.App.reset()
            Bro.Settings.reset()
            Bro.Session.reset()
        }
        function cleanup() {
            if (dialog)
                dialog.destroy()
            dialog = null
            wait(0)
        }
        function open() {
            var component = Qt.createComponent("qrc:/qml/settings/OptionsDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            dialog = component.createObject(stage)
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }
        function child(name) {
            return findChild(dialog.contentItem, name) || findChild(dialog, name)
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // Every text of the options shows whole, inside the dialog, in every language.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            open()
            var problems = TextFit.problems(dialog.contentItem)
            verify(Translations.use("en"))
            compare(problems, [])
        }

        function test_fieldsLoaded() {
            Bro.Settings.fullscreen = true
            Bro.Settings.stereoMode = Prj.Enum.Anaglyph
            Bro.Settings.resolution = Qt.size(1280, 1024)
            Bro.Settings.resolutionPreset = Prj.Enum.Custom
            Bro.Settings.language = "de"
            Bro.Settings.writes = []
            open()
            compare(child("storagePath").text, "/data/brakmor")
            verify(child("welcomeBox").checked)
            verify(child("fullscreenBox").checked)
            compare(child("languageBox").currentValue, "de")
            verify(child("resolutionBox").currentValue == Prj.Enum.Custom)
            verify(child("widthField").visible)
            compare(child("widthField").text, "1280")
            compare(child("heightField").text, "1024")
            verify(child("stereoBox").currentValue == Prj.Enum.Anaglyph)
            verify(!child("monitorBox").enabled)
            verify(!child("qtPath").visible)
            compare(Bro.Settings.monitorSdkIds, ["sdk_2_19"])
            compare(Bro.Settings.writes, [])
        }

        function test_monitorsAndStereoExcludeEachOther() {
            open()
            var monitors = child("monitorBox")
            var stereo = child("stereoBox")
            verify(monitors.enabled)
            verify(stereo.enabled)
            monitors.currentIndex = 1
            verify(!stereo.enabled)
            monitors.currentIndex = 0
            stereo.currentIndex = 1
            verify(!monitors.enabled)
        }

        function test_customResolutionIsClamped_data() {
            return [
                { tag: "width", field: "widthField", typed: "99999", kept: "15360" },
                { tag: "height", field: "heightField", typed: "9999", kept: "8640" },
                { tag: "in range", field: "widthField", typed: "1920", kept: "1920" },
            ]
        }
        function test_customResolutionIsClamped(data) {
            Bro.Settings.resolution = Qt.size(800, 600)
            Bro.Settings.resolutionPreset = Prj.Enum.Custom
            open()
            var field = child(data.field)
            field.forceActiveFocus()
            field.text = data.typed
            child("fullscreenBox").forceActiveFocus()
            compare(field.text, data.kept)
        }

        // A choice is stored only when the user made it: the API, monitors and stereo shown from
        // the stored values, the program's defaults among them, are not written as the user's.
        function test_applyStoresInOrder_data() {
            return [
                { tag: "preset", custom: false, cdnIndex: 0, choose: false,
                  writes: ["storagePath", "showWelcomeScreen", "closeToTray", "qtPath", "fullscreen", "videoDebug",
                           "offscreen", "resolutionPreset", "language"],
                  calls: ["updateUserInfo"] },
                { tag: "custom and another server", custom: true, cdnIndex: 1, choose: false,
                  writes: ["storagePath", "showWelcomeScreen", "closeToTray", "qtPath", "fullscreen", "videoDebug",
                           "offscreen", "resolution", "language"],
                  calls: ["updateUserInfo", "setCDN us-east"] },
                { tag: "an API and stereo chosen", custom: false, cdnIndex: 0, choose: true,
                  writes: ["storagePath", "showWelcomeScreen", "closeToTray", "qtPath", "fullscreen", "videoDebug",
                           "offscreen", "videoApp", "resolutionPreset", "stereoMode", "language"],
                  calls: ["updateUserInfo"] },
            ]
        }
        function test_applyStoresInOrder(data) {
            if (data.custom) {
                Bro.Settings.resolution = Qt.size(1024, 700)
                Bro.Settings.resolutionPreset = Prj.Enum.Custom
            }
            Bro.Settings.writes = []
            open()
            Bro.Session.updateUserInfoFinished(true)
            child("cdnBox").currentIndex = data.cdnIndex
            child("offscreenBox").checked = true
            if (data.choose) {
                var api = child("apiBox")
                api.currentIndex = api.indexOfValue(Prj.Enum.VideoAuto)
                api.activated(api.currentIndex)
                var stereo = child("stereoBox")
                stereo.currentIndex = stereo.indexOfValue(Prj.Enum.Anaglyph)
                stereo.activated(stereo.currentIndex)
            }
            child("applyButton").clicked()
            compare(Bro.Settings.writes, data.writes)
            compare(Bro.Session.calls, data.calls)
            verify(Bro.Settings.offscreen)
            verify(Bro.Settings.videoApp == (data.choose ? Prj.Enum.VideoAuto : Prj.Enum.OpenGL))
            verify(Bro.Settings.stereoMode == (data.choose ? Prj.Enum.Anaglyph : Prj.Enum.Disabled))
            if (data.custom)
                compare(Bro.Settings.resolution, Qt.size(1024, 700))
            tryCompare(dialog, "visible", false)
        }

        function test_anApiTheSdkDoesNotListIsStoredAsItWas_data() {
            return [
                { tag: "not chosen", choose: false, stored: Prj.Enum.DirectX12 },
                { tag: "the shown entry chosen", choose: true, stored: Prj.Enum.VideoAuto },
            ]
        }
        function test_anApiTheSdkDoesNotListIsStoredAsItWas(data) {
            Bro.Settings.videoApp = Prj.Enum.DirectX12
            open()
            var api = child("apiBox")
            compare(api.indexOfValue(Prj.Enum.DirectX12), -1, "the stand-in SDK lists DirectX 12")
            if (data.choose) {
                api.currentIndex = api.indexOfValue(Prj.Enum.VideoAuto)
                api.activated(api.currentIndex)
            }
            child("offscreenBox").checked = true
            child("applyButton").clicked()
            verify(Bro.Settings.videoApp == data.stored, "stored " + Bro.Settings.videoApp)
        }

        function test_cancelStoresNothing() {
            open()
            child("fullscreenBox").checked = true
            child("cancelButton").clicked()
            compare(Bro.Settings.writes, [])
            verify(!Bro.Settings.fullscreen)
        }

        function test_downloadServerVisibility_data() {
            return [
                { tag: "online", state: Bro.SessionPresenter.AuthorizedOnline, count: 3, visible: true, enabled: true },
                { tag: "one server", state: Bro.SessionPresenter.AuthorizedOnline, count: 1, visible: true, enabled: false },
                { tag: "no servers", state: Bro.SessionPresenter.AuthorizedOnline, count: 0, visible: false, enabled: false },
                { tag: "offline", state: Bro.SessionPresenter.AuthorizedOffline, count: 3, visible: false, enabled: true },
            ]
        }
        function test_downloadServerVisibility(data) {
            Bro.Session.state = data.state
            Bro.Session.cdnCount = data.count
            open()
            compare(child("cdnBox").visible, data.visible)
            compare(child("cdnBox").enabled, data.enabled)
        }

        function test_downloadServerSync() {
            open()
            var box = child("cdnBox")
            compare(Bro.Session.calls, ["updateUserInfo"])
            verify(box.pending)
            Bro.Session.cdn = "ap-south"
            Bro.Session.updateUserInfoFinished(true)
            verify(!box.pending)
            compare(box.currentValue, "ap-south")
            Bro.Session.updateUserInfoFinished(false)
            verify(box.failed)
            compare(box.failedText, "Sync failed")
            child("applyButton").clicked()
            compare(Bro.Session.calls, ["updateUserInfo", "setCDN ap-south"])
        }

        function test_trayNeedsATray() {
            Bro.App.trayAvailable = false
            open()
            verify(!child("trayBox").enabled)
        }

        function chooseLanguage(code) {
            var box = child("languageBox")
            var index = box.indexOfValue(code)
            verify(Translations.use(code))
            box.currentIndex = index
            box.activated(index)
        }
        function startIn(code) {
            verify(Translations.use(code))
            Bro.App.switchToLanguage(code)
            Bro.Settings.language = code
            Bro.Settings.writes = []
        }

        // The window shows the chosen language at once, as a preview: nothing is stored before APPLY.
        function test_languageSwitchesAtOnce() {
            open()
            chooseLanguage("ar")
            compare(Bro.App.language, "ar")
            compare(Qt.application.layoutDirection, Qt.RightToLeft)
            compare(Bro.Settings.language, "en")
            compare(Bro.Settings.writes, [])
        }

        function test_leavingWithoutApplyTakesTheLanguageBack_data() {
            return [
                { tag: "CANCEL, German", how: "cancel", from: "en", to: "de" },
                { tag: "CANCEL, English to Arabic", how: "cancel", from: "en", to: "ar" },
                { tag: "CANCEL, Arabic to German", how: "cancel", from: "ar", to: "de" },
                { tag: "close button", how: "close", from: "en", to: "ar" },
                { tag: "Escape", how: "escape", from: "de", to: "en" },
            ]
        }
        function test_leavingWithoutApplyTakesTheLanguageBack(data) {
            startIn(data.from)
            open()
            chooseLanguage(data.to)
            compare(Bro.App.language, data.to)

            if (data.how === "cancel")
                child("cancelButton").clicked()
            else if (data.how === "close")
                child("closeButton").clicked()
            else
                keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(Bro.App.language, data.from)
            compare(Qt.application.layoutDirection, data.from === "ar" ? Qt.RightToLeft : Qt.LeftToRight)
            compare(Bro.Settings.language, data.from)
            compare(Bro.Settings.writes, [])
        }

        function test_thePreviewTakesTheLanguagesDirection_data() {
            return [
                { tag: "Arabic to English", from: "ar", to: "en" },
                { tag: "Arabic to German", from: "ar", to: "de" },
                { tag: "English to Arabic", from: "en", to: "ar" },
                { tag: "German to English", from: "de", to: "en" },
            ]
        }
        // A language previewed shows in its own direction: the labels at its start edge, APPLY
        // after CANCEL in its reading order; APPLY then stores it.
        function test_thePreviewTakesTheLanguagesDirection(data) {
            startIn(data.from)
            open()
            chooseLanguage(data.to)
            wait(0)
            var rightToLeft = data.to === "ar"
            var apply = child("applyButton")
            var cancel = child("cancelButton")
            var applyX = apply.mapToItem(stage, 0, 0).x
            var cancelX = cancel.mapToItem(stage, 0, 0).x
            verify(rightToLeft ? applyX < cancelX : applyX > cancelX, "APPLY at " + applyX + ", CANCEL at " + cancelX)
            var box = child("languageBox")
            var label = null
            for (var i = 0; i < box.parent.children.length && label === null; ++i) {
                var item = box.parent.children[i]
                if (item.text === qsTranslate("OptionsDialog", "Interface Language"))
                    label = item
            }
            verify(label)
            // The form lays itself out again on the next frame.
            tryVerify(function () {
                var labelX = label.mapToItem(stage, 0, 0).x
                var boxX = box.mapToItem(stage, 0, 0).x
                return rightToLeft ? labelX > boxX : labelX < boxX
            }, 5000, "the label stands on the other side")

            mouseClick(apply)
            tryCompare(dialog, "visible", false)
            compare(Bro.Settings.language, data.to)
            compare(Bro.App.language, data.to)
        }

        function test_applyAfterALanguageSwitch_data() {
            return [
                { tag: "English to Arabic", from: "en", to: "ar", direction: Qt.RightToLeft, title: "الخيارات" },
                { tag: "Arabic to English", from: "ar", to: "en", direction: Qt.LeftToRight, title: "Options" },
                { tag: "German to Arabic", from: "de", to: "ar", direction: Qt.RightToLeft, title: "الخيارات" },
            ]
        }
        // The switch evaluates every binding again, as the program's does, which makes the lists
        // anew in the new language: what was chosen in them stays chosen, and APPLY stores it,
        // the language too, and closes the options in the new direction.
        function test_applyAfterALanguageSwitch(data) {
            startIn(data.from)
            open()
            var stereo = child("stereoBox")
            stereo.currentIndex = 1
            stereo.activated(1)
            var box = child("languageBox")
            chooseLanguage(data.to)
            compare(Qt.application.layoutDirection, data.direction)
            compare(dialog.title, data.title)
            compare(box.currentValue, data.to)
            verify(stereo.currentValue == Prj.Enum.Anaglyph)

            child("applyButton").clicked()
            tryCompare(dialog, "visible", false)
            compare(Bro.Settings.language, data.to)
            verify(Bro.Settings.stereoMode == Prj.Enum.Anaglyph)
            compare(Qt.application.layoutDirection, data.direction)
        }
    }
    // A language switch evaluates the engine's bindings again, the test's own among them: the
    // tests start from the event loop once the window shows, not from a binding that a switch
    // inside them would re-enter.
    Timer {
        running: testCase.windowShown
        interval: 0
        onTriggered: testCase.when = true
    }
}
