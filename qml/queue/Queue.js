.pragma library

// Whole percents of a task's progress, floored and kept within 0 to 100; -1 while the total is
// unknown.
function percent(current, total) {
    if (!(total > 0))
        return -1
    return Math.max(0, Math.min(100, Math.floor(current / total * 100)))
}
