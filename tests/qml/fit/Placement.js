.pragma library

// Which check boxes do not stand at the start edge of `section`, its left or, mirrored, its right,
// with the box before its own text in reading order and its square in line with the first box's:
// each described, none when all do.
function checkBoxesOffStart(section, boxes, mirrored) {
    var found = []
    var edge = section.mapToItem(null, mirrored ? section.width : 0, 0).x
    var squareStart = function (box) {
        return box.indicator.mapToItem(null, mirrored ? box.indicator.width : 0, 0).x
    }
    boxes.forEach(function (box) {
        var left = box.mapToItem(null, 0, 0).x
        var start = mirrored ? left + box.width : left
        if (Math.abs(start - edge) > 1)
            found.push(box.objectName + " starts at " + start + ", the section at " + edge)
        if (box.text === "")
            found.push(box.objectName + " has no text of its own")
        if (Math.abs(squareStart(box) - squareStart(boxes[0])) > 1)
            found.push(box.objectName + "'s square at " + squareStart(box) + ", the first one's at "
                       + squareStart(boxes[0]))
        var label = box.contentItem
        var boxCentre = box.indicator.mapToItem(null, box.indicator.width / 2, 0).x
        var labelCentre = label.mapToItem(null, (label.width + label.leftPadding - label.rightPadding) / 2, 0).x
        if (box.text !== "" && (mirrored ? boxCentre < labelCentre : boxCentre > labelCentre))
            found.push(box.objectName + "'s box follows its text")
    })
    return found
}

// What a Column leaves at the wrong edge of `root`, a dialog's content: a Column places its items
// at its left, mirrored or not, so in a mirrored layout a label, a box or a button narrower than
// the column stands at the left while the title and the fields start at the right. Each item
// that a Column holds begins at the column's start edge, its left or, mirrored, its right; a text
// where its words begin. Texts laid out left to right on purpose (a folder's line) are left out.
// Each described, none when all begin there.
function itemsOffStart(root, mirrored) {
    var found = []
    visitColumns(root, mirrored, found)
    return found
}

// The same for a dialog's own content, in the direction the dialog lays itself out: its title and
// its buttons stand where the dialog's frame puts them.
function dialogItemsOffStart(dialog) {
    var frame = dialog.contentItem
    for (var i = 0; i < frame.children.length; ++i) {
        if (frame.children[i].objectName === "popupBody")
            return itemsOffStart(frame.children[i], dialog.rightToLeft)
    }
    return ["no body in " + describeItem(dialog)]
}

// A Column, told from Row, Grid, Flow and the layouts by what it has and has not.
function isColumn(item) {
    return typeof item.forceLayout === "function" && item.populate !== undefined
        && item.layoutDirection === undefined
}

// How far from the column's start edge the item begins: a text where its widest line does.
function startIn(item, column, mirrored) {
    var left = item.x
    var width = item.width
    if (typeof item.contentWidth === "number" && item.effectiveHorizontalAlignment !== undefined) {
        if (item.effectiveHorizontalAlignment === Qt.AlignRight)
            left += item.width - item.contentWidth
        else if (item.effectiveHorizontalAlignment === Qt.AlignHCenter)
            left += (item.width - item.contentWidth) / 2
        width = item.contentWidth
    }
    return mirrored ? column.width - left - width : left
}

// Whether a text keeps to the left in a mirrored layout, its mirroring turned off: its left
// alignment stays left, where a mirrored one turns right.
function keptLeftToRight(item, mirrored) {
    return mirrored && item.effectiveHorizontalAlignment !== undefined
        && item.horizontalAlignment === Qt.AlignLeft && item.effectiveHorizontalAlignment === Qt.AlignLeft
}

function describeItem(item) {
    return item.objectName !== "" ? item.objectName
                                  : String(item).replace(/\(.*$/, "") + (item.text ? " \"" + item.text + "\"" : "")
}

function visitColumns(item, mirrored, found) {
    if (!item.visible)
        return
    var column = isColumn(item)
    for (var i = 0; i < item.children.length; ++i) {
        var child = item.children[i]
        if (column && child.visible && !keptLeftToRight(child, mirrored) && child.width > 0) {
            var start = startIn(child, item, mirrored)
            if (Math.abs(start) > 1)
                found.push(describeItem(child) + " begins " + Math.round(start) + " from the start edge")
        }
        visitColumns(child, mirrored, found)
    }
}
