import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "Queue.js" as Queue

// One kind of task: the progress of its first task, the number of tasks or a warning, and the
// list of its tasks in a popup beside the column.
T.AbstractButton {
    id: group

    property string title
    property var model: null
    property bool rightToLeft: false

    // The task that the button's progress follows: the first one that has not failed.
    property var activeItem: model ? model.activeItem : null
    readonly property int count: model ? model.size : 0
    readonly property bool hasError: model ? model.hasError : false
    readonly property real current: activeItem ? activeItem.current : 0
    readonly property real total: activeItem ? activeItem.total : -1
    readonly property bool indeterminate: total <= 0
    readonly property int taskState: activeItem ? activeItem.state : Bro.TaskAdapter.New
    // Only when every task of the group failed: the button then says so, with no progress.
    readonly property bool failed: taskState === Bro.TaskAdapter.Failed
    readonly property string percentText: indeterminate || failed
        ? "" : Js.Str.formatPercent(Queue.percent(current, total), rightToLeft)
    // A task that does not move says so instead of the group's verb, as its row in the popup does.
    readonly property string caption: failed ? qsTr("Failed")
                                             : Queue.statusText(title + "...", taskState,
                                                                Queue.percent(current, total), rightToLeft)
    readonly property alias popup: popup

    visible: count !== 0
    width: Theme.Metrics.leftColumnWidth
    height: Theme.Metrics.largeHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: caption

    onClicked: popup.opened ? popup.close() : popup.open()

    Connections {
        target: group.model
        function onSizeChanged() {
            if (group.model.empty)
                group.popup.close()
        }
    }

    background: Rectangle {
        radius: Theme.Metrics.radius
        color: group.down ? Theme.Palette.pressed
                          : group.hovered || group.popup.opened ? Theme.Palette.hover
                                                                : "transparent"
    }

    contentItem: Item {
        Ui.CaptionText {
            id: captionText
            objectName: "caption"
            anchors.left: parent.left
            anchors.right: badge.left
            anchors.leftMargin: Theme.Metrics.margin
            anchors.rightMargin: Theme.Metrics.grid
            anchors.top: parent.top
            anchors.topMargin: Theme.Metrics.grid
            text: group.caption
        }
        T.ProgressBar {
            objectName: "progressBar"
            anchors.left: captionText.left
            anchors.right: captionText.right
            anchors.top: captionText.bottom
            anchors.topMargin: Theme.Metrics.grid
            from: 0
            to: group.indeterminate ? 1 : group.total
            value: group.indeterminate ? 0 : group.current
            // Still and empty while the task is paused, waiting or failed.
            indeterminate: group.indeterminate && !group.failed && Queue.stateText(group.taskState) === ""
        }
        Rectangle {
            id: badge
            objectName: "badge"
            anchors.right: parent.right
            anchors.rightMargin: Theme.Metrics.margin
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.Metrics.iconSize
            height: Theme.Metrics.iconSize
            radius: width / 2
            color: Theme.Palette.browserGreen
            visible: !group.hasError
            Ui.CaptionText {
                objectName: "badgeText"
                anchors.centerIn: parent
                color: Theme.Palette.textOnGreen
                text: group.count
            }
        }
        Ui.ColorIcon {
            objectName: "errorIcon"
            anchors.centerIn: badge
            visible: group.hasError
            color: Theme.Palette.error
            source: "qrc:/icons/error-badge.svg"
        }
    }

    TaskPopup {
        id: popup
        model: group.model
        // Beside the column, on the side away from the text.
        x: group.rightToLeft ? -width - Theme.Metrics.grid : group.width + Theme.Metrics.grid
        y: 0
        rightToLeft: group.rightToLeft
    }
}
