import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.theme 1.0 as Theme

// The frame of every dialog: a title, a close button, the content and an optional row of buttons.
// Modal; Escape closes it. While open it keeps the keyboard: its first control has focus, a page
// behind that takes focus gives it back, and Return presses the focused or the default button.
T.Popup {
    id: popup

    property string title
    property bool showCloseButton: true
    default property alias content: body.data
    property alias buttons: buttonRow.data
    // The height of the title row, for a body that fills what the buttons leave.
    readonly property alias headerHeight: titleRow.height
    // The most a body may take for the dialog to stay inside the window with its title and its
    // buttons; a longer body scrolls within it.
    readonly property real bodyRoom: (parent ? parent.height - 2 * Theme.Metrics.grid : Infinity)
                                     - topPadding - bottomPadding - titleRow.height - frame.spacing
                                     - (buttonRow.visible ? buttonRow.height + frame.spacing : 0)
    // Whether the dialog lays itself out from the right: as the window does, unless a dialog keeps
    // the side it opened on.
    property bool rightToLeft: mirrored
    // The button Return presses when no button has focus; by default the last one of the row.
    property Item defaultButton: null
    readonly property Item effectiveDefaultButton: defaultButton !== null ? defaultButton : lastButton()

    function lastButton() {
        for (var i = buttonRow.children.length - 1; i >= 0; --i) {
            var button = buttonRow.children[i]
            if (button.visible && button.enabled)
                return button
        }
        return null
    }

    function contains(ancestor, item) {
        return ModalDialogs.within(ancestor, item)
    }

    // The body's first item that Tab reaches, passing over paragraphs: Tab reaches a paragraph
    // for its link, but a dialog that opened with its text framed would look like a field.
    function firstControl() {
        var first = body.nextItemInFocusChain(true)
        for (var item = first; item && contains(body, item); item = item.nextItemInFocusChain(true)) {
            if (item.paragraph !== true)
                return item
            if (item.nextItemInFocusChain(true) === first)
                break
        }
        return null
    }

    function focusFirstControl() {
        // A disabled dialog, such as a form waiting for its request, has no control to take focus,
        // and the search for the next control never returns from inside a disabled tree.
        if (!frame.enabled)
            return
        var first = firstControl()
        if (first)
            first.forceActiveFocus()
        else if (effectiveDefaultButton)
            effectiveDefaultButton.forceActiveFocus()
        else
            frame.forceActiveFocus()
    }

    // The overlay holds this dialog and the popups opened from it (menus, lists of a combo box):
    // focus there is left alone. Focus anywhere else is a page behind the dialog, such as a sign-in
    // page that appears under it and focuses its first field.
    function keepFocus() {
        var window = frame.Window.window
        var item = window ? window.activeFocusItem : null
        if (!popup.opened || item === null || item === window.contentItem || contains(popup.parent, item))
            return
        focusFirstControl()
    }

    function pressButton() {
        var focused = frame.Window.activeFocusItem
        var button = focused && contains(buttonRow, focused) && typeof focused.clicked === "function"
                ? focused : effectiveDefaultButton
        if (button === null || !button.enabled || !button.visible)
            return false
        button.clicked()
        return true
    }

    onOpened: focusFirstControl()
    // Before the shade shows, so that no tool tip of what it covers stands over it.
    onAboutToShow: if (modal) ModalDialogs.opened(popup)
    onClosed: ModalDialogs.closed(popup)
    Component.onDestruction: ModalDialogs.closed(popup)
    Connections {
        target: popup.opened ? frame.Window.window : null
        function onActiveFocusItemChanged() { popup.keepFocus() }
    }

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    // Bound, not left to the implicit height: once the popup has placed itself, it no longer
    // follows a body that grows, such as a form that unfolds its advanced settings.
    height: parent ? Math.min(implicitHeight, parent.height - 2 * Theme.Metrics.grid) : implicitHeight
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 3 * Theme.Metrics.grid
    implicitWidth: 480

    background: Rectangle {
        radius: Theme.Metrics.radius
        color: Theme.Palette.white
        border.width: 1
        border.color: Theme.Palette.gainsboro
    }
    T.Overlay.modal: Rectangle { color: "#8028292E" }

    contentItem: Column {
        id: frame
        LayoutMirroring.enabled: popup.rightToLeft
        LayoutMirroring.childrenInherit: true
        // For a control that takes Return itself, such as a combo box with its list closed.
        function pressDefaultButton() { return popup.pressButton() }

        Keys.onReturnPressed: event.accepted = popup.pressButton()
        Keys.onEnterPressed: event.accepted = popup.pressButton()
        spacing: 2 * Theme.Metrics.grid
        Accessible.role: Accessible.Dialog
        Accessible.name: popup.title
        Item {
            id: titleRow
            width: parent.width
            height: Math.max(titleText.implicitHeight, closeButton.implicitHeight)
            H6Text {
                id: titleText
                objectName: "popupTitle"
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                // Titles name outside things (a template, a project): never markup.
                textFormat: Text.PlainText
                text: popup.title
            }
            IconButton {
                id: closeButton
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: popup.showCloseButton
                text: qsTr("Close")
                icon.source: "qrc:/icons/close-icon.svg"
                onClicked: popup.close()
            }
        }
        Item {
            id: body
            objectName: "popupBody"
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: Theme.Metrics.grid
            visible: children.length > 0
        }
    }
}
