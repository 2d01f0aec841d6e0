import QtQuick 2.15
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "NavigationRules.js" as Rules

// The entries of the left column. Visibility, enabling and titles follow the rules of each row
// against the context; choosing an entry emits activated(id, key), the key naming an entry of a
// row's model (a samples pack, for example) and empty for the row's own entry.
FocusScope {
    id: menu

    property var rows: []
    property var context: ({ assetView: 2, navigationView: 0, emptyLists: [] })
    property string currentId
    // The entry of a row's model that is current, "" for the row itself.
    property string currentKey
    // The entry drawn as current: the current one, unless its page shows another entry's content
    // (a samples pack opened from the samples overview).
    property string highlightedId: currentId
    property string highlightedKey: currentKey

    signal activated(string id, string key)

    implicitWidth: Theme.Metrics.leftColumnWidth
    implicitHeight: column.implicitHeight

    function entry(id) {
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].id === id)
                return rows[i]
        }
        return null
    }
    function isShown(row) {
        if (!Rules.isVisible(row, context))
            return false
        var parentRow = row.parentId ? entry(row.parentId) : null
        return parentRow === null || isShown(parentRow)
    }
    function shownTitle(row, title) {
        return row.leftToRight ? Js.Str.leftToRight(title) : title
    }
    function activate(id, key) {
        var row = entry(id)
        if (row === null || !isShown(row) || !Rules.isEnabled(row, context))
            return false
        menu.activated(id, key || "")
        return true
    }

    // An entry that the context hides hands the highlight on to the one that shows the same page
    // now (Demos moving under Samples and back).
    onContextChanged: {
        var row = entry(currentId)
        if (row === null || isShown(row))
            return
        rows.some(function (other) {
            return (other.sharesPageWith === row.id || row.sharesPageWith === other.id) && activate(other.id)
        })
    }

    Column {
        id: column
        width: parent.width
        // Counted, not listed: a list model would turn the rows' rules into plain values.
        Repeater {
            model: menu.rows.length
            delegate: Column {
                id: rowItem
                readonly property var row: menu.rows[index]
                readonly property bool shown: menu.isShown(row)
                width: column.width

                NavigationEntry {
                    objectName: "entry_" + rowItem.row.id
                    width: parent.width
                    // A row with entries only brings them; it has no entry of its own.
                    visible: rowItem.shown && !rowItem.row.entries
                    enabled: Rules.isEnabled(rowItem.row, menu.context)
                    text: menu.shownTitle(rowItem.row,
                                          qsTranslate("Navigation", Rules.titleOf(rowItem.row, menu.context)))
                    iconSource: rowItem.row.icon || ""
                    current: menu.highlightedId === rowItem.row.id && menu.highlightedKey === ""
                    subEntry: !!rowItem.row.parentId
                    onActivated: menu.activate(rowItem.row.id)
                }
                Repeater {
                    model: rowItem.shown && rowItem.row.entries ? rowItem.row.entries(menu.context)
                                                                : null
                    delegate: NavigationEntry {
                        readonly property string key: String(model[rowItem.row.entryKeyRole])
                        objectName: "entry_" + rowItem.row.id + "_" + key
                        width: rowItem.width
                        visible: rowItem.row.entryShown ? rowItem.row.entryShown(menu.context, model)
                                                        : true
                        text: model[rowItem.row.entryTitleRole]
                        iconSource: rowItem.row.icon || ""
                        current: menu.highlightedId === rowItem.row.id && menu.highlightedKey === key
                        subEntry: !!rowItem.row.parentId
                        onActivated: menu.activate(rowItem.row.id, key)
                    }
                }
            }
        }
    }
}
