import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Downloads one template version into a folder, which becomes the default for the next one.
Ui.Popup {
    id: dialog

    property var templateId

    function accept() {
        var path = pathSelector.text.trim()
        if (path === "") {
            pathSelector.error = true
            return
        }
        Bro.Settings.setDefaultTemplateInstallationPath(path)
        Bro.Template.install(templateId, path)
        close()
    }

    objectName: "templateInstallDialog"
    title: qsTr("Download Template")
    implicitWidth: 568
    defaultButton: downloadButton

    Column {
        width: parent.width
        topPadding: 24
        bottomPadding: 24
        Ui.PathSelector {
            id: pathSelector
            objectName: "installPathSelector"
            width: parent.width
            focus: true
            placeholderText: qsTr("Template Installation Path")
            title: qsTr("Select installation folder")
            text: Bro.Settings.getDefaultTemplateInstallationPath()
            onTextChanged: error = false
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            width: 120
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: dialog.close()
        },
        Ui.UHButton {
            id: downloadButton
            objectName: "downloadButton"
            width: 160
            text: qsTr("DOWNLOAD")
            onClicked: dialog.accept()
        }
    ]
}
