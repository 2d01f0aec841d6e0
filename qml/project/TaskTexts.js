.pragma library
.import com.brakmor.js 1.0 as Js

// The task of a row and how far it is: "Creating Project..." or "Creating Project... 42%".
function title(row, rightToLeft) {
    if (!row)
        return ""
    if (row.taskTotal <= 0)
        return row.taskName + "..."
    var percent = Math.floor(100 * row.taskProgress / row.taskTotal)
    return row.taskName + "... " + Js.Str.formatPercent(percent, rightToLeft)
}

// CANCEL works while the task may be stopped, is not stopping yet and reports its progress.
function cancelEnabled(row) {
    return row ? row.taskCancellable && !row.taskCancelled && row.taskTotal > 0 : false
}
