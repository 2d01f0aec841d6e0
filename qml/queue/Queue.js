.pragma library
.import com.brakmor.browser 1.0 as Bro
.import com.brakmor.js 1.0 as Js

// Whole percents of a task's progress, floored and kept within 0 to 100; -1 while the total is
// unknown. The product comes first: 0.29 * 100 is a hair below 29 in floating point.
function percent(current, total) {
    if (!(total > 0))
        return -1
    return Math.max(0, Math.min(100, Math.floor(current * 100 / total)))
}

// What a task that does not move is doing; empty for any other state.
function stateText(state) {
    switch (state) {
    case Bro.TaskAdapter.Paused:
    case Bro.TaskAdapter.Suspended:
        return qsTr("Paused")
    case Bro.TaskAdapter.Waiting:
        return qsTr("Waiting for connection")
    case Bro.TaskAdapter.ServiceError:
        return qsTr("Service error")
    }
    return ""
}

// What a task does and how far it is, the same in every place that shows the task (the queue's
// column and popup, the SDK page): its state, or `verb` while it moves, and `figure`, its whole
// percent (-1: not known, and not said).
function statusText(verb, state, figure, rightToLeft) {
    var words = stateText(state) || verb
    if (figure < 0)
        return words
    var shown = Js.Str.formatPercent(figure, rightToLeft)
    return words === "" ? shown : words + " " + shown
}

// When a task that does not move goes on by itself, for a place with room beside its state: the
// time of the retry that finds the service again (`retryAt`, a date), or soon after the service
// answered with an error; empty otherwise.
function retryText(state, retryAt) {
    if (retryAt instanceof Date && !isNaN(retryAt.getTime()))
        return qsTr("tries again at %1").arg(Qt.formatTime(retryAt, "hh:mm:ss"))
    if (state === Bro.TaskAdapter.ServiceError)
        return qsTr("retrying within a minute")
    return ""
}
