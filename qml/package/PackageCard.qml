import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// The card of a package: its picture, title, version and, until it is installed, its size; the
// footer offers the install, or opening its folder and removing it, all locked while a task of
// the package runs. A click elsewhere asks for the detail view.
Ui.Card {
    id: card

    property url cardImage
    property string version
    property var uncompressedSize: 0
    property bool installed: false
    property bool blocked: false
    // An installed demo also runs and is copied as a project.
    property bool projectActions: false

    signal installClicked()
    signal runClicked()
    signal copyClicked()
    signal openFolderClicked()
    signal uninstallClicked()

    implicitWidth: 336
    implicitHeight: 412

    Ui.CardPicture {
        id: picture
        objectName: "cardImage"
        width: parent.width
        // The picture gives up what the footer needs beyond its one line of buttons.
        height: 252 - (footer.height - footer.oneLine)
        address: card.cardImage
        fillMode: Image.PreserveAspectCrop
        clip: true
    }
    Column {
        anchors.top: picture.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2 * Theme.Metrics.grid
        spacing: Theme.Metrics.grid / 2
        Ui.Subtitle1Text {
            objectName: "title"
            width: parent.width
            text: card.title
            font.weight: Font.Bold
        }
        Ui.Body2Text {
            objectName: "version"
            width: parent.width
            text: card.version
            color: Theme.Palette.secondaryText
        }
        Ui.Body2Text {
            objectName: "size"
            width: parent.width
            visible: !card.installed
            text: Js.Str.bytesToString(card.uncompressedSize)
            color: Theme.Palette.secondaryText
        }
    }
    Item {
        id: footer
        readonly property int oneLine: 81
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(oneLine, buttons.height + 2 * Theme.Metrics.grid)
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.Palette.gainsboro
        }
        // An installed demo's four buttons do not fit on one line of the card: they wrap.
        Flow {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.Metrics.grid
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.Metrics.grid / 2
            Ui.CardButton {
                objectName: "installButton"
                visible: !card.installed
                enabled: !card.blocked
                text: qsTr("Install")
                icon.source: "qrc:/icons/install-icon.svg"
                onClicked: card.installClicked()
            }
            Ui.CardButton {
                objectName: "runButton"
                visible: card.installed && card.projectActions
                enabled: !card.blocked
                text: qsTr("Run")
                icon.source: "qrc:/icons/run-icon.svg"
                onClicked: card.runClicked()
            }
            Ui.CardButton {
                objectName: "openFolderButton"
                visible: card.installed
                enabled: !card.blocked
                text: qsTr("Open Folder")
                icon.source: "qrc:/icons/folder-icon.svg"
                onClicked: card.openFolderClicked()
            }
            Ui.CardButton {
                objectName: "uninstallButton"
                visible: card.installed
                enabled: !card.blocked
                text: qsTr("Uninstall")
                icon.source: "qrc:/icons/uninstall-icon.svg"
                onClicked: card.uninstallClicked()
            }
            Ui.CardButton {
                objectName: "copyAsProjectButton"
                visible: card.installed && card.projectActions
                enabled: !card.blocked
                text: qsTr("Copy as Project")
                icon.source: "qrc:/icons/copy-icon.svg"
                onClicked: card.copyClicked()
            }
        }
    }
}
