import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The versions of a template: version, the SDK versions it supports, its size and its features
// folded away, newest first. The first row is chosen at first; "More..." pages further versions in.
Column {
    id: table

    property string templateName
    property bool hasMore: false
    property bool loading: false
    // The id of the chosen version; undefined while there is none.
    property var selectedId: undefined
    // The chosen version as the user reads it.
    property string selectedVersion
    readonly property alias count: rows.count
    // Wide enough for either of its captions in every language, and the same for both, so that
    // the button stays put under the pointer when it toggles.
    readonly property real featuresButtonWidth: Math.max(120, showInfoCaption.implicitWidth + 4 * Theme.Metrics.grid,
                                                         hideInfoCaption.implicitWidth + 4 * Theme.Metrics.grid)

    spacing: 4

    Ui.Button1Text { id: showInfoCaption; visible: false; font.pixelSize: Theme.Typography.button; text: qsTr("Show Info") }
    Ui.Button1Text { id: hideInfoCaption; visible: false; font.pixelSize: Theme.Typography.button; text: qsTr("Hide Info") }

    // The rows take the language's direction themselves: a popup does not always inherit the
    // page's mirroring.
    Row {
        x: Theme.Metrics.grid
        width: parent.width - 2 * Theme.Metrics.grid
        LayoutMirroring.enabled: false
        layoutDirection: Qt.application.layoutDirection
        Ui.CaptionText { width: 160; font.bold: true; text: qsTr("Version") }
        Ui.CaptionText { width: parent.width - 160 - 160 - table.featuresButtonWidth; font.bold: true; text: qsTr("Supported SDK Versions") }
    }
    ListView {
        id: rows
        objectName: "versionsTable"
        width: parent.width
        height: Math.min(contentHeight, 320)
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar { policy: T.ScrollBar.AsNeeded }
        model: Bro.TemplateVersionSortModel { sourceModel: Bro.Template.getVersionModel(table.templateName) }
        onCountChanged: if (table.selectedId === undefined && count > 0) currentIndex = 0
        onCurrentItemChanged: {
            table.selectedId = currentItem ? currentItem.versionId : undefined
            table.selectedVersion = currentItem ? currentItem.versionText : ""
        }
        delegate: Rectangle {
            id: row
            readonly property var versionId: model.id
            readonly property string versionText: model.version
            property bool unfolded: false
            objectName: "versionRow_" + model.version
            width: rows.width
            height: line.height + (unfolded ? featuresText.implicitHeight + 8 : 0)
            color: ListView.isCurrentItem ? Theme.Palette.lightGreen : "transparent"
            // Inside the row: the list's edges would cut a ring drawn around it.
            Ui.FocusRing {
                objectName: "rowFocusRing"
                anchors.margins: 0
                visible: rows.activeFocus && row.ListView.isCurrentItem
            }
            MouseArea {
                anchors.fill: parent
                onClicked: rows.currentIndex = index
            }
            // Clear of the row's edges, where its focus ring is drawn.
            Row {
                id: line
                x: Theme.Metrics.grid
                width: parent.width - 2 * Theme.Metrics.grid
                height: 40
                LayoutMirroring.enabled: false
                layoutDirection: Qt.application.layoutDirection
                Ui.Body2Text {
                    objectName: "versionText"
                    width: 160
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: model.version
                }
                Ui.Body2Text {
                    objectName: "dependencies"
                    width: parent.width - 160 - 160 - table.featuresButtonWidth
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: model.dependencies
                }
                VersionSizeText {
                    width: 160
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    versionId: model.id
                    installed: model.isInstalled
                    installedSize: model.size
                }
                Ui.UHButton {
                    objectName: "featuresButton"
                    width: table.featuresButtonWidth
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    type: Ui.UHButton.Grey
                    visible: model.features !== ""
                    text: row.unfolded ? qsTr("Hide Info") : qsTr("Show Info")
                    onClicked: row.unfolded = !row.unfolded
                }
            }
            Ui.CaptionText {
                id: featuresText
                objectName: "features"
                anchors.top: line.bottom
                x: Theme.Metrics.grid
                width: parent.width - 2 * Theme.Metrics.grid
                visible: row.unfolded
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: model.features
            }
        }
    }
    Ui.UHButton {
        objectName: "moreVersionsButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: table.hasMore && !table.loading
        type: Ui.UHButton.Grey
        text: qsTr("More...")
        onClicked: Bro.Template.loadMoreVersions(table.templateName)
    }
    T.BusyIndicator {
        objectName: "versionsSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32
        height: 32
        visible: table.loading
        running: visible
    }
}
