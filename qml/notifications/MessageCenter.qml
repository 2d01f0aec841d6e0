import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro

// Shows the messages of the services and of QML, and the window's other modal dialogs (welcome,
// update offer, new SDK), one at a time. What arrives while one is shown waits in arrival order
// rather than being dropped or stacked, so that an error cannot vanish behind another dialog and
// keyboard input has one owner; one identical to a shown or waiting entry is not repeated, and at
// most maximumWaiting wait.
Item {
    id: center

    property int maximumWaiting: 10
    readonly property var current: shown
    readonly property int waitingCount: waiting.length
    // Made with the first message, which the window's first frame does not show; a plain object, as
    // the window's popups are.
    property QtObject popup: null

    property var shown: null
    property var waiting: []

    function same(a, b) {
        if (a === null)
            return false
        if (a.dialog !== undefined || b.dialog !== undefined)
            return a.dialog === b.dialog
        return a.level === b.level && a.title === b.title && a.text === b.text
    }

    function enqueue(entry, name) {
        if (same(shown, entry) || waiting.some(function (w) { return same(w, entry) }))
            return
        if (shown === null) {
            show(entry)
            return
        }
        if (waiting.length >= maximumWaiting) {
            console.warn("MessageCenter: too many waiting messages, dropped:", name)
            return
        }
        waiting = waiting.concat([entry])
    }

    function post(level, title, text) {
        if (popup === null)
            makePopup()
        enqueue({ level: level, title: title, text: text }, title)
    }

    function makePopup() {
        var component = Qt.createComponent("MessagePopup.qml", Component.PreferSynchronous, center)
        popup = component.createObject(center, { objectName: "messagePopup" })
    }

    // Opens a dialog of its own when nothing else is shown, or once what is before it has closed.
    function present(dialog) {
        enqueue({ dialog: dialog }, dialog.title)
    }

    // A dialog that goes away before its turn (its page closed) leaves the queue.
    function withdraw(dialog) {
        waiting = waiting.filter(function (w) { return w.dialog !== dialog })
        if (shown !== null && shown.dialog === dialog)
            Qt.callLater(center.showNext)
    }

    function show(message) {
        shown = message
        if (message.dialog !== undefined) {
            message.dialog.open()
            return
        }
        popup.level = message.level
        popup.title = message.title
        popup.text = message.text
        popup.open()
    }

    function showNext() {
        shown = null
        // A dialog destroyed while waiting reads as null.
        while (waiting.length > 0 && waiting[0].dialog === null)
            waiting = waiting.slice(1)
        if (waiting.length === 0)
            return
        var next = waiting[0]
        waiting = waiting.slice(1)
        show(next)
    }

    Bro.MessageNotifyService.onShowMessage: center.post(level, title, message)

    Connections {
        target: center.popup
        function onClosed() { Qt.callLater(center.showNext) }
    }
    Connections {
        target: center.shown !== null && center.shown.dialog ? center.shown.dialog : null
        function onClosed() { Qt.callLater(center.showNext) }
    }
}
