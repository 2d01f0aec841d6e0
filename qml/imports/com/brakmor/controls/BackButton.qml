import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

// Returns from a detail view; the arrow turns with the reading direction.
IconButton {
    text: qsTr("Back")
    icon.source: "qrc:/icons/arrow-left.svg"
    mirrorIcon: Layout.isRightToLeft
    implicitWidth: Theme.Metrics.controlHeight
    implicitHeight: Theme.Metrics.controlHeight
}
