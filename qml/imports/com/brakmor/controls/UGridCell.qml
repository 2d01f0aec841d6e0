import QtQuick 2.15

// A cell of a card grid: the grid's cell size less the spacing, so cards keep their gap.
Item {
    property int spacing: 32
    default property alias content: holder.data

    width: GridView.view ? GridView.view.cellWidth : implicitWidth
    height: GridView.view ? GridView.view.cellHeight : implicitHeight

    Item {
        id: holder
        width: parent.width - parent.spacing
        height: parent.height - parent.spacing
    }
}
