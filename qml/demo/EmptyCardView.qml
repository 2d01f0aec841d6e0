import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// What the demo page shows when the default SDK's version has no demos.
Ui.Card {
    overlayType: Ui.Card.OverlayNone
    implicitWidth: 336
    implicitHeight: 374
    title: qsTr("NO DEMOS")

    Column {
        anchors.fill: parent
        anchors.margins: 3 * Theme.Metrics.grid
        spacing: 2 * Theme.Metrics.grid
        Ui.H6Text {
            text: qsTr("NO DEMOS")
        }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.weight: Font.Bold
            text: qsTr("You do not have any demos installed yet.")
        }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("There are no demos available for the default SDK. Try choosing another SDK version.")
        }
    }
}
