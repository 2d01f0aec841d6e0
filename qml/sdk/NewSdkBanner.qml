import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Tells of a new SDK version until the user has seen it: by installing it, by looking at the
// add-SDK dialog (the banner goes when the dialog closes) or by closing the banner.
Rectangle {
    id: banner

    objectName: "newSdkBanner"
    visible: Bro.Sdk.newSdkVersion !== ""
    implicitHeight: Theme.Metrics.largeHeight
    color: Theme.Palette.infoBackground

    Ui.ColorIcon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 3 * Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        source: "qrc:/icons/info-icon.svg"
        color: Theme.Palette.info
    }
    Ui.Body2Text {
        anchors.left: icon.right
        anchors.right: buttons.left
        anchors.leftMargin: Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: (Bro.Sdk.newSdkHotfix ? qsTr("The SDK hotfix %1 is available.") : qsTr("SDK %1 is available."))
              .arg(Bro.Sdk.newSdkVersion)
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 2 * Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.Metrics.grid
        Ui.CardButton {
            objectName: "whatsNewButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("WHAT'S NEW")
            onClicked: Bro.Sdk.openNewSdkWhatsNew()
        }
        Ui.UHButton {
            objectName: "installButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("INSTALL")
            onClicked: Bro.Sdk.installLatestSdk()
        }
        Ui.IconButton {
            objectName: "closeButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Close")
            icon.source: "qrc:/icons/close-icon.svg"
            onClicked: Bro.Sdk.markLatestSdkAsSeen()
        }
    }
}
