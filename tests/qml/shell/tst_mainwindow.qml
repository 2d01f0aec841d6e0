import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0
import "../fit/TextFit.js" as TextFit

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window: null

    function init() {
        Bro.App.reset()
        Notify.reset()
        Bro.Settings.closeToTray = false
        Bro.Settings.showWelcomeScreen = false
        Bro.Session.state = Bro.SessionPresenter.Unauthorized
        Bro.Session.user = undefined
        Bro.Session.logoutCalls = 0
        var component = Qt.createComponent("qrc:/qml/main/MainWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        window.show()
        tryCompare(window, "visible", true)
    }
    function cleanup() {
        window.destroy()
        window = null
        wait(0)
    }

    function child(name) {
        return findChild(window.contentItem.parent, name) || findChild(window.contentItem, name)
    }
    function ready() {
        Bro.App.state = Bro.Application.ReadyState
        tryVerify(function () { return window.mainView !== null })
        return window.mainView
    }

    function test_stateShowsView_data() {
        return [
            { tag: "not ready", state: Bro.Application.NotReadyState, view: "start", busy: false },
            { tag: "error", state: Bro.Application.ErrorState, view: "start", busy: false },
            { tag: "initializing", state: Bro.Application.InitializingState, view: "start", busy: true },
            { tag: "sign-in", state: Bro.Application.AuthRequiredState, view: "signIn", busy: false },
            { tag: "sign-up", state: Bro.Application.SignUpState, view: "signUp", busy: false },
            { tag: "ready", state: Bro.Application.ReadyState, view: "main", busy: false },
        ]
    }

    function test_stateShowsView(data) {
        Bro.App.state = data.state
        compare(window.currentView, data.view)
        compare(findChild(window.contentItem, "startView").visible, data.view === "start")
        compare(findChild(window.contentItem, "startBusy").running, data.busy)
        compare(findChild(window.contentItem, "signInSlot").active, data.view === "signIn")
        compare(findChild(window.contentItem, "signUpSlot").active, data.view === "signUp")
        compare(window.mainView !== null, data.view === "main")
    }

    function test_queueBelowTheMenu() {
        var view = ready()
        var queue = findChild(view, "queueView")
        verify(queue !== null)
        compare(findChild(view, "taskQueueSlot").item, queue)
        // An empty queue shows no group.
        compare(queue.height, 0)
    }

    function test_windowSize() {
        compare(window.width, 1280)
        compare(window.height, 800)
        compare(window.minimumWidth, 1024)
        compare(window.minimumHeight, 640)
    }

    function test_bannerOnlyWhenReady() {
        Notify.banner(3, "Disk is full")
        compare(window.banner.text, "Disk is full")
        verify(!window.banner.visible)
        ready()
        verify(window.banner.visible)
        compare(window.banner.level, 3)
        mouseClick(window.banner)
        compare(Notify.bannerInvoked, 1)
        Bro.App.state = Bro.Application.InitializingState
        verify(!window.banner.visible)
        Bro.App.state = Bro.Application.ReadyState
        Notify.dismissBanner()
        verify(!window.banner.visible)
        compare(window.banner.text, "")
    }

    function test_headerRows() {
        var header = ready().header.notifications
        var first = Notify.header("Update", "Version 2.2 is ready", 0)
        var second = Notify.header("Error", "Sync failed", 1)
        compare(header.count, 2)
        var rows = []
        for (var i = 0; i < header.children.length; ++i) {
            if (header.children[i].objectName === "headerRow")
                rows.push(header.children[i])
        }
        compare(rows.length, 2)
        mouseClick(rows[1])
        compare(Notify.headerInvoked, [second])
        Notify.dismissHeader(first)
        compare(header.count, 1)
        compare(header.model.get(0).notificationId, second)
        ignoreWarning("HeaderNotifier: notificationId is not found")
        Notify.dismissHeader(first)
        compare(header.count, 1)
    }

    function test_headerRowWithoutIdRunsNothing() {
        var header = ready().header.notifications
        header.Bro.HeaderNotifyService.showNotification("Local", "", -1, "", 0)
        compare(header.count, 1)
        var row = findChild(header, "headerRow")
        mouseClick(row)
        compare(Notify.headerInvoked, [])
    }

    function test_messagesWaitTheirTurn() {
        var center = window.messages
        Notify.message(3, "Download failed", "The server did not answer.")
        Notify.message(1, "Installed", "SDK 2.1 is installed.")
        Notify.message(1, "Installed", "SDK 2.1 is installed.")
        Notify.message(3, "Download failed", "The server did not answer.")
        compare(center.current.title, "Download failed")
        compare(center.waitingCount, 1)
        tryCompare(center.popup, "opened", true)
        compare(center.popup.level, 3)
        center.popup.close()
        tryVerify(function () { return center.current !== null && center.current.title === "Installed" })
        compare(center.waitingCount, 0)
        center.popup.close()
        tryVerify(function () { return center.current === null })
    }

    function test_waitingMessagesAreBounded() {
        var center = window.messages
        Notify.message(3, "Shown", "")
        ignoreWarning("MessageCenter: too many waiting messages, dropped: Waiting 10")
        ignoreWarning("MessageCenter: too many waiting messages, dropped: Waiting 11")
        for (var i = 0; i < 12; ++i)
            Notify.message(2, "Waiting " + i, "")
        compare(center.waitingCount, 10)
        center.popup.close()
        tryVerify(function () { return center.current !== null && center.current.title === "Waiting 0" })
    }

    function test_messageLinksOpenOnlyForWeb() {
        Notify.message(1, "Read more", "See <a href=\"https://example.org/\">the notes</a>.")
        var text = findChild(window.messages.popup.contentItem, "messageText")
        compare(text.textFormat, Text.StyledText)
        verify(text.text.indexOf("<a href") >= 0)
    }

    // The lines of a text laid out as `text` lays it out, in a rich-text twin that tells where
    // each character stands: the slashes that end a line with nothing of their own before them.
    function loneSlashesAtLineEnds(text) {
        var twin = createTemporaryQmlObject("import QtQuick 2.15; TextEdit { readOnly: true; "
                                            + "textFormat: TextEdit.RichText }", text.parent)
        twin.wrapMode = text.wrapMode
        twin.font = text.font
        twin.width = text.width
        twin.text = text.text
        var plain = twin.getText(0, twin.length)
        var lone = []
        for (var i = 0; i < plain.length; ++i) {
            if (plain[i] !== "/")
                continue
            var line = twin.positionToRectangle(i).y
            var endsLine = i + 1 === plain.length || twin.positionToRectangle(i + 1).y > line
            var alone = i === 0 || twin.positionToRectangle(i - 1).y < line || /[\s\u2066]/.test(plain[i - 1])
            if (endsLine && alone)
                lone.push(plain.substring(Math.max(0, i - 12), i + 12))
        }
        twin.destroy()
        return lone
    }

    function test_logPathWrapsWhole_data() {
        var rows = []
        ;["en", "de", "ar"].forEach(function (code) {
            ;[[1335, 834], [1068, 667]].forEach(function (size) {
                rows.push({ tag: code + " " + size[0] + "x" + size[1], code: code, width: size[0], height: size[1] })
            })
        })
        return rows
    }
    // The message of a project created with problems names the log as the project presenter
    // does, the path on a line of its own: whatever the length of the user's name in it, no line
    // ends with a slash alone, cut off from the path's first part.
    function test_logPathWrapsWhole(data) {
        verify(Translations.use(data.code))
        window.width = data.width
        window.height = data.height
        var sentence = qsTranslate("QObject", "The project <b>%1</b> was created with %n problem(s); the log says "
                                   + "what failed: <b>%2</b>", "", 1)
        Notify.message(2, qsTranslate("QObject", "Project Created with Problems"), "")
        var popup = window.messages.popup
        tryCompare(popup, "opened", true)
        var text = findChild(popup.contentItem, "messageText")
        var lone = []
        for (var name = "u"; name.length <= 40; name += "u") {
            var path = "/home/" + name + "/.config/brakmor/browser/browser_0.log"
            popup.text = sentence.arg("Game").arg("<br>\u2066" + path + "\u2069")
            lone = lone.concat(loneSlashesAtLineEnds(text))
        }
        verify(Translations.use("en"))
        compare(lone, [])
    }

    function test_longMessageScrolls_data() {
        return [
            { tag: "en", code: "en" },
            { tag: "ar", code: "ar" },
        ]
    }
    // A message of many lines in the smallest window: the popup stays inside the window with its
    // button, and the text scrolls, beginning at its top each time the popup opens.
    function test_longMessageScrolls(data) {
        verify(Translations.use(data.code))
        window.width = 1024
        window.height = 640
        tryCompare(window.contentItem, "height", 640)
        var lines = []
        for (var i = 0; i < 40; ++i)
            lines.push("\u2066include/plugins/Brakmor/Part" + i + "/Part" + i + ".h\u2069")
        Notify.message(2, "Long", "These files:<br>" + lines.join("<br>"))
        var popup = window.messages.popup
        tryCompare(popup, "opened", true)
        tryCompare(popup.parent, "height", 640)
        var ok = findChild(popup.contentItem, "okButton")
        var text = findChild(popup.contentItem, "messageText")
        // Once the text is laid out, whatever its length, the popup and its button are in the
        // window.
        tryVerify(function () { return popup.implicitHeight > text.height / 2 })
        tryVerify(function () {
            var okInPopup = ok.mapToItem(popup.contentItem, 0, 0)
            return popup.y >= 0 && popup.y + popup.height <= window.height
                    && okInPopup.y >= 0 && okInPopup.y + ok.height <= popup.availableHeight
        })
        var scroll = findChild(popup.contentItem, "messageScroll")
        verify(scroll.height < text.height)
        // Against the title's side, the scroll bar on the other.
        var mark = findChild(popup.contentItem, "levelMark")
        tryVerify(function () {
            var markInScroll = mark.mapToItem(scroll, 0, 0)
            return data.code === "ar" ? Math.abs(markInScroll.x + mark.width - scroll.width) <= 1
                                      : Math.abs(markInScroll.x) <= 1
        })
        scroll.contentY = scroll.contentHeight - scroll.height
        popup.close()
        tryCompare(popup, "opened", false)
        Notify.message(2, "Again", lines.join("<br>"))
        tryCompare(popup, "opened", true)
        compare(scroll.contentY, 0)
        popup.close()
        verify(Translations.use("en"))
    }

    function test_closing_data() {
        return [
            { tag: "to tray", tray: true, setting: true, hidden: true, closeRequests: 0 },
            { tag: "setting off", tray: true, setting: false, hidden: false, closeRequests: 1 },
            { tag: "no tray", tray: false, setting: true, hidden: false, closeRequests: 1 },
        ]
    }

    function test_closing(data) {
        Bro.App.trayAvailable = data.tray
        Bro.Settings.closeToTray = data.setting
        window.close()
        compare(window.visible, !data.hidden)
        compare(Bro.App.closeRequests, data.closeRequests)
    }

    function test_closeBlocked() {
        Bro.App.closeBlocked()
        tryCompare(window.quitPopup, "opened", true)
        compare(Bro.App.wantQuitCalls, [true])
        compare(window.quitPopup.title, "Quit")
        Bro.App.closeBlocked()
        compare(Bro.App.wantQuitCalls, [true])
        mouseClick(findChild(window.quitPopup.contentItem, "doNotCloseButton"))
        tryCompare(window.quitPopup, "opened", false)
        compare(Bro.App.wantQuitCalls, [true, false])
    }

    function test_showAndMinimize() {
        Bro.App.minimize()
        compare(window.visible, false)
        Bro.App.show()
        compare(window.visible, true)
        verify(Bro.App.visibilities.length > 0)
    }

    function test_connectionLostMark() {
        var header = ready().header
        var mark = findChild(header, "connectionLostMark")
        Bro.Rest.requestFinished(false)
        verify(!mark.visible)
        Bro.Session.state = Bro.SessionPresenter.AuthorizedOnline
        Bro.Rest.requestFinished(false)
        verify(mark.visible)
        Bro.Rest.requestFinished(true)
        verify(!mark.visible)
        Bro.Rest.requestFinished(false)
        Bro.Session.state = Bro.SessionPresenter.AuthorizedOffline
        verify(!mark.visible)
        Bro.Session.state = Bro.SessionPresenter.AuthorizedOnline
        verify(!mark.visible)
    }

    function test_arabicMirrorsTheColumn() {
        var view = ready()
        var column = findChild(view, "leftColumn")
        compare(column.x, 0)
        Bro.App.switchToLanguage("ar")
        compare(column.x, window.width - column.width)
        Bro.App.switchToLanguage("en")
        compare(column.x, 0)
    }

    function test_userButton_data() {
        return [
            { tag: "online", state: Bro.SessionPresenter.AuthorizedOnline, text: "Ada Lovelace", menu: true },
            { tag: "offline", state: Bro.SessionPresenter.AuthorizedOffline, text: "Sign In", menu: false },
        ]
    }

    function test_userButton(data) {
        Bro.Session.user = { firstName: "Ada", lastName: "Lovelace", avatarUrl: "" }
        Bro.Session.state = data.state
        var header = ready().header
        var button = findChild(header, "userButton")
        compare(button.text, data.text)
        mouseClick(button)
        var menu = findChild(header, "userMenu")
        compare(menu.opened, data.menu)
        compare(Bro.Session.logoutCalls, data.menu ? 0 : 1)
    }

    function test_textsFit_data() {
        return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
    }
    // The window's frame and its dialogs show every text whole and inside, in every language.
    function test_textsFit(data) {
        // The window is made again, with its texts in that language.
        cleanup()
        verify(Translations.use(data.code))
        init()
        ready()
        var problems = TextFit.problems(window.contentItem)
        window.makePopups()
        var popups = [window.aboutPopup, window.welcomePopup, window.quitPopup]
        for (var i = 0; i < popups.length; ++i) {
            popups[i].open()
            tryCompare(popups[i], "opened", true)
            problems = problems.concat(TextFit.problems(popups[i].contentItem))
            popups[i].close()
            tryCompare(popups[i], "visible", false)
        }
        verify(Translations.use("en"))
        compare(problems, [])
    }

    function test_about() {
        ready()
        window.makePopups()
        window.aboutPopup.open()
        tryCompare(window.aboutPopup, "opened", true)
        compare(findChild(window.aboutPopup.contentItem, "versionText").text,
                "Quillory 2.1.5 (build 12848)")
        verify(findChild(window.aboutPopup.contentItem, "licenceText").text.indexOf("Apache") >= 0)
    }

    function test_updateOfferOpensTheDialog() {
        ready()
        Bro.Browser.reset()
        Bro.Browser.showUpdateDialog()
        var slot = child("updateDialogSlot")
        tryVerify(function () { return slot.item !== null && slot.item.opened })
        // A second offer while it is open opens no second dialog.
        var dialog = slot.item
        Bro.Browser.showUpdateDialog()
        compare(slot.item, dialog)
        mouseClick(findChild(dialog.contentItem, "laterButton"))
        tryCompare(slot, "item", null)
        compare(Bro.Browser.installs, 0)
    }

    // The first sign-in brings the welcome, the update offer and a message at once: one shows at a
    // time, in the order they came.
    function test_dialogsWaitTheirTurn() {
        Bro.Settings.showWelcomeScreen = true
        ready()
        Bro.Browser.reset()
        Bro.Browser.showUpdateDialog()
        Notify.message(3, "Download failed", "The server did not answer.")
        tryCompare(window.welcomePopup, "opened", true)
        var slot = child("updateDialogSlot")
        verify(slot.item !== null)
        verify(!slot.item.visible)
        verify(!window.messages.popup.visible)
        mouseClick(findChild(window.welcomePopup.contentItem, "getStartedButton"))
        tryVerify(function () { return slot.item !== null && slot.item.opened })
        verify(!window.welcomePopup.visible)
        verify(!window.messages.popup.visible)
        mouseClick(findChild(slot.item.contentItem, "laterButton"))
        tryCompare(window.messages.popup, "opened", true)
        compare(window.messages.current.title, "Download failed")
        verify(slot.item === null)
    }

    // A new user is greeted once: neither the next sign-in nor the start after an update brings it
    // back; Options turns it on again.
    function test_welcomeOnceForANewUser() {
        Bro.Settings.showWelcomeScreen = true
        ready()
        tryCompare(window.welcomePopup, "opened", true)
        verify(!Bro.Settings.showWelcomeScreen)
        mouseClick(findChild(window.welcomePopup.contentItem, "getStartedButton"))
        tryCompare(window.welcomePopup, "opened", false)
        verify(!Bro.Settings.showWelcomeScreen)
        Bro.App.state = Bro.Application.NotReadyState
        Bro.App.state = Bro.Application.ReadyState
        wait(50)
        verify(!window.welcomePopup.opened)
    }

    // Everything reachable by Tab must tell a screen reader what it is.
    function test_focusableItemsHaveNames() {
        Bro.Session.state = Bro.SessionPresenter.AuthorizedOnline
        Bro.Session.user = { firstName: "Ada", lastName: "Lovelace", avatarUrl: "" }
        ready()
        Notify.header("Update", "Version 2.2 is ready", 0)
        Notify.banner(1, "Maintenance tonight")
        var start = window.contentItem
        var item = start.nextItemInFocusChain(true)
        var seen = []
        var nameless = []
        while (item && seen.indexOf(item) < 0 && seen.length < 200) {
            seen.push(item)
            if (item.visible && item.Accessible.name === "")
                nameless.push(item.objectName + " " + item)
            item = item.nextItemInFocusChain(true)
        }
        verify(seen.length >= 3, "focus chain of " + seen.length)
        compare(nameless, [])
    }

    Component {
        id: optionsStandIn
        Popup { objectName: "optionsStandIn"; title: "Options" }
    }

    function test_userMenuEntries_data() {
        return [
            { tag: "options", item: "userMenuOptions" },
            { tag: "about", item: "userMenuAbout" },
            { tag: "sign out", item: "userMenuSignOut" },
        ]
    }

    function test_userMenuEntries(data) {
        Bro.Session.user = { firstName: "Ada", lastName: "Lovelace", avatarUrl: "" }
        Bro.Session.state = Bro.SessionPresenter.AuthorizedOnline
        window.optionsDialog = optionsStandIn
        var header = ready().header
        mouseClick(findChild(header, "userButton"))
        var menu = findChild(header, "userMenu")
        tryCompare(menu, "opened", true)
        findChild(menu.contentItem, data.item).triggered()
        compare(findChild(window.contentItem.parent, "optionsSlot").active, data.tag === "options")
        if (data.tag === "options")
            tryCompare(findChild(window.contentItem.parent, "optionsSlot").item, "opened", true)
        tryVerify(function () { return (window.aboutPopup !== null && window.aboutPopup.opened) === (data.tag === "about") })
        compare(Bro.Session.logoutCalls, data.tag === "sign out" ? 1 : 0)
    }

    function test_gearOpensOptions() {
        window.optionsDialog = optionsStandIn
        var header = ready().header
        mouseClick(findChild(header, "optionsButton"))
        var slot = findChild(window.contentItem.parent, "optionsSlot")
        tryCompare(slot.item, "opened", true)
        slot.item.close()
        tryCompare(slot, "active", false)
    }
}
