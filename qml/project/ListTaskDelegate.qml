import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "ProjectTexts.js" as Texts
import "TaskTexts.js" as TaskTexts
import "Utils.js" as Utils

// The row of a project while a task works on it: its name and captions, or under the pointer the
// task, its progress, what it waits for and CANCEL; a thin progress bar along the bottom.
Ui.Card {
    id: rowItem

    property var row: null

    signal cancelButtonClicked()

    objectName: "taskRow"
    implicitWidth: 304
    implicitHeight: 48
    overlayType: Ui.Card.OverlayNone
    title: row ? row.displayName : ""
    readonly property bool rowHovered: hovered || cancelButton.hovered || cancelButton.activeFocus

    Rectangle {
        anchors.fill: parent
        color: rowItem.rowHovered ? Theme.Palette.lightGreen : Theme.Palette.white
    }
    Rectangle {
        width: 28
        height: 48
        color: Theme.Palette.browserGreen
        Ui.ColorIcon {
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "qrc:/icons/new-project-icon.svg"
            color: Theme.Palette.white
        }
    }
    Text {
        id: name
        objectName: "projectName"
        x: 28 + 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(100, rowItem.width / 3)
        text: rowItem.row ? rowItem.row.displayName : ""
        textFormat: Text.PlainText
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: Theme.Palette.anthracite
        font.family: Theme.Typography.family
        font.pixelSize: 12
        font.bold: rowItem.rowHovered
    }
    Row {
        anchors.left: name.right
        anchors.leftMargin: 2 * Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        visible: !rowItem.rowHovered
        spacing: 80
        Text {
            text: rowItem.row ? Texts.sdkLine(rowItem.row) : ""
            textFormat: Text.PlainText
            color: Theme.Palette.cardinalGray
            font.family: Theme.Typography.family
            font.pixelSize: 10
        }
        Text {
            text: rowItem.row ? rowItem.row.api + "  " + Utils.precisionCaption(rowItem.row.precision) : ""
            textFormat: Text.PlainText
            color: Theme.Palette.cardinalGray
            font.family: Theme.Typography.family
            font.pixelSize: 10
        }
    }
    Text {
        id: taskTitle
        objectName: "taskTitle"
        anchors.left: name.right
        anchors.leftMargin: 2 * Theme.Metrics.grid
        anchors.right: cancelButton.left
        anchors.verticalCenter: parent.verticalCenter
        // Above the step when there is one.
        anchors.verticalCenterOffset: taskStep.text !== "" ? -taskStep.height / 2 : 0
        visible: rowItem.rowHovered
        text: TaskTexts.title(rowItem.row, rowItem.LayoutMirroring.enabled)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.Palette.anthracite
        font.family: Theme.Typography.family
        font.pixelSize: 12
    }
    Text {
        id: taskStep
        objectName: "taskStep"
        anchors.left: taskTitle.left
        anchors.right: taskTitle.right
        anchors.top: taskTitle.bottom
        visible: rowItem.rowHovered && text !== ""
        text: TaskTexts.step(rowItem.row, rowItem.LayoutMirroring.enabled)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.Palette.cardinalGray
        font.family: Theme.Typography.family
        font.pixelSize: 10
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
        opacity: rowItem.rowHovered ? 1 : 0
        enabled: TaskTexts.cancelEnabled(rowItem.row)
        text: qsTr("CANCEL")
        onClicked: rowItem.cancelButtonClicked()
    }
    TaskProgress {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 4
        row: rowItem.row
    }
}
