import QtQuick 2.15
import QtQuick.Controls 2.15 as T

// The card grid of a package page: cells of one card and its gap, the page's margins, and a thin
// scroll bar only when the cards do not fit.
GridView {
    id: grid

    property int cardWidth: 336
    property int cardHeight: 412
    readonly property int spacing: 32

    leftMargin: 64
    topMargin: 24
    rightMargin: 32
    cellWidth: cardWidth + spacing
    cellHeight: cardHeight + spacing
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: T.ScrollBar {}
}
