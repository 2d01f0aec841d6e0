import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.TabBar {
    spacing: Theme.Metrics.grid
    background: Rectangle {
        color: "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.Palette.gainsboro
        }
    }
}
