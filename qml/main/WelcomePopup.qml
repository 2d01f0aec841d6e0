import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Greets the user at the first ready session of a run while the setting asks for it.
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
        Ui.UCheckBox {
            id: doNotShow
            objectName: "doNotShowAgain"
            text: qsTr("Do not show again")
        }
    }
    buttons: Ui.UHButton {
        objectName: "getStartedButton"
        text: qsTr("GET STARTED")
        onClicked: welcome.close()
    }
    onClosed: {
        if (doNotShow.checked)
            Bro.Settings.showWelcomeScreen = false
    }
}
