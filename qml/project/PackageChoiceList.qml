import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// One side of a package choice dialog: a list of package cards that takes the cards dropped from
// the other side. Reached by Tab; the arrow keys pick the current card and Return or Space moves
// it to the other side.
Rectangle {
    id: area

    property alias model: list.model
    property alias count: list.count
    property alias currentIndex: list.currentIndex
    property var dialog
    // The side of the chosen packages.
    property bool chosen: false

    // Moves a card of this list to the other one.
    function move(value) {
        if (chosen)
            dialog.release(value)
        else
            dialog.choose(value)
    }

    clip: true
    color: drop.containsDrag ? Theme.Palette.greenTea : Theme.Palette.gainsboro
    radius: Theme.Metrics.radius
    Accessible.role: Accessible.List

    DropArea {
        id: drop
        objectName: "dropArea"
        anchors.fill: parent
        keys: [area.dialog.dragKey]

        // A card let go over this list; one from the list itself stays where it is.
        function take(value, fromChosen) {
            if (fromChosen === area.chosen)
                return
            if (fromChosen)
                area.dialog.release(value)
            else
                area.dialog.choose(value)
        }
    }
    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        anchors.margins: 2 * Theme.Metrics.grid
        spacing: Theme.Metrics.grid
        clip: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: true
        T.ScrollBar.vertical: T.ScrollBar {}
        Keys.onReturnPressed: moveCurrent()
        Keys.onEnterPressed: moveCurrent()
        Keys.onSpacePressed: moveCurrent()
        // A list that lost its current card to the other side, or never had one, goes on from
        // its first.
        onCountChanged: pickFirst()
        onActiveFocusChanged: pickFirst()

        function pickFirst() {
            if ((currentIndex < 0 || currentIndex >= count) && count > 0)
                currentIndex = 0
        }

        function moveCurrent() {
            if (currentItem)
                area.move(currentItem.value)
        }

        delegate: PackageChoiceCard {
            width: ListView.view.width
            dialog: area.dialog
            chosen: area.chosen
            current: ListView.isCurrentItem && list.activeFocus
            value: model[area.dialog.valueRole]
            title: model.title
            version: model.version
            description: model.description
            thumb: model.thumb
        }
    }
    Ui.FocusRing {
        visible: list.activeFocus && list.count === 0
    }
}
