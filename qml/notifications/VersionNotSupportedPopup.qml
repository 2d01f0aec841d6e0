import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Asked before an action on an SDK newer than this build supports, while a newer build of the
// program is offered. Ends with exactly one of accepted (go on) and canceled (leave it); UPDATE
// QUILLORY installs the newer build instead of going on.
Ui.Popup {
    id: popup

    signal accepted()
    signal canceled()

    property bool answered: false

    objectName: "versionNotSupportedPopup"
    title: qsTranslate("QObject", "SDK Version Not Supported")
    implicitWidth: 536

    function answer(accept) {
        if (answered)
            return
        answered = true
        close()
        if (accept)
            accepted()
        else
            canceled()
    }

    onClosed: answer(false)

    Ui.AlertArea {
        objectName: "notSupportedText"
        width: parent.width
        level: 2
        text: qsTranslate("QObject", "This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.")
    }
    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            text: qsTranslate("QObject", "CANCEL")
            type: Ui.UHButton.Grey
            onClicked: popup.answer(false)
        },
        Ui.UHButton {
            objectName: "continueButton"
            text: qsTranslate("QObject", "CONTINUE")
            type: Ui.UHButton.Grey
            onClicked: popup.answer(true)
        },
        Ui.UHButton {
            objectName: "updateButton"
            text: qsTranslate("QObject", "UPDATE QUILLORY")
            type: Ui.UHButton.Yellow
            enabled: Bro.Browser.hasUpdate && !Bro.Browser.isUpdateBlocked
            onClicked: {
                popup.answer(false)
                Bro.Browser.installBrowser()
            }
        }
    ]
}
