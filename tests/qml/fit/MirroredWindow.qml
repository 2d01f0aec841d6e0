import QtQuick 2.15
import QtQuick.Window 2.15

// Mirrors the test's window as the program mirrors its own: the dialogs open in the window's
// overlay, which takes its mirroring from the window rather than from the item that opens them.
QtObject {
    property Item item
    property bool enabled: false

    property Binding mirrored: Binding {
        target: item ? item.Window.contentItem : null
        property: "LayoutMirroring.enabled"
        value: enabled
    }
    property Binding inherited: Binding {
        target: item ? item.Window.contentItem : null
        property: "LayoutMirroring.childrenInherit"
        value: true
    }
}
