import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// The card of an SDK being installed: the first half of its progress is the download, the second
// the unpacking.
SdkCard {
    id: card

    readonly property bool unpacking: currentProgress >= 50
    // How far the current phase is, in the floored percents the task queue shows.
    property int phasePercent: 0

    signal cancelRequested()

    showProgress: true

    details: Ui.CaptionText {
        objectName: "installPhase"
        text: (card.unpacking ? qsTr("Unpacking %1") : qsTr("Downloading %1"))
              .arg(Js.Str.formatPercent(card.phasePercent, Ui.Layout.isRightToLeft))
    }
    buttons: [
        Ui.CardButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            onClicked: card.cancelRequested()
        }
    ]
}
