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
