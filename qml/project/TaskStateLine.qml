import QtQuick 2.15

// What a task waits for, in the model's words: its parts on one line, joined by " · ", or where
// they do not fit on one, each part on a line of its own, so that no part is broken in two. A
// view of a single line elides the joined line instead.
Text {
    id: line

    property var row: null
    readonly property var parts: row && row.taskState ? row.taskState : []
    readonly property string joined: parts.join(" · ")

    objectName: "taskStep"
    visible: text !== ""
    text: maximumLineCount < 2 || measure.advanceWidth <= width ? joined : parts.join("\n")
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight

    TextMetrics {
        id: measure
        font: line.font
        text: line.joined
    }
}
