import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// Asks whether a project goes with its whole folder or keeps the user's data.
Ui.Popup {
    id: dialog

    property string projectId
    readonly property string projectFolder: Bro.Project.getProjectPath(projectId)
    // Projects that an earlier version let the user make inside this one's folder: no removal
    // takes them.
    readonly property var projectsInside: Bro.Project.projectsInside(projectId)

    // A path inside the rich text, on lines of its own after the words about it: whole and left to
    // right in every language, so that neither its slashes nor the words around it change places.
    function shownPath(path) {
        return Js.Str.wholePath(Js.Str.escapeHtml(path))
    }
    // A button's name inside the rich text, in its own direction: an isolated name at the start
    // leaves the sentence's direction, and so the side of the bullets, to the sentence's words.
    function shownName(name) {
        return Js.Str.isolated(name)
    }

    objectName: "removeProjectDialog"
    title: qsTr("Delete Project")
    // Wider where the buttons' texts need it: they stay within the margins.
    implicitWidth: Math.max(520, leftPadding + rightPadding + deleteAllButton.width + keepDataButton.width
                                 + cancelButton.width + 2 * Theme.Metrics.grid)
    leftPadding: 64
    rightPadding: 64
    topPadding: 16
    bottomPadding: 48
    // Return never deletes: that takes a click on one of the two buttons.
    defaultButton: cancelButton

    Column {
        width: parent.width
        spacing: Theme.Metrics.grid

        // A document's text, which tells where each of its characters stands: that its folders
        // read in order can be checked.
        Ui.BodyTextEdit {
            objectName: "removeChoices"
            width: parent.width
            horizontalAlignment: TextEdit.AlignLeft
            // The paths carry marks of their direction, which a copy would take along.
            selectByMouse: false
            // The buttons are named by the words they show. Keep Data keeps the project's own data
            // and sources by their tags; the data and source folders also hold files of the engine,
            // its plugins and the add-ons, which go, so neither folder is named as kept whole.
            text: Js.Str.filled(qsTr("<p><b>%1</b> deletes the project folder and all its contents permanently.</p><p><b>%2</b> deletes all project files except for:</p><ul><li>the project's own data in the data folder: its worlds and what its template or demo brought, not the files of the engine, plugins, add-ons and assets:<br>%3</li><li>the project file itself and the project's own sources and build files, beside it and in the source folder, not those of the engine and add-ons:<br>%4</li><li>files created by user</li><li>files modified by user</li></ul>"),
                                [dialog.shownName(Js.Str.escapeHtml(deleteAllButton.text)),
                                 dialog.shownName(Js.Str.escapeHtml(keepDataButton.text)),
                                 dialog.shownPath(dialog.projectFolder + "/data/"),
                                 dialog.shownPath(dialog.projectFolder + "/source/")])
        }
        Ui.CaptionText {
            objectName: "projectFolderCaption"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("%1 deletes this folder:").arg(dialog.shownName(deleteAllButton.text))
        }
        // The folder of the project file, which need not be one the project made: the user sees
        // what goes.
        Ui.BodyTextEdit {
            objectName: "projectFolder"
            width: parent.width
            horizontalAlignment: TextEdit.AlignLeft
            selectByMouse: false
            textFormat: TextEdit.PlainText
            text: Js.Str.wholePath(dialog.projectFolder)
        }
        Ui.CaptionText {
            objectName: "projectsInside"
            width: parent.width
            visible: dialog.projectsInside.length > 0
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            // Each by its name, and its folder on the line below, as the message after names it:
            // several may have the same name. Side by side in a right-to-left line, the brackets
            // around a folder that wraps would stand after its first part.
            text: Js.Str.filled(qsTr("These projects inside its folder stay, with the folders that hold them:%1"),
                                [dialog.projectsInside.map(function (inside) {
                                    return "<br><b>" + Js.Str.isolated(Js.Str.escapeHtml(inside.name)) + "</b><br>"
                                           + dialog.shownPath(inside.folder)
                                }).join("")])
        }
    }
    buttons: [
        Ui.UHButton {
            id: deleteAllButton
            objectName: "deleteAllButton"
            width: Math.max(128, implicitWidth)
            type: Ui.UHButton.Warning
            text: qsTr("DELETE ALL")
            onClicked: {
                Bro.Project.createRemoveProjectTask(dialog.projectId)
                dialog.close()
            }
        },
        Ui.UHButton {
            id: keepDataButton
            objectName: "keepDataButton"
            width: Math.max(180, implicitWidth)
            type: Ui.UHButton.Yellow
            text: qsTr("KEEP DATA")
            onClicked: {
                Bro.Project.createRemoveProjectExceptDataTask(dialog.projectId)
                dialog.close()
            }
        },
        Ui.UHButton {
            id: cancelButton
            objectName: "cancelButton"
            width: Math.max(120, implicitWidth)
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: dialog.close()
        }
    ]
}
