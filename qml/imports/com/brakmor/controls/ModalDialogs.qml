pragma Singleton
import QtQuick 2.15

// The modal dialogs open in the window, the last one on top. Qt may go on counting an item that a
// dialog's shade covers as hovered until the pointer moves: its tool tips ask here instead.
QtObject {
    property var dialogs: []

    function opened(dialog) {
        dialogs = dialogs.filter(function (open) { return open && open !== dialog }).concat([dialog])
    }
    function closed(dialog) {
        dialogs = dialogs.filter(function (open) { return open && open !== dialog })
    }

    function within(ancestor, item) {
        for (var it = item; it; it = it.parent) {
            if (it === ancestor)
                return true
        }
        return false
    }

    // Whether the top dialog covers the item: the item lies on the page or in a dialog beneath
    // it. The popups that the top dialog opens over itself (lists, menus) are its own.
    function covers(item) {
        var top = dialogs.length > 0 ? dialogs[dialogs.length - 1] : null
        if (!top || !item || within(top.contentItem, item))
            return false
        if (!within(top.parent, item))
            return true
        return dialogs.some(function (dialog) { return within(dialog.contentItem, item) })
    }
}
