import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "SdkUtils.js" as SdkUtils

// Asks before an SDK is uninstalled, or replaced by a newer one of its edition, whether the demo
// projects and documentation of its version go with it: at first yes when no other SDK of that
// version stays.
Ui.Popup {
    id: dialog

    property var sdkId
    property string sdkName
    // The catalogue record that replaces the SDK; undefined for an uninstall.
    property var upgradeTarget
    readonly property bool upgrading: upgradeTarget !== undefined && upgradeTarget !== null

    objectName: upgrading ? "upgradeSdkDialog" : "uninstallSdkDialog"
    title: upgrading ? qsTr("Upgrade SDK") : qsTr("Uninstall SDK")
    implicitWidth: 536
    // Return never uninstalls: removing an SDK takes a click on its button.
    defaultButton: upgrading ? confirmButton : cancelButton

    onAboutToShow: {
        removeDemosAndDocs.checked = Bro.Sdk.isLastSdkOfVersion(sdkId)
        removeSampleProjects.checked = false
    }

    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Ui.TextWordWrap {
            width: parent.width
            text: dialog.upgrading
                  ? qsTr("%1 will be replaced by version %2.").arg(dialog.sdkName)
                    .arg(SdkUtils.text(dialog.upgradeTarget.version))
                  : qsTr("%1 will be removed from this computer.").arg(dialog.sdkName)
        }
        Ui.UCheckBox {
            id: removeDemosAndDocs
            objectName: "removeDemosAndDocs"
            text: qsTr("Remove demo projects and documentation")
        }
        // The projects made from the SDK's samples packs stay unless asked for.
        Ui.UCheckBox {
            id: removeSampleProjects
            objectName: "removeSampleProjects"
            visible: !dialog.upgrading
            text: qsTr("Remove sample projects")
        }
    }
    buttons: [
        Ui.UHButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            onClicked: dialog.close()
        },
        Ui.UHButton {
            id: confirmButton
            objectName: "confirmButton"
            text: dialog.upgrading ? qsTr("UPGRADE") : qsTr("UNINSTALL")
            type: dialog.upgrading ? Ui.UHButton.Yellow : Ui.UHButton.Warning
            onClicked: {
                var components = SdkUtils.demosAndDocs(removeDemosAndDocs.checked)
                if (!dialog.upgrading && removeSampleProjects.checked)
                    components |= Bro.SdkPresenter.SamplesPacks
                if (dialog.upgrading)
                    Bro.Sdk.upgrade(dialog.sdkId, dialog.upgradeTarget.id, components)
                else
                    Bro.Sdk.uninstall(dialog.sdkId, components)
                dialog.close()
            }
        }
    ]
}
