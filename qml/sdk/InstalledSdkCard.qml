import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The card of an installed SDK. While an upgrade replaces it, it shows the upgrade's progress and
// offers nothing.
SdkCard {
    id: card

    property bool isDefaultSdk: false
    property bool isUpgradable: false
    property bool isBlocked: false

    signal upgradeRequested()
    signal openFolderRequested()
    signal uninstallRequested()

    showProgress: isBlocked

    details: Row {
        objectName: "defaultMark"
        spacing: Theme.Metrics.grid / 2
        visible: card.isDefaultSdk
        Ui.ColorIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.Metrics.smallIconSize
            height: Theme.Metrics.smallIconSize
            source: "qrc:/icons/check-icon.svg"
            color: Theme.Palette.success
        }
        Ui.CaptionText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Default SDK")
            color: Theme.Palette.success
        }
    }
    buttons: [
        Ui.CardButton {
            objectName: "upgradeButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: card.isUpgradable
            enabled: !card.isBlocked
            text: qsTr("UPGRADE")
            onClicked: card.upgradeRequested()
        },
        Ui.CardButton {
            objectName: "openFolderButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            enabled: !card.isBlocked
            text: qsTr("OPEN FOLDER")
            onClicked: card.openFolderRequested()
        },
        Ui.CardButton {
            objectName: "uninstallButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            enabled: !card.isBlocked
            text: qsTr("UNINSTALL")
            onClicked: card.uninstallRequested()
        }
    ]
}
