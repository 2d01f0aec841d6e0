import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// A card that opens one of the maker's pages in the desktop's browser.
Ui.Card {
    id: card

    property url icon
    property string text
    property string link

    onClicked: {
        if (Js.Str.isWebLink(link))
            Qt.openUrlExternally(link)
    }

    Column {
        anchors.fill: parent
        anchors.margins: 3 * Theme.Metrics.grid
        spacing: 2 * Theme.Metrics.grid
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 152
            height: 152
            source: card.icon
            fillMode: Image.PreserveAspectFit
        }
        Ui.Subtitle1Text {
            width: parent.width
            text: card.title
            font.weight: Font.Bold
        }
        Ui.TextWordWrap {
            width: parent.width
            text: card.text
            color: Theme.Palette.secondaryText
        }
    }
}
