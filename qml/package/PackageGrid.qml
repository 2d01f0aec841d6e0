import QtQuick 2.15
import QtQuick.Controls 2.15 as T

// The card grid of a package page: cells of one card and its gap, the page's margins, and a thin
// scroll bar only when the cards do not fit.
GridView {
    id: grid

    property int cardWidth: 336
    property int cardHeight: 412
    readonly property int spacing: 32
    // The right margin, before right to left takes the widening off it.
    readonly property int plainRightMargin: 32

    // The columns whose cards fit between the margins.
    readonly property int columns: Math.max(1, Math.floor((width - leftMargin - plainRightMargin + spacing)
                                                          / (cardWidth + spacing)))
    // The grid counts its columns over its whole width, margins included: where that makes one
    // more, the cells widen just enough to make it that many, or the last column would run past
    // the edge (the first one, right to left).
    readonly property int widening: Math.max(0, Math.floor(width / (columns + 1)) + 1 - cardWidth - spacing)

    leftMargin: 64
    topMargin: 24
    // A card sits at its cell's left: right to left, the widening comes off the margin at the
    // start, so that the first card keeps its distance from the edge.
    rightMargin: effectiveLayoutDirection === Qt.RightToLeft ? plainRightMargin - widening : plainRightMargin
    cellWidth: cardWidth + spacing + widening
    cellHeight: cardHeight + spacing
    // The grid scrolls only up and down. A mirrored one takes its sideways position from its
    // width and keeps it when its cells and margin follow the width afterwards: it is put back at
    // its start, its columns ending at the right margin.
    function alignToStart() {
        if (effectiveLayoutDirection === Qt.RightToLeft)
            contentX = columns * cellWidth + rightMargin - width
    }
    onCellWidthChanged: alignToStart()
    onRightMarginChanged: alignToStart()
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: T.ScrollBar {}
}
