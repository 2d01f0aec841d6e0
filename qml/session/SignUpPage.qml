import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtQuick.Layouts 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "SignUpRules.js" as Rules

// Sign-up in three steps: the account form, the code sent by e-mail, and the welcome.
FocusScope {
    id: page

    objectName: "signUpPage"

    // How long "Send again" stays off after the code step is shown and after each use.
    property int resendInterval: 60000
    property string codeId
    // The form data that the service accepted last; the same data again goes straight to step 2.
    property string acceptedData
    property int step: 0

    readonly property string invalidNameText: qsTr("<b>INVALID INPUT</b><br/>Make sure the value is under 50 characters and contains only letters, numbers, '-', '_', '.' or spaces.")
    readonly property string invalidCredentialsText: qsTr("<b>INVALID CREDENTIALS</b><br/>Make sure email is valid and password contains at least 6 symbols.")
    readonly property string requiredText: qsTr("<b>REQUIRED FIELDS</b><br/>Fill in every field marked in red.")
    readonly property string consentText: qsTr("You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.")

    function formData() {
        return JSON.stringify([firstName.text, lastName.text, email.text, password.text,
                               countryBox.currentValue, newsBox.checked])
    }

    function fieldsInError() {
        return firstName.error || lastName.error || email.error || password.error
    }

    // A field marked wrong stays marked until its text is right; the banner about the fields
    // goes once none is marked.
    function recheck(field, valid) {
        if (field.error)
            field.error = !valid
        if (!fieldsInError() && [invalidNameText, invalidCredentialsText, requiredText].indexOf(formAlert.text) >= 0)
            formAlert.text = ""
    }

    function submitForm() {
        firstName.error = !Rules.isValidName(firstName.text)
        lastName.error = !Rules.isValidName(lastName.text)
        email.error = !Rules.isValidEmail(email.text)
        password.error = !Rules.isValidPassword(password.text)
        if ([firstName, lastName, email, password].some(function(field) { return field.text === "" })) {
            formAlert.text = requiredText
            return
        }
        if (firstName.error || lastName.error) {
            formAlert.text = invalidNameText
            return
        }
        if (email.error || password.error) {
            formAlert.text = invalidCredentialsText
            return
        }
        if (!consentBox.checked) {
            formAlert.text = consentText
            return
        }
        formAlert.text = ""
        if (codeId !== "" && acceptedData === formData()) {
            showCodeStep()
            return
        }
        Bro.Session.signUp(firstName.text, lastName.text, email.text, password.text,
                           countryBox.currentValue, newsBox.checked, true)
    }

    function showCodeStep() {
        step = 1
        codeAlert.text = ""
        resendTimer.restart()
        codeField.forceActiveFocus()
    }

    function submitCode() {
        codeField.error = codeField.text === ""
        if (codeField.error)
            return
        codeAlert.text = ""
        spinner.running = true
        Bro.Session.confirmEmail(codeId, codeField.text)
    }

    function selectCountry() {
        countryBox.currentIndex = Math.max(0, countryBox.indexOfValue(Bro.Session.countryByIp))
    }

    Connections {
        target: Bro.Session
        function onVerificationCodeIdReceived(code_id) {
            page.codeId = code_id
            if (page.step === 0) {
                page.acceptedData = page.formData()
                page.showCodeStep()
            }
        }
        function onVerificationCodeConfirmed() {
            spinner.running = false
            // This step welcomes the new user; the window's welcome would say it a second time.
            Bro.Settings.showWelcomeScreen = false
            page.step = 2
        }
        function onErrorOccured(error) {
            spinner.running = false
            if (page.step === 0)
                formAlert.text = error
            else
                codeAlert.text = error
        }
        function onCountryByIpChanged() {
            page.selectCountry()
        }
    }

    Timer {
        id: resendTimer
        interval: page.resendInterval
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.Palette.background
    }

    // Each step is centred by itself: a height bound to a step's own implicit height loops while
    // a translated text wraps.
    Item {
        anchors.fill: parent

        ColumnLayout {
            objectName: "formStep"
            anchors.centerIn: parent
            width: 440
            visible: page.step === 0
            spacing: Theme.Metrics.spacing

            Ui.H5Text {
                text: qsTr("Create an account")
            }
            Ui.AlertArea {
                id: formAlert
                objectName: "formAlert"
                Layout.fillWidth: true
                level: 3
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.Metrics.spacing
                Ui.UTextField {
                    id: firstName
                    objectName: "firstNameField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("First name")
                    onTextChanged: page.recheck(firstName, Rules.isValidName(text))
                }
                Ui.UTextField {
                    id: lastName
                    objectName: "lastNameField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Last name")
                    onTextChanged: page.recheck(lastName, Rules.isValidName(text))
                }
            }
            Ui.UTextField {
                id: email
                objectName: "emailField"
                Layout.fillWidth: true
                placeholderText: qsTr("Email")
                onTextChanged: page.recheck(email, Rules.isValidEmail(text))
            }
            Ui.UTextField {
                id: password
                objectName: "passwordField"
                Layout.fillWidth: true
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
                onTextChanged: page.recheck(password, Rules.isValidPassword(text))
            }
            Ui.UComboBox {
                id: countryBox
                objectName: "countryBox"
                Layout.fillWidth: true
                accessibleName: qsTr("Country")
                model: Bro.Session.countriesModel
                pending: !Bro.Session.isCountriesReady
                displayText: pending ? qsTr("Auto-detect...") : currentText
                Component.onCompleted: page.selectCountry()
            }
            Ui.UCheckBox {
                id: newsBox
                objectName: "newsBox"
                text: qsTr("Send me news and updates")
            }
            // A box without a text centres its mark in the room a text would leave: this one is as
            // wide as its mark, so that the mark stands under the news box's mark and the sentence
            // beside it where the news box's text stands.
            RowLayout {
                Layout.fillWidth: true
                spacing: consentBox.spacing - consentBox.rightPadding
                Ui.UCheckBox {
                    id: consentBox
                    objectName: "consentBox"
                    implicitWidth: leftPadding + implicitIndicatorWidth + rightPadding
                    Accessible.name: qsTr("I accept the Terms of Use and the Privacy Policy")
                }
                Ui.TextWordWrap {
                    objectName: "consentText"
                    Layout.fillWidth: true
                    text: qsTr("I accept the <a href=\"%1\">Terms of Use</a> and the <a href=\"%2\">Privacy Policy</a>")
                          .arg(Bro.Links.terms).arg(Bro.Links.privacy)
                }
            }
            Ui.UHButton {
                objectName: "submitFormButton"
                Layout.fillWidth: true
                text: qsTr("SUBMIT")
                enabled: Bro.Session.isCountriesReady
                onClicked: page.submitForm()
            }
            Ui.TextWordWrap {
                objectName: "signInLink"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Already have an account? <a href=\"signin\">Sign in</a>")
                onLinkActivated: Bro.App.state = Bro.Application.AuthRequiredState
            }
        }

        ColumnLayout {
            objectName: "codeStep"
            anchors.centerIn: parent
            width: 440
            visible: page.step === 1
            spacing: Theme.Metrics.spacing

            Ui.H5Text {
                text: qsTr("Confirm your email")
            }
            Ui.TextWordWrap {
                Layout.fillWidth: true
                text: qsTr("We have sent a code to %1. Enter it below.").arg(email.text)
            }
            Ui.AlertArea {
                id: codeAlert
                objectName: "codeAlert"
                Layout.fillWidth: true
                level: 3
            }
            Ui.UTextField {
                id: codeField
                objectName: "codeField"
                Layout.fillWidth: true
                placeholderText: qsTr("Code")
                onTextChanged: error = false
                onAccepted: page.submitCode()
            }
            RowLayout {
                Layout.fillWidth: true
                Ui.UHButton {
                    objectName: "submitCodeButton"
                    Layout.fillWidth: true
                    text: qsTr("SUBMIT")
                    onClicked: page.submitCode()
                }
                T.BusyIndicator {
                    id: spinner
                    objectName: "codeSpinner"
                    running: false
                    visible: running
                }
            }
            Ui.UHButton {
                objectName: "sendAgainButton"
                Layout.fillWidth: true
                type: Ui.UHButton.Grey
                text: qsTr("Send again")
                enabled: !resendTimer.running
                onClicked: {
                    resendTimer.restart()
                    Bro.Session.refreshVerificationCode(page.codeId)
                }
            }
            Ui.TextWordWrap {
                objectName: "backLink"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("<a href=\"back\">Back</a>")
                onLinkActivated: page.step = 0
            }
        }

        ColumnLayout {
            objectName: "successStep"
            anchors.centerIn: parent
            width: 440
            visible: page.step === 2
            spacing: Theme.Metrics.margin

            Ui.H5Text {
                text: qsTr("Welcome!")
            }
            Ui.TextWordWrap {
                Layout.fillWidth: true
                text: qsTr("Your account is ready.")
            }
            Ui.UHButton {
                objectName: "getStartedButton"
                Layout.fillWidth: true
                text: qsTr("GET STARTED")
                onClicked: Bro.Session.state = Bro.SessionPresenter.AuthorizedOnline
            }
            Ui.UHButton {
                objectName: "successOfflineButton"
                Layout.fillWidth: true
                type: Ui.UHButton.Grey
                text: qsTr("Go Offline")
                onClicked: Bro.Session.goOffline()
            }
        }
    }

    Rectangle {
        objectName: "blockingOverlay"
        anchors.fill: parent
        visible: Bro.Session.blocked && page.step === 0
        color: Qt.rgba(1, 1, 1, 0.6)
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
