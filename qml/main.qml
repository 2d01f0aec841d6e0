import QtQuick 2.15
import "main"

// The program's window with the pages that have landed in it. None of these pages is in the first
// frame: each is compiled when it is first shown, and kept for its next showing.
MainWindow {
    id: window

    visible: true
    signInPage: currentView === "signIn" ? page("session/LoginPage.qml") : null
    signUpPage: currentView === "signUp" ? page("session/SignUpPage.qml") : null
    optionsDialog: optionsShown ? page("settings/OptionsDialog.qml") : null

    property var compiled: ({})
    function page(file) {
        if (!compiled[file])
            compiled[file] = Qt.createComponent(file, Component.PreferSynchronous, window)
        return compiled[file]
    }
}
