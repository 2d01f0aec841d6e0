import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "../fit/TextFit.js" as TextFit

// The pages live in the visible stage: below the invisible TestCase nothing shows.
Item {
    id: stage
    width: 1024
    height: 768

    TestCase {
        id: testCase
        name: "LoginPage"
        when: windowShown

        property var page: null

        function createPage() {
            var component = Qt.createComponent("qrc:/qml/session/LoginPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(stage, { width: 1024, height: 768 })
            verify(page)
            return page
        }
        function init() {
            Bro.App.reset()
            Bro.App.state = Bro.Application.AuthRequiredState
            Bro.Session.reset()
            Bro.Settings.language = "en"
        }
        function cleanup() {
            if (page)
                page.destroy()
            page = null
            wait(0)
        }
        function child(name) {
            return findChild(page, name)
        }
        function click(name) {
            var item = child(name)
            verify(item, name)
            mouseClick(item)
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // Every text of the sign-in page shows whole, inside the page, in every language and
        // mirrored in Arabic.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.LayoutMirroring.childrenInherit = true
            createPage()
            var problems = TextFit.problems(page)
            stage.LayoutMirroring.enabled = false
            verify(Translations.use("en"))
            compare(problems, [])
        }

        function test_emptyFieldsAreMarkedAndNothingIsSent_data() {
            return [
                { tag: "both empty", login: "", password: "", loginError: true, passwordError: true },
                { tag: "no password", login: "demo", password: "", loginError: false, passwordError: true },
                { tag: "no login", login: "", password: "demo", loginError: true, passwordError: false },
            ]
        }
        function test_emptyFieldsAreMarkedAndNothingIsSent(data) {
            createPage()
            page.login.text = data.login
            page.password.text = data.password
            click("signInButton")
            compare(page.login.error, data.loginError)
            compare(page.password.error, data.passwordError)
            compare(Bro.Session.calls.length, 0)
        }

        function test_requiredFieldKeepsClearOfWhatFollows_data() {
            return ["en", "de", "ar"].map(function (code) { return { tag: code, code: code } })
        }
        // The reason under an empty field has the room of a line to itself: it touches neither
        // the next field nor the download server's label.
        function test_requiredFieldKeepsClearOfWhatFollows(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.LayoutMirroring.childrenInherit = true
            createPage()
            click("signInButton")
            waitForRendering(page)
            var gaps = [["loginField", "passwordField"], ["passwordField", "mirrorLabel"]].map(function (pair) {
                var mark = findChild(child(pair[0]), "errorMark")
                var next = child(pair[1])
                return { name: pair[0], shown: mark.visible && next.visible,
                         gap: next.mapToItem(null, 0, 0).y - mark.mapToItem(null, 0, mark.height).y }
            })
            stage.LayoutMirroring.enabled = false
            verify(Translations.use("en"))
            gaps.forEach(function (each) {
                verify(each.shown, each.name)
                verify(each.gap >= 8, each.name + ": " + each.gap + " px to what follows")
            })
        }

        function test_signInSendsTheFieldsAndClearsTheError() {
            createPage()
            Bro.Session.errorOccured("Login could not be found.")
            compare(page.alert.text, "Login could not be found.")
            verify(page.alert.visible)
            page.login.text = "demo"
            page.password.text = "secret"
            page.remember.checked = true
            click("signInButton")
            compare(Bro.Session.calls, [["login", "demo", "secret", true]])
            compare(page.alert.text, "")
        }

        function test_errorsShowOnlyWhileSignInIsAsked() {
            createPage()
            Bro.App.state = Bro.Application.InitializingState
            Bro.Session.errorOccured("late")
            compare(page.alert.text, "")
        }

        function test_overlayWhileBlocked() {
            createPage()
            verify(!child("blockingOverlay").visible)
            Bro.Session.blocked = true
            verify(child("blockingOverlay").visible)
            Bro.Session.blocked = false
            verify(!child("blockingOverlay").visible)
        }

        function test_lastCredentialsPrefill_data() {
            return [
                { tag: "remembered", last: "demo", text: "demo", checked: true },
                { tag: "nothing", last: "", text: "", checked: false },
            ]
        }
        function test_lastCredentialsPrefill(data) {
            Bro.Session.lastLogin = data.last
            createPage()
            compare(page.login.text, data.text)
            compare(page.remember.checked, data.checked)
        }

        function test_mirrorChoice_data() {
            return [
                { tag: "one mirror", count: 1, enabled: false },
                { tag: "two mirrors", count: 2, enabled: true },
            ]
        }
        function test_mirrorChoice(data) {
            Bro.Session.mirrorCount = data.count
            Bro.Session.mirrorId = data.count > 1 ? "eu" : "local"
            createPage()
            compare(page.mirrors.enabled, data.enabled)
            compare(page.mirrors.currentValue, data.count > 1 ? "eu" : "local")
            verify(page.mirrors.visible)
            if (data.enabled) {
                page.mirrors.currentIndex = 0
                page.mirrors.activated(0)
                compare(Bro.Session.calls, [["setMirrorId", "local"]])
            }
        }

        function test_languageStoredAndSwitchedAtOnce() {
            createPage()
            var box = child("languageBox")
            compare(box.currentValue, "en")
            box.currentIndex = 2
            box.activated(2)
            compare(Bro.Settings.language, "ar")
            compare(Qt.application.layoutDirection, Qt.RightToLeft)
        }

        function test_goOfflineAndSignUp() {
            createPage()
            click("goOfflineButton")
            compare(Bro.Session.calls, [["goOffline"]])
            var link = child("signUpLink")
            link.linkActivated("signup")
            compare(Bro.App.state, Bro.Application.SignUpState)
        }

        // The message of an expired session opens before the sign-in page appears behind it.
        function test_sessionExpiredBoxKeepsTheKeyboard() {
            var component = Qt.createComponent("qrc:/qml/notifications/MessagePopup.qml")
            compare(component.status, Component.Ready, component.errorString())
            var box = createTemporaryObject(component, stage, { level: 0, title: "Session expired",
                text: "Session has expired or your account has been used to login from another computer." })
            box.open()
            tryCompare(box, "opened", true)
            createPage()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_B)
            compare(page.login.text, "")
            compare(page.password.text, "")
            verify(box.opened)
            keyClick(Qt.Key_Return)
            tryCompare(box, "opened", false)
        }
    }
}
