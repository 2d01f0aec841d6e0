import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// A read-only value of a summary under its label, which stays once the value is there.
Column {
    property alias label: labelText.text
    property alias text: field.text

    spacing: Theme.Metrics.grid / 2

    Ui.CaptionText {
        id: labelText
        objectName: "label"
        width: parent.width
        textFormat: Text.PlainText
    }
    Ui.UTextField {
        id: field
        objectName: "value"
        width: parent.width
        readOnly: true
        accessibleName: labelText.text
    }
}
