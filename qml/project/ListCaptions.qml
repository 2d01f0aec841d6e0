import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme
import "ProjectTexts.js" as Texts
import "Utils.js" as Utils

// The SDK, API and precision columns of a list row. Project and task rows both show them, at
// widths that do not hang on the texts, so that the columns line up from row to row; what does
// not fit is elided.
Row {
    id: captions

    property var row: null

    // From the row's right edge (its left edge when mirrored) to these columns: the menu button, or
    // a task's cancel button and its percent before it, stand there.
    readonly property int trailingSpace: 12 + 24 + Theme.Metrics.grid + 40 + Theme.Metrics.grid

    spacing: 2 * Theme.Metrics.grid
    Column {
        objectName: "sdkColumn"
        width: 200
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "sdkLine"
            width: parent.width
            // Set, so that a mirrored row mirrors it as it does the other captions.
            horizontalAlignment: Text.AlignLeft
            text: captions.row ? Texts.sdkLine(captions.row) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.cardinalGray
            font.family: Theme.Typography.family
            font.pixelSize: 10
        }
        Text {
            objectName: "problemsText"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignLeft
            text: Texts.problems(captions.row)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.warning
            font.family: Theme.Typography.family
            font.pixelSize: 10
            font.bold: true
        }
    }
    Column {
        objectName: "detailsColumn"
        width: 150
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "apiText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: captions.row ? captions.row.api : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.cardinalGray
            font.family: Theme.Typography.family
            font.pixelSize: 10
        }
        Text {
            objectName: "precisionText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: captions.row ? Utils.precisionCaption(captions.row.precision) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.cardinalGray
            font.family: Theme.Typography.family
            font.pixelSize: 10
        }
    }
}
