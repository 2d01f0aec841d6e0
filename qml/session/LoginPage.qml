import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtQuick.Layouts 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Sign-in: login and password, "Remember me", the service mirror and the interface language.
// Errors of the session show while the application asks for sign-in; an overlay covers the page
// while a request runs.
FocusScope {
    id: page

    objectName: "loginPage"

    readonly property alias login: loginField
    readonly property alias password: passwordField
    readonly property alias remember: rememberBox
    readonly property alias mirrors: mirrorBox
    readonly property alias alert: alertArea

    function submit() {
        loginField.error = loginField.text === ""
        passwordField.error = passwordField.text === ""
        if (loginField.error || passwordField.error)
            return
        alertArea.text = ""
        Bro.Session.login(loginField.text, passwordField.text, rememberBox.checked)
    }

    Component.onCompleted: {
        const credentials = Bro.Session.getLastCredentials()
        if (credentials) {
            loginField.text = credentials.username
            rememberBox.checked = true
        }
        loginField.forceActiveFocus()
    }

    Connections {
        target: Bro.Session
        function onErrorOccured(error) {
            if (Bro.App.state === Bro.Application.AuthRequiredState)
                alertArea.text = error
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.Palette.background
    }

    Ui.UComboBox {
        id: languageBox
        objectName: "languageBox"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.Metrics.margin
        width: 200
        accessibleName: qsTr("Interface Language")
        model: Bro.Settings.createLanguageModel()
        Component.onCompleted: currentIndex = Math.max(0, indexOfValue(Bro.Settings.language))
        onActivated: {
            Bro.Settings.language = currentValue
            Bro.App.switchToLanguage(currentValue)
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: 400
        spacing: Theme.Metrics.margin

        Ui.H5Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Sign In")
        }
        Ui.AlertArea {
            id: alertArea
            objectName: "loginAlert"
            Layout.fillWidth: true
            level: 3
        }
        Ui.UTextField {
            id: loginField
            objectName: "loginField"
            Layout.fillWidth: true
            Layout.bottomMargin: errorTextRoom
            placeholderText: qsTr("Login or email")
            errorText: error ? qsTr("Required field") : ""
            onTextChanged: error = false
            onAccepted: passwordField.forceActiveFocus()
        }
        Ui.UTextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            Layout.bottomMargin: errorTextRoom
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            errorText: error ? qsTr("Required field") : ""
            onTextChanged: error = false
            onAccepted: page.submit()
        }
        Ui.CaptionText {
            objectName: "mirrorLabel"
            text: qsTr("Download Server")
            visible: mirrorBox.visible
        }
        Ui.UComboBox {
            id: mirrorBox
            objectName: "mirrorBox"
            Layout.fillWidth: true
            accessibleName: qsTr("Download Server")
            model: Bro.Session.mirrorsModel
            visible: Bro.App.state !== Bro.Application.ReadyState
            enabled: count > 1
            Component.onCompleted: currentIndex = Math.max(0, indexOfValue(Bro.Session.getMirrorId()))
            onActivated: Bro.Session.setMirrorId(currentValue)
        }
        RowLayout {
            Layout.fillWidth: true
            Ui.UCheckBox {
                id: rememberBox
                objectName: "rememberBox"
                text: qsTr("Remember me")
            }
            Item { Layout.fillWidth: true }
            Ui.TextWordWrap {
                objectName: "helpLink"
                text: "<a href=\"%1\">%2</a>".arg(Bro.Links.help).arg(qsTr("Need help?"))
            }
        }
        Ui.UHButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            text: qsTr("SIGN IN")
            onClicked: page.submit()
        }
        Ui.UHButton {
            objectName: "goOfflineButton"
            Layout.fillWidth: true
            type: Ui.UHButton.Grey
            text: qsTr("Go Offline")
            onClicked: Bro.Session.goOffline()
        }
        Ui.TextWordWrap {
            objectName: "signUpLink"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("No account yet? <a href=\"signup\">Sign up</a>")
            onLinkActivated: Bro.App.state = Bro.Application.SignUpState
        }
    }

    Rectangle {
        objectName: "blockingOverlay"
        anchors.fill: parent
        visible: Bro.Session.blocked
        color: Qt.rgba(1, 1, 1, 0.6)
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
        T.BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }
}
