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
        name: "SignUpPage"
        when: windowShown

        property var page: null
        readonly property string nameText: "<b>INVALID INPUT</b><br/>Make sure the value is under 50 characters and contains only letters, numbers, '-', '_', '.' or spaces."
        readonly property string credentialsText: "<b>INVALID CREDENTIALS</b><br/>Make sure email is valid and password contains at least 6 symbols."
        readonly property string requiredText: "<b>REQUIRED FIELDS</b><br/>Fill in every field marked in red."
        readonly property string consentText: "You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration."

        function createPage(width, height) {
            var component = Qt.createComponent("qrc:/qml/session/SignUpPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(stage, { width: width || 1024, height: height || 768, resendInterval: 100 })
            verify(page)
            return page
        }
        function init() {
            Bro.App.reset()
            Bro.App.state = Bro.Application.SignUpState
            Bro.Session.reset()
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
        function fill(first, last, email, password, consent) {
            child("firstNameField").text = first
            child("lastNameField").text = last
            child("emailField").text = email
            child("passwordField").text = password
            child("consentBox").checked = consent
        }
        function repeat(c, n) {
            var s = ""
            for (var i = 0; i < n; ++i)
                s += c
            return s
        }
        function submit() {
            child("submitFormButton").clicked()
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // Every text of the sign-up page shows whole, inside the page, in every language and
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

        function test_consentStandsUnderTheNewsBox_data() {
            var rows = []
            ;["en", "de", "ar"].forEach(function (code) {
                rows.push({ tag: code + " 1335x834", code: code, width: 1335, height: 834 })
                rows.push({ tag: code + " 1068x667", code: code, width: 1068, height: 667 })
            })
            return rows
        }
        // The terms box stands where the news box above it stands, and its sentence where the
        // news box's text stands, from the left or, mirrored, from the right.
        function test_consentStandsUnderTheNewsBox(data) {
            verify(Translations.use(data.code))
            var mirrored = data.code === "ar"
            stage.LayoutMirroring.enabled = mirrored
            stage.LayoutMirroring.childrenInherit = true
            createPage(data.width, data.height)
            var news = child("newsBox")
            var consent = child("consentBox")
            var sentence = child("consentText")
            var edge = function (item, start, end) {
                var at = item.mapToItem(stage, 0, 0).x
                return mirrored ? at + item.width - end : at + start
            }
            var newsMark = edge(news.indicator, 0, 0)
            var consentMark = edge(consent.indicator, 0, 0)
            var newsText = edge(news.contentItem, news.contentItem.leftPadding, news.contentItem.rightPadding)
            var consentText = edge(sentence, 0, 0)
            stage.LayoutMirroring.enabled = false
            verify(Translations.use("en"))
            compare(consentMark, newsMark)
            compare(consentText, newsText)
        }

        function test_formValidation_data() {
            var ok = { first: "Ada", last: "Lovelace", email: "a@b.cd", password: "secret", consent: true }
            function row(tag, changes, alert) {
                var r = { tag: tag, alert: alert }
                for (var k in ok)
                    r[k] = changes.hasOwnProperty(k) ? changes[k] : ok[k]
                return r
            }
            return [
                row("valid", {}, ""),
                row("empty first name", { first: "" }, requiredText),
                row("empty e-mail", { email: "" }, requiredText),
                row("empty password", { password: "" }, requiredText),
                row("all empty", { first: "", last: "", email: "", password: "" }, requiredText),
                row("one character", { first: "A" }, ""),
                row("50 characters", { last: repeat("x", 50) }, ""),
                row("51 characters", { last: repeat("x", 51) }, nameText),
                row("exclamation mark", { first: "Ada!" }, nameText),
                row("letters of other scripts", { first: "Жанна-Мари_1 .x", last: "李" }, ""),
                row("e-mail without domain", { email: "a@b" }, credentialsText),
                row("e-mail of 160 characters", { email: repeat("a", 155) + "@b.cd" }, credentialsText),
                row("e-mail of 159 characters", { email: repeat("a", 154) + "@b.cd" }, ""),
                row("password of 5", { password: repeat("p", 5) }, credentialsText),
                row("password of 6", { password: repeat("p", 6) }, ""),
                row("password of 4096", { password: repeat("p", 4096) }, ""),
                row("password of 4097", { password: repeat("p", 4097) }, credentialsText),
                row("no consent", { consent: false }, consentText),
            ]
        }
        function test_formValidation(data) {
            createPage()
            fill(data.first, data.last, data.email, data.password, data.consent)
            submit()
            compare(child("formAlert").text, data.alert)
            if (data.alert === "") {
                compare(Bro.Session.calls.length, 1)
                compare(Bro.Session.calls[0], ["signUp", data.first, data.last, data.email, data.password, "US", false, true])
            } else {
                compare(Bro.Session.calls.length, 0)
            }
        }

        function test_bannerClearsOnceTheFieldsAreRight_data() {
            return [
                { tag: "required", first: "", email: "", alert: requiredText },
                { tag: "invalid", first: "Ada!", email: "a@b", alert: nameText },
            ]
        }
        function test_bannerClearsOnceTheFieldsAreRight(data) {
            createPage()
            fill(data.first, "Lovelace", data.email, "secret", true)
            submit()
            compare(child("formAlert").text, data.alert)
            verify(child("firstNameField").error)
            verify(child("emailField").error)

            child("firstNameField").text = "Ada"
            verify(!child("firstNameField").error)
            compare(child("formAlert").text, data.alert)
            child("emailField").text = "a@b"
            verify(child("emailField").error)
            compare(child("formAlert").text, data.alert)

            child("emailField").text = "a@b.cd"
            verify(!child("emailField").error)
            compare(child("formAlert").text, "")
            compare(Bro.Session.calls.length, 0)
        }

        function test_submitWaitsForTheCountries() {
            Bro.Session.isCountriesReady = false
            createPage()
            var button = child("submitFormButton")
            var box = child("countryBox")
            verify(!button.enabled)
            verify(box.pending)
            compare(box.displayText, "Auto-detect...")
            Bro.Session.countryByIp = "DE"
            Bro.Session.isCountriesReady = true
            Bro.Session.countryByIpChanged()
            verify(button.enabled)
            compare(box.currentValue, "DE")
        }

        function toCodeStep() {
            createPage()
            fill("Ada", "Lovelace", "a@b.cd", "secret", true)
            submit()
            Bro.Session.verificationCodeIdReceived("code-1")
            compare(page.step, 1)
        }

        function test_sameDataGoesStraightToTheCode() {
            toCodeStep()
            child("backLink").linkActivated("back")
            compare(page.step, 0)
            submit()
            compare(page.step, 1)
            compare(Bro.Session.calls.length, 1)
        }

        function test_codeStep() {
            toCodeStep()
            var again = child("sendAgainButton")
            verify(!again.enabled)
            tryVerify(function () { return again.enabled }, 2000)
            again.clicked()
            verify(!again.enabled)
            compare(Bro.Session.calls[1], ["refreshVerificationCode", "code-1"])
            Bro.Session.verificationCodeIdReceived("code-2")

            child("submitCodeButton").clicked()
            verify(child("codeField").error)
            compare(Bro.Session.calls.length, 2)

            child("codeField").text = "000000"
            child("submitCodeButton").clicked()
            compare(Bro.Session.calls[2], ["confirmEmail", "code-2", "000000"])
            verify(child("codeSpinner").visible)
            Bro.Session.errorOccured("<b>CODE IS INCORRECT</b>")
            verify(!child("codeSpinner").visible)
            compare(child("codeAlert").text, "<b>CODE IS INCORRECT</b>")

            child("submitCodeButton").clicked()
            Bro.Settings.showWelcomeScreen = true
            Bro.Session.verificationCodeConfirmed()
            compare(page.step, 2)
            // The account's welcome is the one welcome: the window's greeting does not follow it.
            verify(!Bro.Settings.showWelcomeScreen)
            child("getStartedButton").clicked()
            compare(Bro.Session.state, Bro.SessionPresenter.AuthorizedOnline)
        }
    }
}
