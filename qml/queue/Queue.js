.pragma library
.import com.brakmor.browser 1.0 as Bro

// Whole percents of a task's progress, floored and kept within 0 to 100; -1 while the total is
// unknown. The product comes first: 0.29 * 100 is a hair below 29 in floating point.
function percent(current, total) {
    if (!(total > 0))
        return -1
    return Math.max(0, Math.min(100, Math.floor(current * 100 / total)))
}

// What a task that does not move is doing; empty for any other state. The narrow sidebar takes the
// brief form, and its popup tells the rest.
function stateText(state, brief) {
    switch (state) {
    case Bro.TaskAdapter.Paused:
    case Bro.TaskAdapter.Suspended:
        return qsTr("Paused")
    case Bro.TaskAdapter.Waiting:
        return qsTr("Waiting for connection")
    case Bro.TaskAdapter.ServiceError:
        return brief ? qsTr("Service error") : qsTr("Service error, retrying within a minute")
    }
    return ""
}

// What a row says of a task that does not move. A task that waits for the service after a try
// that no host of it could take says so and when it tries again (`retryAt`, a date); any other
// says its state.
function rowStateText(state, retryAt) {
    if (retryAt instanceof Date && !isNaN(retryAt.getTime()))
        return qsTr("Waiting for the service, tries again at %1").arg(Qt.formatTime(retryAt, "hh:mm:ss"))
    return stateText(state)
}
