import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// What the templates page shows while it knows no template: the way to add one from the local
// drive.
Ui.Card {
    id: card

    objectName: "noTemplatesCard"
    overlayType: Ui.Card.OverlayNone
    implicitWidth: 336
    implicitHeight: 300
    title: qsTr("NO TEMPLATES")

    // The folder chooser; tests give a stand-in.
    property Component chooser: Component { Bro.FileDialogWrapper {} }

    function chooseFolder() {
        var dialog = chooser.createObject(card, { title: qsTr("Select template folder"), directory: "",
                                                  selectDirectory: true, nameFilters: [] })
        // Errors come back through the presenter's errorOccurred.
        dialog.fileSelected.connect(function (path) { Bro.Template.import(path) })
        dialog.openFileDialog()
        dialog.destroy()
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 48
        anchors.topMargin: 32
        anchors.rightMargin: 32
        anchors.bottomMargin: 24
        Ui.H6Text {
            width: parent.width
            color: Theme.Palette.browserBlack
            text: qsTr("NO TEMPLATES")
        }
        Item { width: 1; height: 8 }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.weight: Font.Bold
            text: qsTr("You do not have templates yet.")
        }
        Item { width: 1; height: 24 }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("To start working, you can:")
        }
        Item { width: 1; height: 16 }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).")
        }
        Item { width: 1; height: 16 }
        Ui.UHButton {
            objectName: "addTemplateButton"
            type: Ui.UHButton.Grey
            text: qsTr("ADD TEMPLATE")
            icon.source: "qrc:/icons/folder-icon.svg"
            // The chooser's nested event loop must not run inside this click's delivery.
            onClicked: Qt.callLater(card.chooseFolder)
        }
    }
}
