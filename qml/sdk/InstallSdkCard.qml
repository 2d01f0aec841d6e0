import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import "../queue/Queue.js" as Queue

// The card of an SDK being installed: the first half of its progress is the download, the second
// the unpacking.
SdkCard {
    id: card

    readonly property bool unpacking: currentProgress >= 50
    // How far the current phase is, in the floored percents the task queue shows; -1 while its
    // total is not known.
    property int phasePercent: -1
    // The task's state as the task queue names it: a task that waits or is paused says so in the
    // queue's words and with the queue's figure, instead of a verb over a percent that stands still.
    property int taskState: Bro.TaskAdapter.New
    readonly property bool standsStill: Queue.stateText(taskState) !== ""

    signal cancelRequested()

    showProgress: true
    // The figure beside the bar is the current phase's: the whole install's would show half of it.
    barPercent: Math.max(0, phasePercent)

    details: Ui.CaptionText {
        objectName: "installPhase"
        text: card.standsStill
              ? Queue.statusText("", card.taskState, card.phasePercent, Ui.Layout.isRightToLeft)
              : (card.unpacking ? qsTr("Unpacking %1") : qsTr("Downloading %1"))
                .arg(Js.Str.formatPercent(card.barPercent, Ui.Layout.isRightToLeft))
    }
    buttons: [
        Ui.CardButton {
            objectName: "cancelButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            text: qsTr("CANCEL")
            onClicked: card.cancelRequested()
        }
    ]
}
