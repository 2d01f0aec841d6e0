import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

// A white card on the page background. A click or Enter anywhere outside its own buttons emits
// clicked(). The overlay marks the card under the pointer (OverlayHover) or a chosen card
// (OverlayActive); the keyboard's card has the focus ring alone, so that only one card looks
// pointed at.
FocusScope {
    id: card

    enum OverlayType { OverlayNone, OverlayHover, OverlayActive }
    property int overlayType: Card.OverlayHover
    property string title
    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool overlayVisible: overlayType === Card.OverlayActive
                                           || (overlayType === Card.OverlayHover && hovered)
    default property alias content: body.data

    signal clicked()

    activeFocusOnTab: true
    implicitWidth: 336
    implicitHeight: 368
    Accessible.role: Accessible.Button
    Accessible.name: title
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.Metrics.radius
        color: Theme.Palette.white
        border.width: 1
        border.color: Theme.Palette.gainsboro
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.clicked()
    }
    Item {
        id: body
        anchors.fill: parent
        clip: true
    }
    Rectangle {
        objectName: "overlay"
        anchors.fill: parent
        radius: Theme.Metrics.radius
        visible: card.overlayVisible
        color: card.overlayType === Card.OverlayActive ? "transparent" : "#0F28292E"
        border.width: Theme.Metrics.focusRing
        border.color: card.overlayType === Card.OverlayActive ? Theme.Palette.browserGreen
                                                              : Theme.Palette.silverSand
    }
    FocusRing {
        objectName: "focusRing"
        visible: card.activeFocus
    }
}
