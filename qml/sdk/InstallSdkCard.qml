import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui

// The card of an SDK being installed: the first half of its progress is the download, the second
// the unpacking. An install that failed leaves the card saying why, with TRY AGAIN; CANCEL then
// takes the card away.
SdkCard {
    id: card

    signal retryRequested()

    showProgress: true
    showTask: true

    // CANCEL first, where it stays: RESUME, which comes and goes with the task's state, never
    // brings it under a pointer on its way to RESUME.
    buttons: [
        Ui.CardButton {
            objectName: "cancelButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            text: qsTr("CANCEL")
            onClicked: card.cancelRequested()
        },
        Ui.CardButton {
            objectName: "resumeButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: card.resumable
            text: qsTr("RESUME")
            onClicked: card.resumeRequested()
        },
        Ui.CardButton {
            objectName: "retryButton"
            leftPadding: card.buttonPadding
            rightPadding: card.buttonPadding
            visible: card.failed
            text: qsTr("TRY AGAIN")
            onClicked: card.retryRequested()
        }
    ]
}
