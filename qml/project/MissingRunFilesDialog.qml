import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// Opened when an imported project lacks files that it needs to run, as a project that was deleted
// with Keep Data does: CONFIGURE opens the configure form, which copies them again.
Ui.Popup {
    id: dialog

    property string projectId
    // The missing files' paths in the project folder.
    property var missing: []
    readonly property int shownFiles: 3

    signal configureRequested()

    // A file without a display name goes by its name, as in the list.
    function projectName() {
        var settings = Bro.Project.getProject(dialog.projectId).settings
        return settings.displayName !== "" ? settings.displayName : settings.name
    }

    objectName: "missingRunFilesDialog"
    title: qsTr("Project Files Missing")
    implicitWidth: 536
    defaultButton: configureButton

    Ui.TextWordWrap {
        objectName: "missingRunFilesText"
        width: parent.width
        // Paths read left to right in every language.
        text: qsTr("The project <b>%1</b> lacks files that it needs to run, such as %2. <b>Configure</b> copies them again from its SDK.")
              .arg(Js.Str.escapeHtml(dialog.projectName()))
              .arg(dialog.missing.slice(0, dialog.shownFiles).map(function (path) {
                  return "<b>" + Js.Str.leftToRight(Js.Str.escapeHtml(path)) + "</b>"
              }).join(", "))
    }
    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(120, implicitWidth)
            onClicked: dialog.close()
        },
        Ui.UHButton {
            id: configureButton
            objectName: "configureButton"
            text: qsTr("CONFIGURE")
            width: Math.max(160, implicitWidth)
            onClicked: {
                dialog.close()
                dialog.configureRequested()
            }
        }
    ]
}
