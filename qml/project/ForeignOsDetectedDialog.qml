import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// Opened for a project made on another operating system: offers to add this one, naming the SDK
// that would be downloaded for it, or saying that none is offered.
CrossOsUpgradePopup {
    id: dialog

    property string foreignOs
    readonly property var sdkInfo: projectId !== "" ? Bro.Project.crossOsUpgradeSdkInfo(projectId)
                                                    : { found: false, installed: false, name: "", version: "", size: 0 }
    readonly property bool sdkNeedsDownload: sdkInfo.found && !sdkInfo.installed
    readonly property bool sdkUnavailable: !sdkInfo.found

    objectName: "foreignOsDetectedDialog"
    title: qsTr("Foreign OS Project")
    upgradeEnabled: sdkInfo.found

    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Ui.TextWordWrap {
            objectName: "foreignOsText"
            width: parent.width
            text: qsTr("This project was created on <b>%1</b>. Would you like to upgrade it to support both operating systems?")
                  .arg(Js.Str.escapeHtml(dialog.foreignOs))
        }
        Ui.AlertArea {
            objectName: "sdkDownloadInfo"
            width: parent.width
            level: 1
            text: dialog.sdkNeedsDownload
                  ? Js.Str.filled(qsTr("%1 (%2) will be downloaded to the <b>Storage</b> path."),
                                  [Js.Str.escapeHtml(dialog.sdkInfo.name), Js.Str.bytesToString(dialog.sdkInfo.size)])
                  : ""
        }
        Ui.AlertArea {
            objectName: "sdkUnavailableWarning"
            width: parent.width
            level: 2
            text: dialog.sdkUnavailable
                  ? qsTr("No BRAKMOR SDK for this OS is available to build the project. Install or download the matching SDK version first.")
                  : ""
        }
    }
}
