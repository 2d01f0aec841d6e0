pragma Singleton
import QtQuick 2.15

// Sizes on an 8-pixel grid.
QtObject {
    readonly property int grid: 8
    readonly property int spacing: grid
    readonly property int margin: 2 * grid
    readonly property int smallHeight: 32
    readonly property int controlHeight: 40
    readonly property int largeHeight: 48
    readonly property int radius: 4
    readonly property int focusRing: 2
    readonly property int scrollBarWidth: 8
    readonly property int iconSize: 24
    readonly property int smallIconSize: 16
    readonly property int leftColumnWidth: 240
    readonly property int headerHeight: 64
}
