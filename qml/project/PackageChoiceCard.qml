import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// A package in a choice dialog's list, dragged to the other list by the mouse. Title and
// description come from the catalogue: shown as plain text.
Item {
    id: delegate

    property var dialog
    property bool chosen: false
    // The current card of a list that has focus.
    property bool current: false
    property var value
    property string title
    property string version
    property string description
    property url thumb

    objectName: "Main." + dialog.namePrefix + ".Content." + dialog.gridName + "." + title.replace(/ /g, "")
    implicitHeight: 104
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    Ui.Card {
        id: card
        // What the list the card is dropped on reads.
        readonly property var value: delegate.value
        readonly property bool chosen: delegate.chosen

        width: delegate.width
        height: delegate.height
        activeFocusOnTab: false
        title: delegate.title
        overlayType: delegate.current || mouseArea.pressed ? Ui.Card.OverlayActive : Ui.Card.OverlayHover
        Drag.active: mouseArea.drag.active
        Drag.keys: [delegate.dialog.dragKey]
        Drag.source: card
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        states: State {
            when: mouseArea.drag.active
            ParentChange { target: card; parent: delegate.dialog.contentItem }
        }

        Image {
            id: thumbImage
            anchors.left: parent.left
            anchors.top: parent.top
            width: 138
            height: 104
            fillMode: Image.PreserveAspectCrop
            objectName: "thumb"
            // The project file names it: a file only, read and decoded by the picture provider.
            source: Js.Pictures.fromFile(delegate.thumb)
            sourceSize: Qt.size(width, height)
            asynchronous: true
        }
        Ui.Body2Text {
            id: titleText
            objectName: "title"
            anchors.left: thumbImage.right
            anchors.leftMargin: 2 * Theme.Metrics.grid
            anchors.right: parent.right
            anchors.rightMargin: Theme.Metrics.grid
            anchors.top: parent.top
            anchors.topMargin: Theme.Metrics.grid
            font.pixelSize: 14
            font.bold: true
            textFormat: Text.PlainText
            text: delegate.title
        }
        Ui.CaptionText {
            id: versionText
            objectName: "version"
            anchors.left: titleText.left
            anchors.right: titleText.right
            anchors.top: titleText.bottom
            color: Theme.Palette.secondaryText
            textFormat: Text.PlainText
            text: delegate.version
        }
        Ui.CaptionText {
            objectName: "description"
            anchors.left: titleText.left
            anchors.right: titleText.right
            anchors.top: versionText.bottom
            anchors.topMargin: Theme.Metrics.grid / 2
            wrapMode: Text.Wrap
            maximumLineCount: 3
            textFormat: Text.PlainText
            text: delegate.description
        }
        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            drag.target: card
            onReleased: {
                var target = card.Drag.target
                if (target && typeof target.take === "function")
                    target.take(delegate.value, delegate.chosen)
                card.x = 0
                card.y = 0
            }
        }
        Ui.FocusRing { visible: delegate.current }
    }
}
