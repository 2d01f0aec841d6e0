import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// What the projects page shows while there is no project and no project task.
Ui.Card {
    objectName: "noProjectsCard"
    overlayType: Ui.Card.OverlayNone
    implicitWidth: 336
    implicitHeight: 374
    title: qsTr("NO PROJECTS")

    Column {
        anchors.fill: parent
        anchors.leftMargin: 48
        anchors.topMargin: 32
        anchors.rightMargin: 32
        anchors.bottomMargin: 32
        Ui.H6Text {
            width: parent.width
            color: Theme.Palette.browserBlack
            text: qsTr("NO PROJECTS")
        }
        Item { width: 1; height: 8 }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.weight: Font.Bold
            text: qsTr("You do not have projects yet.")
        }
        Item { width: 1; height: 32 }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("To start working, you can:")
        }
        Item { width: 1; height: 16 }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("■ Create a new project (you should have an SDK installed).")
        }
        Item { width: 1; height: 16 }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).")
        }
    }
}
