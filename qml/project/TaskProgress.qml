import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// The progress of a project task; without a known total it only shows that work goes on.
T.ProgressBar {
    id: bar

    property var row: null

    objectName: "taskProgress"
    // A share of a fixed range: the bar clamps a value beyond its range at once, so a value and
    // total that arrive together would otherwise meet the former total.
    from: 0
    to: 1
    value: row && row.taskTotal > 0 ? row.taskProgress / row.taskTotal : 0
    indeterminate: !row || row.taskTotal <= 0
    background: Rectangle { color: Theme.Palette.silverMetallic }
    contentItem: Item {
        clip: true
        Rectangle {
            objectName: "valueBar"
            visible: !bar.indeterminate
            // Mirrored, the visual position counts from the far end; the fill starts at the near end.
            width: bar.position * parent.width
            height: parent.height
            x: bar.mirrored ? parent.width - width : 0
            color: "#AADE4B"
        }
        // Its travel follows the bar's width, which a row lays out after the stripe started.
        Rectangle {
            objectName: "runningStripe"
            // 0 before the bar's start edge, 1 past its end.
            property real sweep: 0
            visible: bar.indeterminate
            width: parent.width / 4
            height: parent.height
            x: sweep * (parent.width + width) - width
            color: "#AADE4B"
            NumberAnimation on sweep {
                running: bar.indeterminate && bar.visible
                from: 0
                to: 1
                loops: Animation.Infinite
                duration: 1200
            }
        }
    }
}
