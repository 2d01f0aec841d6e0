import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Announces a new SDK version once: its INSTALL offers it in the add-SDK dialog.
Ui.Popup {
    id: popup

    objectName: "newSdkPopup"
    title: qsTr("New SDK available")
    implicitWidth: 536

    Ui.TextWordWrap {
        width: parent.width
        text: (Bro.Sdk.newSdkHotfix ? qsTr("The SDK hotfix %1 is available.") : qsTr("SDK %1 is available."))
              .arg(Bro.Sdk.newSdkVersion)
    }
    buttons: [
        Ui.UHButton {
            objectName: "whatsNewButton"
            text: qsTr("WHAT'S NEW")
            type: Ui.UHButton.Grey
            onClicked: Bro.Sdk.openNewSdkWhatsNew()
        },
        Ui.UHButton {
            objectName: "installButton"
            text: qsTr("INSTALL")
            onClicked: {
                popup.close()
                Bro.Sdk.installLatestSdk()
            }
        }
    ]
}
