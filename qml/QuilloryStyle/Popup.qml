import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.Popup {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 2 * Theme.Metrics.grid

    background: Rectangle {
        radius: Theme.Metrics.radius
        color: Theme.Palette.white
        border.color: Theme.Palette.gainsboro
    }
    T.Overlay.modal: Rectangle { color: "#8028292E" }
    T.Overlay.modeless: Rectangle { color: "transparent" }
}
