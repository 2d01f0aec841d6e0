import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "TaskTexts.js" as TaskTexts

// The card of a project while a task works on it: the task, its progress and what it waits for
// over the picture, the project's name and captions, and CANCEL while the task may be stopped.
Ui.Card {
    id: card

    property var row: null

    signal cancelButtonClicked()

    objectName: "taskCard"
    implicitWidth: 336
    implicitHeight: 368
    overlayType: Ui.Card.OverlayNone
    title: row ? row.displayName : ""

    Image {
        id: thumbnail
        width: parent.width
        height: 144
        source: card.row ? Js.Pictures.checked(card.row.thumbnail) : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false
        clip: true
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0.035, 0.075, 0.5)
        }
        Text {
            id: taskTitle
            objectName: "taskTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.Metrics.margin
            horizontalAlignment: Text.AlignHCenter
            text: TaskTexts.title(card.row, card.LayoutMirroring.enabled)
            textFormat: Text.PlainText
            maximumLineCount: 3
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: Theme.Palette.white
            font.family: Theme.Typography.family
            font.pixelSize: Theme.Typography.subtitle1
            font.bold: true
        }
        TaskStateLine {
            anchors.top: taskTitle.bottom
            anchors.topMargin: Theme.Metrics.grid / 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: taskTitle.width
            horizontalAlignment: Text.AlignHCenter
            row: card.row
            // A reason too long for one line of the card still leaves the task its own line.
            maximumLineCount: 3
            color: Theme.Palette.white
            font.family: Theme.Typography.family
            font.pixelSize: 12
        }
        TaskProgress {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 16
            row: card.row
        }
    }
    Column {
        anchors.top: thumbnail.bottom
        anchors.topMargin: 18
        anchors.left: parent.left
        anchors.leftMargin: 32
        anchors.right: parent.right
        anchors.rightMargin: 8
        spacing: 0
        Text {
            objectName: "projectName"
            width: parent.width
            // Set apart, as the project's own card shows it.
            text: card.row ? Js.Str.isolated(card.row.displayName) : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: Theme.Palette.browserBlack
            font.family: Theme.Typography.family
            font.pixelSize: 16
            font.bold: true
        }
        Item { width: 1; height: 32 }
        ProjectCaptions {
            width: parent.width
            row: card.row
        }
    }
    Ui.UHButton {
        objectName: "cancelTaskButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25
        // 95 from either side of a card of the usual width; on a narrower one as wide as its text.
        width: Math.max(implicitWidth, parent.width - 2 * 95)
        height: 80 - 2 * 25
        type: Ui.UHButton.Grey
        visible: card.row ? card.row.taskCancellable : false
        enabled: TaskTexts.cancelEnabled(card.row)
        text: qsTr("CANCEL")
        onClicked: card.cancelButtonClicked()
    }
}
