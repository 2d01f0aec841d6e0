import QtQuick 2.15
import "main"
import "session"
import "settings"

// The program's window with the pages that have landed in it.
MainWindow {
    visible: true
    signInPage: Component { LoginPage {} }
    signUpPage: Component { SignUpPage {} }
    optionsDialog: Component { OptionsDialog {} }
}
