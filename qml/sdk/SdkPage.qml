import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "SdkUtils.js" as SdkUtils

// The SDK page: a card for every SDK on this computer and for every SDK being installed, newest
// first, and the dialogs that add, upgrade and uninstall them.
Item {
    id: page

    objectName: "sdkPage"
    readonly property alias grid: grid
    readonly property alias addSdkDialog: addSdkDialog
    readonly property alias removalDialog: removalDialog
    readonly property bool offline: Bro.Session.state === Bro.SessionPresenter.AuthorizedOffline

    // Opens the add-SDK dialog with `sdk`, a catalogue record, chosen first when given. Offline,
    // with no catalogue to choose from, only an SDK folder can be added.
    function openAddSdkDialog(sdk) {
        if (offline) {
            addSdkDialog.importFolder()
            return
        }
        addSdkDialog.preselected = sdk
        addSdkDialog.open()
    }

    function requestUpgrade(sdkId, editionId, name) {
        if (!SdkUtils.mayUpgrade(Bro.Sdk, sdkId))
            return
        var target = Bro.Sdk.findLatestSdkByEdition(editionId)
        if (!target)
            return
        NotifyUtils.checkSdkVersionSupported(SdkUtils.text(target.version), page, function () {
            openRemovalDialog(sdkId, name, target)
        })
    }

    function requestUninstall(sdkId, name, isBeingUsed) {
        if (isBeingUsed) {
            Bro.Sdk.showSdkIsBeingUsedMessage()
            return
        }
        openRemovalDialog(sdkId, name, undefined)
    }

    function openRemovalDialog(sdkId, name, target) {
        removalDialog.sdkId = sdkId
        removalDialog.sdkName = name
        removalDialog.upgradeTarget = target
        removalDialog.open()
    }

    Item {
        id: titleBar
        width: parent.width
        height: Theme.Metrics.largeHeight + 2 * Theme.Metrics.grid
        Ui.H5Text {
            anchors.left: parent.left
            anchors.leftMargin: 4 * Theme.Metrics.grid
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("SDKs")
        }
        Ui.UHButton {
            objectName: "addSdkButton"
            anchors.right: parent.right
            anchors.rightMargin: 4 * Theme.Metrics.grid
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("ADD SDK")
            icon.source: "qrc:/icons/install-icon.svg"
            onClicked: page.openAddSdkDialog(undefined)
        }
    }

    Ui.Body2Text {
        objectName: "emptyText"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.leftMargin: 4 * Theme.Metrics.grid
        visible: grid.count === 0
        color: Theme.Palette.secondaryText
        text: qsTr("No SDK is installed yet. Add one to create and run projects.")
    }

    GridView {
        id: grid
        objectName: "sdkGrid"
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4 * Theme.Metrics.grid
        anchors.rightMargin: 4 * Theme.Metrics.grid
        cellWidth: 320 + 2 * Theme.Metrics.grid
        cellHeight: 296 + 2 * Theme.Metrics.grid
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar {}
        model: Bro.PkSdkSortModel {
            sourceModel: Bro.Sdk.packageModel
            sortOrder: Qt.DescendingOrder
        }
        delegate: Ui.UGridCell {
            id: cell
            spacing: 2 * Theme.Metrics.grid
            readonly property bool installing: model.state === "Install"
            readonly property string sdkName: Bro.Sdk.toShortName(model.name)
            Loader {
                anchors.fill: parent
                sourceComponent: cell.installing ? installCard : installedCard
            }
            Component {
                id: installCard
                InstallSdkCard {
                    objectName: "installCard"
                    name: model.name
                    version: SdkUtils.text(model.version)
                    cardImage: model.cardImage
                    cardColor: model.cardColor
                    currentProgress: model.currentProgress
                    totalProgress: model.totalProgress
                    phasePercent: model.phasePercent
                    taskState: model.taskState
                    taskActions: model.taskActions
                    retryAt: model.retryAt
                    failure: model.failure
                    onResumeRequested: Bro.Sdk.resumeInstall(model.sdkId)
                    onCancelRequested: Bro.Sdk.cancelInstall(model.sdkId)
                    onRetryRequested: Bro.Sdk.retryInstall(model.sdkId)
                }
            }
            Component {
                id: installedCard
                InstalledSdkCard {
                    objectName: "installedCard"
                    name: model.name
                    version: SdkUtils.text(model.version)
                    cardImage: model.cardImage
                    cardColor: model.cardColor
                    currentProgress: model.currentProgress
                    totalProgress: model.totalProgress
                    phasePercent: model.phasePercent
                    taskState: model.taskState
                    taskActions: model.taskActions
                    retryAt: model.retryAt
                    isDefaultSdk: model.isDefaultSdk
                    isUpgradable: model.isUpgradable
                    isBlocked: model.isBlocked
                    onResumeRequested: Bro.Sdk.resumeInstall(model.sdkId)
                    onCancelRequested: Bro.Sdk.cancelInstall(model.sdkId)
                    onUpgradeRequested: page.requestUpgrade(model.sdkId, model.editionId, cell.sdkName)
                    onOpenFolderRequested: Bro.Sdk.openFolder(model.sdkId)
                    // Two SDKs of one edition differ only by their versions.
                    onUninstallRequested: page.requestUninstall(model.sdkId, cell.sdkName + " " + SdkUtils.text(model.version),
                                                                model.isBeingUsed)
                }
            }
        }
    }

    AddSdkDialog {
        id: addSdkDialog
    }
    SdkRemovalDialog {
        id: removalDialog
    }
}
