import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Greets a new user at the first ready session, once: the setting goes off as it shows, so neither
// the next sign-in nor the start after an update brings it back (Options turns it on again).
Ui.Popup {
    id: welcome

    title: qsTr("Welcome to Quillory")
    implicitWidth: 560

    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Ui.TextWordWrap {
            width: parent.width
            font.pixelSize: Theme.Typography.body1
            text: qsTr("Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.")
        }
    }
    buttons: Ui.UHButton {
        objectName: "getStartedButton"
        text: qsTr("GET STARTED")
        onClicked: welcome.close()
    }
    onOpened: Bro.Settings.showWelcomeScreen = false
}
