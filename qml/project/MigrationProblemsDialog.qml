import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// Reports a migration that ended with errors: the errors the upgrade scripts gave, their logs, the
// backup made before, and where to get help. Errors and paths are outside data: shown as they are.
Ui.Popup {
    id: dialog

    property bool failed: false
    property var errors: []
    property int omittedErrorCount: 0
    // Maps of "title" and "url".
    property var logs: []
    // "path" and "url"; empty when no backup was made.
    property var backup: ({})

    readonly property bool hasBackup: backup !== undefined && backup !== null && !!backup.path
    readonly property var nextSteps: [
        { title: qsTr("Learn how to fix migration issues in the documentation"), url: Bro.Links.migrationIssues },
        { title: qsTr("Ask for help in our Discord chat"), url: Bro.Links.discord },
        { title: qsTr("Contact Support"), url: Bro.Links.help }
    ]

    // The logs and the backup are local folders and files that the program made; links in the
    // texts name them by their place in the lists, never by a path that the markup could read.
    function openLocal(link) {
        var url = ""
        if (link === "backup" && hasBackup)
            url = backup.url
        else if (link.indexOf("log:") === 0 && logs[Number(link.substring(4))] !== undefined)
            url = logs[Number(link.substring(4))].url
        if (/^file:/.test(String(url)))
            Qt.openUrlExternally(url)
    }

    objectName: "migrationProblemsDialog"
    title: qsTr("Project Migration Problems")
    implicitWidth: 712

    // A Column leaves its items at its left in either direction of writing: the headings take its
    // width, so that they start where the title and the lines do.
    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid

        Ui.TextWordWrap {
            objectName: "migrationWarning"
            width: parent.width
            color: Theme.Palette.redDanger
            text: qsTr("<b>WARNING!</b> The project was migrated with errors.<br>Some project files may not have been upgraded.")
        }
        Ui.Body2Text {
            objectName: "scriptFailed"
            width: parent.width
            visible: dialog.failed
            wrapMode: Text.Wrap
            text: qsTr("An upgrade script did not finish successfully.")
        }
        Ui.Button1Text {
            objectName: "errorsHeading"
            width: parent.width
            visible: errorList.count > 0
            text: qsTr("ERRORS")
        }
        ListView {
            id: errorList
            objectName: "errorList"
            width: parent.width
            height: Math.min(contentHeight, dialog.parent ? dialog.parent.height * 0.3 : 200)
            visible: count > 0
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: interactive
            model: dialog.errors
            Accessible.role: Accessible.List
            Accessible.name: qsTr("ERRORS")
            Keys.onUpPressed: flick(0, 800)
            Keys.onDownPressed: flick(0, -800)
            T.ScrollBar.vertical: T.ScrollBar { policy: errorList.interactive ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded }
            delegate: Row {
                width: errorList.width - Theme.Metrics.scrollBarWidth
                spacing: Theme.Metrics.grid
                Ui.Body2Text {
                    id: bullet
                    text: "\u2022"
                    Accessible.ignored: true
                }
                Ui.Body2Text {
                    objectName: "error" + index
                    width: parent.width - bullet.width - parent.spacing
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: modelData
                }
            }
            Ui.FocusRing { visible: errorList.activeFocus }
        }
        Ui.Body2Text {
            objectName: "omittedErrors"
            width: parent.width
            visible: dialog.omittedErrorCount > 0
            text: qsTr("...and %1 more.").arg(dialog.omittedErrorCount)
        }
        Ui.Body2Text {
            visible: dialog.logs.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("See the migration logs for details:")
        }
        Repeater {
            model: dialog.logs
            Ui.TextWordWrap {
                objectName: "log" + index
                width: parent.width
                text: "<a href=\"log:%1\">%2</a>".arg(index).arg(Js.Str.escapeHtml(modelData.title))
                onLinkActivated: dialog.openLocal(link)
            }
        }
        Ui.AlertArea {
            id: backupBox
            objectName: "backupBox"
            width: parent.width
            level: 1
            visible: dialog.hasBackup
            // The path reads left to right in every language.
            text: dialog.hasBackup
                  ? qsTr("A backup of the original project was saved to %1.")
                    .arg("<a href=\"backup\">" + Js.Str.leftToRight(Js.Str.escapeHtml(dialog.backup.path)) + "</a>")
                  : ""
            onLinkActivated: dialog.openLocal(link)
        }
        Ui.Button1Text {
            objectName: "troubleshootingHeading"
            width: parent.width
            text: qsTr("TROUBLESHOOTING")
        }
        Repeater {
            model: dialog.nextSteps
            Ui.TextWordWrap {
                objectName: "nextStep" + index
                width: parent.width
                text: Js.Str.filled("\u2022 <a href=\"%1\">%2</a>", [modelData.url, modelData.title])
            }
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "closeDialogButton"
            text: qsTr("CLOSE")
            width: Math.max(136, implicitWidth)
            onClicked: dialog.close()
        }
    ]
}
