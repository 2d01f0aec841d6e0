import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// The card of a tool: picture, title, description and documentation link; its download or
// removal and its folder, all locked while a task of the tool runs.
Ui.Card {
    id: card

    property string toolId
    property url cardImage
    property string description
    property url documentationUrl
    property bool installed: false
    property bool blocked: false
    readonly property string accessibleId: "Tools." + toolId

    signal downloadClicked()
    signal uninstallClicked()
    signal openClicked()

    overlayType: Ui.Card.OverlayNone
    Accessible.name: accessibleId

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 3 * Theme.Metrics.grid
        spacing: Theme.Metrics.grid
        Ui.CardPicture {
            objectName: "toolImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 152
            height: 152
            address: card.cardImage
            fillMode: Image.PreserveAspectFit
        }
        Ui.Subtitle1Text {
            objectName: "toolTitle"
            width: parent.width
            text: card.title
            font.weight: Font.Bold
        }
        Ui.Body2Text {
            id: descriptionText
            objectName: "toolDescription"
            width: parent.width
            height: 3 * font.pixelSize * 1.4
            text: card.description
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            color: Theme.Palette.secondaryText
            HoverHandler { id: descriptionHover }
            T.ToolTip.visible: descriptionText.truncated && descriptionHover.hovered
            T.ToolTip.delay: 700
            T.ToolTip.text: card.description
        }
        Ui.TextWordWrap {
            objectName: "toolDocumentation"
            visible: card.documentationUrl.toString() !== ""
            text: Js.Str.filled("<a href=\"%1\">%2</a>", [card.documentationUrl, qsTr("Documentation")])
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.Palette.gainsboro
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.Metrics.grid
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.Metrics.grid
            Ui.CardButton {
                objectName: "toolDownloadButton"
                visible: !card.installed
                enabled: !card.blocked
                text: qsTr("DOWNLOAD")
                icon.source: "qrc:/icons/install-icon.svg"
                Accessible.name: card.accessibleId + ".Download"
                onClicked: card.downloadClicked()
            }
            Ui.CardButton {
                objectName: "toolUninstallButton"
                visible: card.installed
                enabled: !card.blocked
                text: qsTr("UNINSTALL")
                icon.source: "qrc:/icons/uninstall-icon.svg"
                Accessible.name: card.accessibleId + ".Uninstall"
                onClicked: card.uninstallClicked()
            }
            Ui.CardButton {
                objectName: "toolOpenButton"
                enabled: card.installed && !card.blocked
                text: qsTr("OPEN")
                icon.source: "qrc:/icons/folder-icon.svg"
                Accessible.name: card.accessibleId + ".Open"
                onClicked: card.openClicked()
            }
        }
    }
}
