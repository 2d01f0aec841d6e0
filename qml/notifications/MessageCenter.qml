import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro

// Shows the messages of the services and of QML one at a time. Messages that arrive while one is
// shown wait in arrival order rather than being dropped, so that an error cannot vanish behind
// another message; one identical to a shown or waiting message is not repeated, and at most
// maximumWaiting wait.
Item {
    id: center

    property int maximumWaiting: 10
    readonly property var current: shown
    readonly property int waitingCount: waiting.length
    readonly property alias popup: popup

    property var shown: null
    property var waiting: []

    function same(a, b) {
        return a !== null && a.level === b.level && a.title === b.title && a.text === b.text
    }

    function post(level, title, text) {
        var message = { level: level, title: title, text: text }
        if (same(shown, message) || waiting.some(function (w) { return same(w, message) }))
            return
        if (shown === null) {
            show(message)
            return
        }
        if (waiting.length >= maximumWaiting) {
            console.warn("MessageCenter: too many waiting messages, dropped:", title)
            return
        }
        waiting = waiting.concat([message])
    }

    function show(message) {
        shown = message
        popup.level = message.level
        popup.title = message.title
        popup.text = message.text
        popup.open()
    }

    function showNext() {
        shown = null
        if (waiting.length === 0)
            return
        var next = waiting[0]
        waiting = waiting.slice(1)
        show(next)
    }

    Bro.MessageNotifyService.onShowMessage: center.post(level, title, message)

    MessagePopup {
        id: popup
        objectName: "messagePopup"
        onClosed: Qt.callLater(center.showNext)
    }
}
