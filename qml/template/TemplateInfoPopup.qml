import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Everything about one template: its description and the table of its versions, with the
// chosen version's download or removal and the creation of a project from the template.
Ui.Popup {
    id: dialog

    property var templateRow
    property Item page
    readonly property string templateName: templateRow ? templateRow.name : ""
    readonly property var selectedId: table.selectedId
    property bool selectedInstalled: false

    function readInstalled() {
        selectedInstalled = selectedId !== undefined && Bro.Template.isTemplateInstalled(selectedId)
    }

    objectName: "templateInfoPopup"
    title: templateRow ? templateRow.title : ""
    implicitWidth: parent ? Math.max(1000, Math.min(1400, parent.width - 64)) : 1000
    implicitHeight: parent ? Math.max(600, Math.min(1000, parent.height - 64)) : 600
    onSelectedIdChanged: readInstalled()

    TemplatePaginationConnections {
        templateName: dialog.templateName
        onHasMoreChanged: table.hasMore = value
        onLoadingChanged: table.loading = value
        onModelChanged: dialog.readInstalled()
    }

    Flickable {
        width: parent.width
        height: dialog.availableHeight - dialog.headerHeight - 88
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar { policy: T.ScrollBar.AsNeeded }
        Column {
            id: body
            width: parent.width - 16
            spacing: 16
            topPadding: 8
            Ui.Body2Text {
                objectName: "templateDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: Bro.Template.getTemplateDescription(dialog.templateName)
            }
            TemplateInfoVersionsTable {
                id: table
                width: parent.width
                templateName: dialog.templateName
                hasMore: Bro.Template.hasMoreVersions(dialog.templateName)
                loading: Bro.Template.isLoadingVersions(dialog.templateName)
            }
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "uninstallButton"
            width: 160
            type: Ui.UHButton.Grey
            visible: dialog.selectedInstalled
            enabled: dialog.selectedId !== undefined && !(dialog.templateRow && dialog.templateRow.isDefault)
            text: qsTr("UNINSTALL")
            // Asks first, as the version manager does.
            onClicked: if (dialog.page) dialog.page.openUninstallDialog(dialog.selectedId, dialog.title,
                                                                        table.selectedVersion)
        },
        Ui.UHButton {
            objectName: "downloadButton"
            width: 160
            type: Ui.UHButton.Grey
            visible: !dialog.selectedInstalled
            enabled: dialog.selectedId !== undefined
            text: qsTr("DOWNLOAD")
            onClicked: if (dialog.page) dialog.page.openInstallDialog(dialog.selectedId)
        },
        Ui.UHButton {
            objectName: "createProjectButton"
            width: 200
            enabled: dialog.selectedId !== undefined
            text: qsTr("CREATE PROJECT")
            onClicked: if (dialog.page) dialog.page.openCreateDialog(dialog.templateRow, function () { dialog.close() })
        }
    ]
}
