import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui

// The kebab at the right edge of a list button, for the options of its action.
Ui.KebabButton {
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    width: 24
    height: 24
}
