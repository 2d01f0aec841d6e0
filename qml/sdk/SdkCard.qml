import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// What both SDK cards show: the edition's picture on its colour, the short name, the version, a
// line of their own, the progress while shown, and their buttons at the foot.
Ui.Card {
    id: card

    property string name
    property string version
    property url cardImage
    property color cardColor: Theme.Palette.platinum
    property alias details: detailSlot.data
    property alias buttons: buttonRow.data
    property bool showProgress: false
    property real currentProgress: 0
    property real totalProgress: 100
    // How full the bar is, in percent; a card that writes a figure beside it fills it to that.
    property real barPercent: totalProgress > 0 ? 100 * currentProgress / totalProgress : 0

    readonly property string shortName: Bro.Sdk.toShortName(name)
    // The side padding of the buttons: their captions start where the card's texts start, which
    // also leaves UPGRADE, OPEN FOLDER and UNINSTALL room for one row in English.
    readonly property real buttonPadding: Theme.Metrics.grid

    overlayType: Ui.Card.OverlayNone
    activeFocusOnTab: false
    title: shortName
    implicitWidth: 320
    implicitHeight: 296

    Rectangle {
        id: picture
        objectName: "cardPicture"
        width: parent.width
        height: 136
        radius: Theme.Metrics.radius
        color: card.cardColor
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.Metrics.radius
            color: parent.color
        }
        Image {
            anchors.centerIn: parent
            width: 96
            height: 96
            sourceSize: Qt.size(96, 96)
            fillMode: Image.PreserveAspectFit
            source: Js.Pictures.checked(card.cardImage)
            Accessible.ignored: true
        }
    }
    Column {
        anchors.top: picture.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2 * Theme.Metrics.grid
        spacing: Theme.Metrics.grid / 2
        Ui.Subtitle1Text {
            objectName: "cardName"
            width: parent.width
            elide: Text.ElideRight
            text: card.shortName
        }
        Ui.CaptionText {
            objectName: "cardVersion"
            width: parent.width
            text: qsTr("Version %1").arg(card.version)
        }
        Item {
            id: detailSlot
            width: parent.width
            height: childrenRect.height
        }
        T.ProgressBar {
            objectName: "cardProgress"
            width: parent.width
            visible: card.showProgress
            from: 0
            to: 100
            value: card.barPercent
        }
    }
    // Buttons that do not fit beside each other, as in longer languages, go on a second line.
    Flow {
        id: buttonRow
        objectName: "cardButtons"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.Metrics.grid
        spacing: 0
    }
}
