import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme
import "Utils.js" as Utils

// The SDK, the API and the precision of a project, one line each.
Column {
    id: captions

    property var row: null

    spacing: 2
    Repeater {
        model: captions.row ? [captions.row.sdkName + " " + captions.row.sdkVersion, captions.row.api,
                               Utils.precisionCaption(captions.row.precision)]
                            : []
        Text {
            width: captions.width
            text: modelData
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.cardinalGray
            font.family: Theme.Typography.family
            font.pixelSize: Theme.Typography.body2
        }
    }
}
