import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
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
    // The projects the ticked box deletes, each with its name, its folder and how many of its
    // entries are the user's; null until the project list's answer for this SDK arrives.
    property var sampleProjects: null

    // A project's line: its user's files go with the folder, so they are counted. Its folder, and
    // each project inside it that stays, are laid out on their own.
    function sampleProjectLine(project) {
        var name = "<b>" + Js.Str.isolated(Js.Str.escapeHtml(project.name)) + "</b>"
        var line
        if (project.usersEntries < 0)
            line = qsTr("%1: which of its files are your own cannot be told; all of them will be deleted").arg(name)
        else if (project.usersEntries === 0)
            line = qsTr("%1: none of its files are your own").arg(name)
        else
            line = qsTr("%1: %n file(s) or folder(s) of your own will be deleted with it", "", project.usersEntries)
                   .arg(name)
        return line
    }

    // A folder on a line of its own, left to right from the left edge in every language, broken
    // only where it must.
    component FolderLine: Ui.TextWordWrap {
        property string folder
        LayoutMirroring.enabled: false
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: Js.Str.wholePath(folder)
    }
    // Whether UNINSTALL would act on what the dialog shows: not while the sample projects it
    // deletes are still being looked for.
    readonly property bool sampleProjectsKnown: upgrading || !removeSampleProjects.checked || sampleProjects !== null

    objectName: upgrading ? "upgradeSdkDialog" : "uninstallSdkDialog"
    title: upgrading ? qsTr("Upgrade SDK") : qsTr("Uninstall SDK")
    implicitWidth: 536
    // Return never uninstalls: removing an SDK takes a click on its button.
    defaultButton: upgrading ? confirmButton : cancelButton

    onAboutToShow: {
        removeDemosAndDocs.checked = Bro.Sdk.isLastSdkOfVersion(sdkId)
        removeSampleProjects.checked = false
        sampleProjects = null
    }

    Connections {
        target: Bro.Project
        function onSampleProjectsFound(sdk_id, projects) {
            if (sdk_id === SdkUtils.text(dialog.sdkId))
                dialog.sampleProjects = projects
        }
    }

    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        // The catalogue's name and version are shown as text, never read as markup.
        Ui.TextWordWrap {
            readonly property string shownSdk: Js.Str.isolated(Js.Str.escapeHtml(dialog.sdkName))
            readonly property string shownTarget:
                dialog.upgrading ? Js.Str.isolated(Js.Str.escapeHtml(SdkUtils.text(dialog.upgradeTarget.version))) : ""

            objectName: "removalText"
            width: parent.width
            text: dialog.upgrading
                  ? Js.Str.filled(qsTr("%1 will be replaced by version %2."), [shownSdk, shownTarget])
                  : qsTr("%1 will be removed from this computer.").arg(shownSdk)
        }
        // A Column puts its items at its left in either direction of writing: each box is placed
        // against the title's side itself, and is never wider than the dialog.
        Ui.UCheckBox {
            id: removeDemosAndDocs
            objectName: "removeDemosAndDocs"
            x: LayoutMirroring.enabled ? parent.width - width : 0
            width: Math.min(implicitWidth, parent.width)
            text: qsTr("Remove demo projects and documentation")
        }
        // The projects made from the SDK's samples packs stay unless asked for.
        Ui.UCheckBox {
            id: removeSampleProjects
            objectName: "removeSampleProjects"
            x: LayoutMirroring.enabled ? parent.width - width : 0
            width: Math.min(implicitWidth, parent.width)
            visible: !dialog.upgrading
            text: qsTr("Remove sample projects (may contain your modifications)")
            onCheckedChanged: {
                if (checked && dialog.sampleProjects === null)
                    Bro.Project.findSampleProjects(SdkUtils.text(dialog.sdkId))
            }
        }
        Ui.TextWordWrap {
            objectName: "sampleProjectsHeading"
            width: parent.width
            visible: removeSampleProjects.visible && removeSampleProjects.checked
            text: dialog.sampleProjects === null
                  ? qsTr("Looking for the sample projects and your files in them…")
                  : dialog.sampleProjects.length === 0
                    ? qsTr("This SDK has no sample projects on this computer.")
                    : qsTr("These projects will be deleted with their folders:")
        }
        // In a low window the lines scroll, the buttons staying in view.
        Flickable {
            id: sampleProjectsFlick
            objectName: "sampleProjectsFlick"
            width: parent.width
            visible: removeSampleProjects.visible && removeSampleProjects.checked && dialog.sampleProjects !== null
                     && dialog.sampleProjects.length > 0
            height: visible ? Math.min(contentHeight, Math.max(0, dialog.bodyRoom - y)) : 0
            contentHeight: sampleProjectLines.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: T.ScrollBar { id: sampleProjectsScrollBar; policy: T.ScrollBar.AsNeeded }
            Column {
                id: sampleProjectLines
                // Against the title's side, in either direction of writing.
                x: LayoutMirroring.enabled ? sampleProjectsFlick.width - width : 0
                width: parent.width - (sampleProjectsScrollBar.visible
                                       ? Theme.Metrics.scrollBarWidth + Theme.Metrics.grid : 0)
                spacing: Theme.Metrics.grid
                Repeater {
                    model: dialog.sampleProjects !== null ? dialog.sampleProjects : []
                    Column {
                        id: sampleProject
                        readonly property int projectIndex: index
                        readonly property var kept: modelData.keptProjects || []
                        width: parent.width
                        Ui.TextWordWrap {
                            objectName: "sampleProject_" + index
                            width: parent.width
                            text: dialog.sampleProjectLine(modelData)
                        }
                        FolderLine {
                            objectName: "sampleProjectFolder_" + index
                            width: parent.width
                            folder: modelData.folder
                        }
                        // Named each by its folder too: several may have the same name.
                        Ui.TextWordWrap {
                            objectName: "keptProjectsHeading_" + index
                            width: parent.width
                            visible: sampleProject.kept.length > 0
                            text: qsTr("These projects inside its folder stay, with the folders that hold them:")
                        }
                        Repeater {
                            model: sampleProject.kept
                            Column {
                                width: parent.width
                                Ui.TextWordWrap {
                                    objectName: "keptProject_" + sampleProject.projectIndex + "_" + index
                                    width: parent.width
                                    text: "<b>" + Js.Str.isolated(Js.Str.escapeHtml(modelData.name)) + "</b>"
                                }
                                FolderLine {
                                    objectName: "keptProjectFolder_" + sampleProject.projectIndex + "_" + index
                                    width: parent.width
                                    folder: modelData.folder
                                }
                            }
                        }
                    }
                }
            }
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
            enabled: dialog.sampleProjectsKnown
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
