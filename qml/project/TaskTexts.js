.pragma library
.import com.brakmor.js 1.0 as Js

// How far the task of a row is, "42%"; empty while its total is unknown.
function percent(row, rightToLeft) {
    if (!row || row.taskTotal <= 0)
        return ""
    return Js.Str.formatPercent(Math.floor(100 * row.taskProgress / row.taskTotal), rightToLeft)
}

// The task of a row and how far it is: "Creating Project..." or "Creating Project... 42%".
function title(row, rightToLeft) {
    if (!row)
        return ""
    if (row.taskTotal <= 0)
        return row.taskName + "..."
    return row.taskName + "... " + percent(row, rightToLeft)
}

// CANCEL works while the task may be stopped and is not stopping yet, also before it knows its
// total: a creation's download may wait for the connection before its first byte.
function cancelEnabled(row) {
    return row ? row.taskCancellable && !row.taskCancelled : false
}
