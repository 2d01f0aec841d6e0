import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// Opened when an imported project lacks files that it needs to run, as a project that was deleted
// with Keep Data does. It offers what works: Configure copies them again from the project's SDK;
// with that SDK gone, Upgrade moves the project to an installed SDK that takes it; with neither,
// the SDKs page, where one is installed.
Ui.Popup {
    id: dialog

    property string projectId
    // The missing files' paths in the project folder.
    property var missing: []
    // The presenter's offer: "sdk", the project's SDK, and "action", "configure", "upgrade" or "sdks".
    property var offer: ({ sdk: "", action: "configure" })
    readonly property int shownFiles: 3

    // The project's configure form opens, choosing the newest SDK when `upgrade`.
    signal configureRequested(bool upgrade)
    signal sdksRequested()

    // A file without a display name goes by its name, as in the list.
    function projectName() {
        var settings = Bro.Project.getProject(dialog.projectId).settings
        return settings.displayName !== "" ? settings.displayName : settings.name
    }

    function remedy() {
        var sdk = "<b>" + Js.Str.unbrokenName(dialog.offer.sdk) + "</b>"
        switch (dialog.offer.action) {
        case "upgrade":
            return qsTr("They come from its SDK, %1, which is not installed. <b>Upgrade</b> moves the project to an installed SDK and copies them from there.").arg(sdk)
        case "sdks":
            return qsTr("They come from its SDK, %1, which is not installed, and no installed SDK can take the project. Install its SDK on the <b>SDKs</b> page, then run <b>Configure</b>.").arg(sdk)
        default:
            return qsTr("<b>Configure</b> copies them again from its SDK.")
        }
    }

    objectName: "missingRunFilesDialog"
    title: qsTr("Project Files Missing")
    implicitWidth: 536
    defaultButton: offerButton

    Ui.TextWordWrap {
        objectName: "missingRunFilesText"
        width: parent.width
        // The project's name in its own direction; each file's is one run, left to right in every
        // language: it moves to the next line whole.
        text: Js.Str.filled(qsTr("The project <b>%1</b> lacks files that it needs to run, such as %2."),
                            [Js.Str.isolated(Js.Str.escapeHtml(dialog.projectName())),
                             dialog.missing.slice(0, dialog.shownFiles).map(function (path) {
                                 return "<b>" + Js.Str.unbrokenName(path) + "</b>"
                             }).join(", ")])
              + " " + dialog.remedy()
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
            id: offerButton
            objectName: "offerButton"
            text: dialog.offer.action === "upgrade" ? qsTr("UPGRADE")
                  : dialog.offer.action === "sdks" ? qsTr("SHOW SDKs") : qsTr("CONFIGURE")
            width: Math.max(160, implicitWidth)
            onClicked: {
                dialog.close()
                if (dialog.offer.action === "sdks")
                    dialog.sdksRequested()
                else
                    dialog.configureRequested(dialog.offer.action === "upgrade")
            }
        }
    ]
}
