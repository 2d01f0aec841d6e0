import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// Asks before an installed template version is deleted. Return cancels: deleting takes a click on
// the button.
Ui.Popup {
    id: dialog

    property var templateId
    property string templateTitle
    property string version

    objectName: "templateUninstallDialog"
    title: qsTr("Delete Template Version?")
    implicitWidth: 540
    defaultButton: cancelButton

    Ui.TextWordWrap {
        objectName: "uninstallText"
        width: parent.width
        textFormat: Text.PlainText
        text: Js.Str.filled(qsTr("Version %1 of the template \"%2\" will be deleted from this computer."),
                            [dialog.version, dialog.templateTitle])
    }
    buttons: [
        Ui.UHButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(100, implicitWidth)
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "deleteButton"
            text: qsTr("DELETE")
            type: Ui.UHButton.Warning
            width: Math.max(120, implicitWidth)
            onClicked: {
                dialog.close()
                Bro.Template.uninstall(dialog.templateId)
            }
        }
    ]
}
