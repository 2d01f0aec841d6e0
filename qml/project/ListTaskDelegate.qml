import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "TaskTexts.js" as TaskTexts

// The row of a project while a task works on it: its name and captions in the project rows'
// columns, its percent and, where a project row has its menu, the cancel button; under the pointer
// the task, its progress and CANCEL. What the task waits for, as its card says it, takes the
// captions' place; a thin progress bar along the bottom.
Ui.Card {
    id: rowItem

    property var row: null

    signal cancelButtonClicked()

    objectName: "taskRow"
    implicitWidth: 304
    implicitHeight: 48
    overlayType: Ui.Card.OverlayNone
    title: row ? row.displayName : ""
    // Lit under the pointer only; the cancel button that the keyboard reached shows too, with
    // the task, so that only one row looks pointed at.
    readonly property bool rowHovered: hovered || cancelButton.hovered
    readonly property bool actionsShown: rowHovered || cancelButton.visualFocus
    readonly property bool cancellable: row ? row.taskCancellable : false

    Rectangle {
        anchors.fill: parent
        color: rowItem.rowHovered ? Theme.Palette.lightGreen : Theme.Palette.white
    }
    Rectangle {
        // Anchored, as everything in the row is, so that a mirrored row keeps the project rows'
        // order.
        anchors.left: parent.left
        width: 28
        height: 48
        color: Theme.Palette.browserGreen
        Ui.ColorIcon {
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "qrc:/icons/new-project-icon.svg"
            color: Theme.Palette.white
        }
    }
    // The project rows' name column, at the same place.
    Item {
        id: nameColumn
        objectName: "nameColumn"
        anchors.left: parent.left
        anchors.leftMargin: 28 + 16
        anchors.right: captions.left
        anchors.rightMargin: 2 * Theme.Metrics.grid
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        Text {
            id: name
            objectName: "projectName"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            // Set apart, as the project's own row shows it.
            text: rowItem.row ? Js.Str.isolated(rowItem.row.displayName) : ""
            textFormat: Text.PlainText
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: Theme.Palette.anthracite
            font.family: Theme.Typography.family
            font.pixelSize: 12
            font.bold: rowItem.actionsShown
        }
    }
    ListCaptions {
        id: captions
        anchors.right: parent.right
        anchors.rightMargin: trailingSpace
        anchors.verticalCenter: parent.verticalCenter
        visible: !rowItem.actionsShown && !stateLine.visible
        row: rowItem.row
    }
    // Before the cancel button, in the space the captions leave.
    Text {
        objectName: "taskPercent"
        anchors.right: cancelIcon.left
        anchors.rightMargin: Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        visible: !rowItem.actionsShown
        horizontalAlignment: Text.AlignRight
        text: TaskTexts.percent(rowItem.row, rowItem.LayoutMirroring.enabled)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.Palette.anthracite
        font.family: Theme.Typography.family
        font.pixelSize: 12
        font.bold: true
    }
    // Under the pointer the task takes the captions' place, above what it waits for.
    Column {
        anchors.left: captions.left
        anchors.right: parent.right
        anchors.rightMargin: rowItem.actionsShown ? 12 + cancelButton.width + Theme.Metrics.grid
                                                : captions.trailingSpace
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "taskTitle"
            width: parent.width
            visible: rowItem.actionsShown
            horizontalAlignment: Text.AlignLeft
            text: TaskTexts.title(rowItem.row, rowItem.LayoutMirroring.enabled)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.anthracite
            font.family: Theme.Typography.family
            font.pixelSize: 12
        }
        TaskStateLine {
            id: stateLine
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            row: rowItem.row
            maximumLineCount: 2
            color: Theme.Palette.cardinalGray
            font.family: Theme.Typography.family
            font.pixelSize: 10
        }
    }
    Ui.UHButton {
        id: cancelButton
        objectName: "cancelTaskButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 106
        height: 32
        type: Ui.UHButton.Grey
        visible: rowItem.cancellable
        opacity: rowItem.actionsShown ? 1 : 0
        enabled: TaskTexts.cancelEnabled(rowItem.row)
        text: qsTr("CANCEL")
        onClicked: rowItem.cancelButtonClicked()
    }
    // The card's action where a project row has its menu button, shown also while the pointer is
    // elsewhere; under the pointer CANCEL with its word stands over it.
    Ui.IconButton {
        id: cancelIcon
        objectName: "cancelTaskIcon"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        padding: 0
        visible: rowItem.cancellable && !rowItem.actionsShown
        enabled: TaskTexts.cancelEnabled(rowItem.row)
        text: qsTr("Cancel")
        icon.source: "qrc:/icons/stop-icon.svg"
        onClicked: rowItem.cancelButtonClicked()
    }
    TaskProgress {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 4
        row: rowItem.row
    }
}
