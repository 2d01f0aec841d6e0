import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.theme 1.0 as Theme

// The tasks of one group, as a list beside the queue.
T.Popup {
    id: popup

    property var model: null
    property bool rightToLeft: false
    readonly property alias list: list

    width: 336
    height: Math.min(list.contentHeight + 32, 288)
    // Pushed back inside the window: the queue's group can stand at the window's foot.
    margins: Theme.Metrics.grid
    padding: 0
    topPadding: 16
    bottomPadding: 16
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    focus: true

    background: Rectangle {
        radius: Theme.Metrics.radius
        color: Theme.Palette.white
        border.width: 1
        border.color: Theme.Palette.gainsboro
    }

    contentItem: ListView {
        id: list
        objectName: "taskList"
        clip: true
        model: popup.model
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar {}
        delegate: TaskRow {
            width: ListView.view.width
            item: model.item
            name: model.name
            category: model.category
            current: model.current
            total: model.total
            actions: model.actions
            error: model.error
            diskSpaceUsage: model.diskSpaceUsage
            taskState: model.item ? model.item.state : Bro.TaskAdapter.New
            retryAt: model.retryAt
            rightToLeft: popup.rightToLeft
        }
    }
}
