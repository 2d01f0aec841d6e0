import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The card of an installed SDK. While an upgrade replaces it, it follows the upgrade's download
// and unpacking as the card of an SDK being installed does, with its RESUME and CANCEL; while
// another task works on it, it offers nothing.
SdkCard {
    id: card

    property bool isDefaultSdk: false
    property bool isUpgradable: false
    property bool isBlocked: false

    signal upgradeRequested()
    signal openFolderRequested()
    signal uninstallRequested()

    showProgress: isBlocked
    showTask: isBlocked && taskActions !== 0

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
    // CANCEL first, where it stays: RESUME, which comes and goes with the task's state, never
    // brings it under a pointer on its way to RESUME.
    buttons: [
        Ui.CardButton {
            objectName: "cancelButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: card.showTask
            text: qsTr("CANCEL")
            onClicked: card.cancelRequested()
        },
        Ui.CardButton {
            objectName: "resumeButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: card.resumable
            text: qsTr("RESUME")
            onClicked: card.resumeRequested()
        },
        Ui.CardButton {
            objectName: "upgradeButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: card.isUpgradable && !card.showTask
            enabled: !card.isBlocked
            text: qsTr("UPGRADE")
            onClicked: card.upgradeRequested()
        },
        Ui.CardButton {
            objectName: "openFolderButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: !card.showTask
            enabled: !card.isBlocked
            text: qsTr("OPEN FOLDER")
            onClicked: card.openFolderRequested()
        },
        Ui.CardButton {
            objectName: "uninstallButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: !card.showTask
            enabled: !card.isBlocked
            text: qsTr("UNINSTALL")
            onClicked: card.uninstallRequested()
        }
    ]
}
