import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// The progress of a project task; without a known total it only shows that work goes on.
T.ProgressBar {
    id: bar

    property var row: null

    objectName: "taskProgress"
    from: 0
    to: row && row.taskTotal > 0 ? row.taskTotal : 1
    value: row ? row.taskProgress : 0
    indeterminate: !row || row.taskTotal <= 0
    background: Rectangle { color: Theme.Palette.silverMetallic }
    contentItem: Item {
        Rectangle {
            width: bar.indeterminate ? parent.width / 4 : bar.visualPosition * parent.width
            height: parent.height
            color: "#AADE4B"
            XAnimator on x {
                running: bar.indeterminate && bar.visible
                from: 0
                to: bar.width * 3 / 4
                loops: Animation.Infinite
                duration: 1200
            }
        }
    }
}
