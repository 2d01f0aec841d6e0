pragma Singleton
import QtQuick 2.15

// The project list: no project and no task.
ListModel {
    property bool empty: true
    readonly property int size: count

    function getIndex(id) {
        return { row: -1 }
    }
}
