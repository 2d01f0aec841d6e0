import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Adds an existing project to the list from its project file, or from the folder that holds it,
// showing what the file says first.
Ui.Popup {
    id: dialog

    readonly property string extension: ".project"
    property string selectedPath
    // What the chosen project file says, or null.
    property var summary: null

    function capitalized(text) {
        return String(text).replace(/(^|\s)(\S)/g, function (match, space, letter) {
            return space + letter.toUpperCase()
        })
    }
    // The SDK types as their product names call them; a key this version does not know, as it is.
    function typeText(key) {
        switch (String(key).toLowerCase()) {
        case "bin":
            return qsTr("Binary")
        case "src":
            return qsTr("Source")
        case "bin_channel":
            return qsTr("Per-Channel")
        case "bin_pro":
            return qsTr("Pro")
        case "bin_editor":
            return qsTr("Editor")
        case "evaluation":
            return qsTr("Evaluation Kit")
        }
        return key
    }
    function precisionText(value) {
        if (value === 0)
            return qsTr("Float")
        if (value === 1)
            return qsTr("Double")
        return qsTr("<Unknown precision>")
    }
    function refuse(text) {
        pathSelector.error = true
        alert.text = text
    }
    // A folder stands for the one project file in it.
    function projectFileIn(folder) {
        var files = Bro.Project.projectFilesIn(folder)
        if (files.length === 1)
            return files[0]
        if (files.length === 0)
            refuse(qsTr("This folder holds no project file (*%1). Choose the project's folder or its project file.").arg(extension))
        else
            refuse(qsTr("This folder holds several project files. Choose one of them."))
        return ""
    }
    function readPath(path) {
        selectedPath = path
        alert.text = ""
        pathSelector.error = false
        summary = null
        if (!path.endsWith(extension)) {
            // A path still being typed names nothing yet.
            if (!Bro.Fs.isFile(path))
                return
            if (!Bro.Fs.isDir(path)) {
                refuse(qsTr("Choose a project file (*%1) or the folder that holds it.").arg(extension))
                return
            }
            selectedPath = projectFileIn(path)
            if (selectedPath === "")
                return
        }
        if (Bro.Fs.isFile(selectedPath) && !Bro.Fs.isDir(selectedPath)) {
            // A file that is no project yields a summary without a name.
            var read = Bro.Project.projectFromFile(selectedPath)
            if (read.name !== "") {
                summary = read
                // Shown for what it is, but not imported twice.
                var refusal = Bro.Project.checkImportPath(selectedPath)
                if (refusal !== "")
                    refuse(refusal)
                return
            }
        }
        refuse(qsTr("Project location path is invalid"))
    }

    objectName: "importProjectPopup"
    title: qsTr("Import Project")
    implicitWidth: 568

    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Ui.AlertArea {
            id: alert
            objectName: "importAlert"
            width: parent.width
            level: 3
        }
        // As tall as the fields, so that the buttons follow them; in a low window the fields
        // scroll.
        Flickable {
            id: fieldsFlick
            objectName: "importFieldsFlick"
            width: parent.width
            height: Math.min(contentHeight,
                             dialog.bodyRoom - (alert.visible ? alert.height + parent.spacing : 0))
            contentHeight: fields.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: T.ScrollBar { id: fieldsScrollBar; policy: T.ScrollBar.AsNeeded }
            Column {
                id: fields
                objectName: "importFields"
                // Against the title's side, in either direction of writing.
                x: LayoutMirroring.enabled ? fieldsFlick.width - width : 0
                // Clear of the scroll bar when the fields scroll.
                width: parent.width - (fieldsScrollBar.visible ? Theme.Metrics.scrollBarWidth + Theme.Metrics.grid : 0)
                spacing: 24
                Ui.PathSelector {
                    id: pathSelector
                    objectName: "projectPathSelector"
                    width: parent.width
                    placeholderText: qsTr("Project path")
                    title: qsTr("Select project file")
                    selectDirectory: false
                    defaultFolder: Bro.Project.defaultProjectPath()
                    nameFilters: [qsTr("Project File (*%1)").arg(dialog.extension)]
                    onTextChanged: dialog.readPath(text)
                }
                SummaryField {
                    objectName: "projectNameField"
                    width: parent.width
                    label: qsTr("Name")
                    text: dialog.summary ? dialog.summary.name : ""
                }
                // A column leaves its items at its left edge in either direction of writing; an
                // anchored left edge turns with the direction, as the title's side does.
                SummaryField {
                    objectName: "sdkField"
                    anchors.left: parent.left
                    width: 312
                    label: qsTr("SDK")
                    text: dialog.summary ? dialog.summary.sdkName + " " + dialog.summary.sdkVersion : ""
                }
                SummaryField {
                    objectName: "editionField"
                    anchors.left: parent.left
                    width: 312
                    label: qsTr("Edition")
                    text: dialog.summary ? dialog.capitalized(dialog.summary.sdkEdition) : ""
                }
                SummaryField {
                    objectName: "typeField"
                    anchors.left: parent.left
                    width: 312
                    label: qsTr("Type")
                    text: dialog.summary ? dialog.typeText(dialog.summary.sdkType) : ""
                }
                SummaryField {
                    objectName: "precisionField"
                    anchors.left: parent.left
                    width: 312
                    label: qsTr("Precision")
                    text: dialog.summary ? dialog.precisionText(dialog.summary.precision) : ""
                }
            }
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
            objectName: "importButton"
            width: 248
            enabled: dialog.summary !== null && !pathSelector.error
            text: qsTr("IMPORT PROJECT")
            onClicked: {
                Bro.Project.import(dialog.selectedPath)
                dialog.close()
            }
        }
    ]
}
