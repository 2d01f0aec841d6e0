import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The version manager of one template: every known version with its size, Download or Delete
// (which asks first), and "More..." while the catalogue has further versions. A version that ships inside an SDK
// cannot be deleted; one that a queued project creation uses cannot be deleted yet.
T.Popup {
    id: menu

    // What the card keeps of its template row.
    property var templateRow
    property Item page
    readonly property string templateName: templateRow ? templateRow.name : ""
    property bool hasMore: Bro.Template.hasMoreVersions(templateName)
    property bool loading: Bro.Template.isLoadingVersions(templateName)

    objectName: "templateVersionsMenu"
    modal: false
    focus: true
    padding: 8
    // Kept inside the window: a card near the bottom edge would otherwise push "More..." and the
    // pages it adds out of sight.
    margins: Theme.Metrics.spacing
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    TemplatePaginationConnections {
        templateName: menu.templateName
        onHasMoreChanged: menu.hasMore = value
        onLoadingChanged: menu.loading = value
    }

    background: Rectangle {
        color: Theme.Palette.white
        border.width: 1
        border.color: Theme.Palette.gainsboro
        radius: Theme.Metrics.radius
    }
    contentItem: Column {
        spacing: 4
        Ui.Body2Text {
            width: parent.width
            leftPadding: 8
            rightPadding: 8
            font.bold: true
            text: qsTr("Version manager")
        }
        ListView {
            id: versions
            objectName: "versionList"
            width: parent.width
            height: Math.min(contentHeight, 200)
            clip: true
            focus: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: T.ScrollBar { policy: T.ScrollBar.AsNeeded }
            model: Bro.TemplateVersionSortModel { sourceModel: Bro.Template.getVersionModel(menu.templateName) }
            delegate: Item {
                id: row
                readonly property bool actionShown: !(model.isInstalled && menu.templateRow.isDefault)
                readonly property bool actionEnabled: !(model.isInstalled && model.isBeingUsed)
                objectName: "versionRow_" + model.version
                width: versions.width
                height: 40
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Ui.ColorIcon {
                        objectName: "installedMark"
                        width: 16
                        height: 16
                        anchors.verticalCenter: parent.verticalCenter
                        opacity: model.isInstalled ? 1 : 0
                        source: "qrc:/icons/check-icon.svg"
                        color: Theme.Palette.success
                    }
                    // The labelled sizes go under the version: beside it they would run under the button.
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Ui.Body2Text {
                            objectName: "versionText"
                            textFormat: Text.PlainText
                            text: model.version
                        }
                        VersionSizeText {
                            color: Theme.Palette.secondaryText
                            versionId: model.id
                            installed: model.isInstalled
                            installedSize: model.size
                        }
                    }
                }
                Ui.UHButton {
                    objectName: "versionAction"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    height: 32
                    type: Ui.UHButton.Grey
                    visible: row.actionShown
                    enabled: row.actionEnabled
                    opacity: enabled ? 1 : 0.4
                    text: model.isInstalled ? qsTr("Delete") : qsTr("Download")
                    onClicked: {
                        var id = model.id
                        var version = model.version
                        var installed = model.isInstalled
                        var page = menu.page
                        var title = menu.templateRow.title
                        menu.close()
                        if (!page)
                            return
                        if (installed)
                            page.openUninstallDialog(id, title, version)
                        else
                            page.openInstallDialog(id)
                    }
                }
            }
        }
        Ui.UHButton {
            objectName: "moreVersionsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: menu.hasMore && !menu.loading
            type: Ui.UHButton.Grey
            text: qsTr("More...")
            onClicked: Bro.Template.loadMoreVersions(menu.templateName)
        }
        T.BusyIndicator {
            objectName: "versionsSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            visible: menu.loading
            running: visible
        }
    }
}
