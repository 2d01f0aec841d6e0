import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The offline manual of one engine version: the version chosen in the list, and its install,
// removal and opening. The state of the chosen package is asked of the presenter whenever the
// choice or any package's state changes.
Ui.Card {
    id: card

    property url icon
    property string text
    property string chosenId: ""
    property bool isInstalled: false
    property bool isBlocked: true

    function refresh() {
        isInstalled = chosenId !== "" && Bro.Doc.isInstalled(chosenId)
        isBlocked = chosenId === "" || Bro.Doc.isBlocked(chosenId)
    }

    overlayType: Ui.Card.OverlayNone
    onChosenIdChanged: refresh()

    Connections {
        target: Bro.Doc
        enabled: card.chosenId !== ""
        function onInstalled() { card.isInstalled = Bro.Doc.isInstalled(card.chosenId) }
        function onUninstalled() { card.isInstalled = Bro.Doc.isInstalled(card.chosenId) }
        function onBlocked() { card.isBlocked = Bro.Doc.isBlocked(card.chosenId) }
        function onUnblocked() { card.isBlocked = Bro.Doc.isBlocked(card.chosenId) }
    }

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 3 * Theme.Metrics.grid
        spacing: 2 * Theme.Metrics.grid
        // A description longer than three lines, as in German, takes its room from the picture:
        // the card's height is the grid's, and the version and the buttons keep their places.
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 152
            height: 152 - Math.max(0, description.lineCount - 3) * description.implicitHeight
                    / Math.max(1, description.lineCount)
            source: card.icon
            fillMode: Image.PreserveAspectFit
        }
        Ui.Subtitle1Text {
            width: parent.width
            text: card.title
            font.weight: Font.Bold
        }
        Ui.Body2Text {
            id: description
            width: parent.width
            text: card.text
            wrapMode: Text.Wrap
            color: Theme.Palette.secondaryText
        }
        Row {
            spacing: Theme.Metrics.grid
            Ui.Body2Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Version:")
            }
            Ui.UComboBox {
                id: versions
                objectName: "docVersionBox"
                width: 144
                height: 24
                accessibleName: qsTr("Version")
                textRole: "version"
                valueRole: "docId"
                model: Bro.VersionSortModel {
                    sourceModel: Bro.Doc.packageModel
                }
                // The list is newest first: its last entry is the oldest version.
                onCountChanged: currentIndex = count - 1
                onCurrentValueChanged: card.chosenId = currentValue !== undefined && currentValue !== null
                                                       ? String(currentValue) : ""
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
                objectName: "docInstallButton"
                visible: !card.isInstalled
                enabled: !card.isBlocked
                text: qsTr("INSTALL")
                icon.source: "qrc:/icons/install-icon.svg"
                onClicked: Bro.Doc.install(card.chosenId)
            }
            Ui.CardButton {
                objectName: "docUninstallButton"
                visible: card.isInstalled
                enabled: !card.isBlocked
                text: qsTr("UNINSTALL")
                icon.source: "qrc:/icons/uninstall-icon.svg"
                onClicked: Bro.Doc.uninstall(card.chosenId)
            }
            Ui.CardButton {
                objectName: "docOpenButton"
                enabled: card.isInstalled && !card.isBlocked
                text: qsTr("OPEN")
                icon.source: "qrc:/icons/folder-icon.svg"
                onClicked: Bro.Doc.open(card.chosenId)
            }
        }
    }
}
