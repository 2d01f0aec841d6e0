import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../queue/Queue.js" as Queue

// What both SDK cards show: the edition's picture on its colour, the short name, the version, a
// line of their own, the task they follow while they follow one, the progress while shown, and
// their buttons at the foot.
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
    // The download or unpacking that the card follows, read as the task queue reads it: its state,
    // how far its phase is in the floored percents the queue shows (-1 while its total is not
    // known), when it tries again after it could not reach the service, and what its queue row
    // offers (Bro.TaskAdapter's actions).
    property bool showTask: false
    property int taskState: Bro.TaskAdapter.New
    property int phasePercent: -1
    property var retryAt: undefined
    property int taskActions: 0
    // Why the install failed; empty while it has not.
    property string failure
    readonly property bool failed: failure !== ""
    readonly property bool unpacking: currentProgress >= 50
    readonly property bool resumable: showTask && (taskActions & Bro.TaskAdapter.Resume) !== 0
    // A task that waits or is paused says so in the queue's words and with the queue's figure,
    // instead of a verb over a percent that stands still.
    readonly property string taskText: Queue.stateText(taskState) !== ""
        ? Queue.statusText("", taskState, phasePercent, Ui.Layout.isRightToLeft)
        : (unpacking ? qsTr("Unpacking %1") : qsTr("Downloading %1"))
          .arg(Js.Str.formatPercent(Math.max(0, phasePercent), Ui.Layout.isRightToLeft))
    // How full the bar is, in percent: the figure of the current phase beside it, the whole
    // install's being half of it.
    property real barPercent: showTask ? Math.max(0, phasePercent)
                                       : totalProgress > 0 ? 100 * currentProgress / totalProgress : 0

    signal resumeRequested()
    signal cancelRequested()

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
        // The state and, while the task waits for the service, when it tries again: a resume
        // that could not start says so here, where it was pressed.
        Ui.CaptionText {
            objectName: "installPhase"
            width: parent.width
            visible: card.showTask
            wrapMode: Text.Wrap
            maximumLineCount: 2
            color: card.failed ? Theme.Palette.error : Theme.Palette.text
            text: card.failed ? qsTr("Installation failed")
                              : [card.taskText, Queue.retryText(card.taskState, card.retryAt)]
                                .filter(function (part) { return part !== "" }).join(" · ")
        }
        Ui.CaptionText {
            objectName: "failureReason"
            width: parent.width
            visible: card.failed
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            // The reason may carry the service's own words, which are never markup.
            textFormat: Text.PlainText
            text: card.failure
        }
        T.ProgressBar {
            objectName: "cardProgress"
            width: parent.width
            visible: card.showProgress && !card.failed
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
