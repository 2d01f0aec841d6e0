import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui

// Asks whether a project goes with its whole folder or keeps the user's data.
Ui.Popup {
    id: dialog

    property string projectId

    objectName: "removeProjectDialog"
    title: qsTr("Delete Project")
    implicitWidth: 520
    leftPadding: 64
    rightPadding: 64
    topPadding: 16
    bottomPadding: 48
    // Return never deletes: that takes a click on one of the two buttons.
    defaultButton: cancelButton

    Ui.Body2Text {
        objectName: "removeChoices"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: qsTr("<p><b>'Delete All'</b> deletes the project folder and all its contents permanently.</p><p><b>'Keep Data'</b>  deletes all project files except for:</p><ul><li>data/%project_name%/ folder and its contents</li><li>source/ folder and its contents</li><li>files created by user</li><li>files modified by user</li></ul>")
    }
    buttons: [
        Ui.UHButton {
            objectName: "deleteAllButton"
            width: 128
            type: Ui.UHButton.Warning
            text: qsTr("DELETE ALL")
            onClicked: {
                Bro.Project.createRemoveProjectTask(dialog.projectId)
                dialog.close()
            }
        },
        Ui.UHButton {
            objectName: "keepDataButton"
            width: 180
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
            width: 120
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: dialog.close()
        }
    ]
}
