import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 4
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 6
    padding: 6
    leftPadding: Theme.Metrics.grid
    rightPadding: Theme.Metrics.grid
    delay: 700
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                 | T.Popup.CloseOnReleaseOutsideParent
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.caption

    // Never over a dialog's shade: Qt may still count the item under a resting pointer as hovered
    // once a dialog covers it (while a button is held, until the pointer moves), and its tip may
    // be waiting out its delay.
    function closeIfCovered() {
        if (visible && Ui.ModalDialogs.covers(parent))
            close()
    }
    onOpened: closeIfCovered()
    Connections {
        target: Ui.ModalDialogs
        function onDialogsChanged() { control.closeIfCovered() }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
        color: Theme.Palette.white
    }
    background: Rectangle {
        radius: Theme.Metrics.radius
        color: Theme.Palette.anthracite
    }
}
