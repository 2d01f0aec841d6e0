.pragma library

// What does not fit in `root`, a page or a dialog's content: a text cut short by its elision, a
// button narrower than its text, and either reaching past the left or right edge of root.
// Texts that scroll away vertically (lists, flickables) are no fault, so only the width counts.
function problems(root) {
    var found = []
    visit(root, root, found)
    return found
}

function describe(item) {
    return (item.objectName !== "" ? item.objectName + " " : "") + "\"" + item.text + "\""
}

// A button that shows only its icon: its text is for assistive tools (AbstractButton.IconOnly).
function showsNoText(button) {
    return button.display === 0
}

function visit(item, root, found) {
    if (!item.visible || item.opacity === 0)
        return
    if (typeof item.text === "string" && item.text !== "") {
        if (item.truncated === true)
            found.push(describe(item) + " is cut short")
        else if (typeof item.clicked === "function" && !showsNoText(item) && item.implicitWidth > item.width + 0.5)
            found.push(describe(item) + " is wider than its button")
        var left = item.mapToItem(root, 0, 0).x
        if (left < -0.5 || left + item.width > root.width + 0.5)
            found.push(describe(item) + " leaves " + (root.objectName !== "" ? root.objectName : "its parent"))
    }
    for (var i = 0; i < item.children.length; ++i)
        visit(item.children[i], root, found)
}
