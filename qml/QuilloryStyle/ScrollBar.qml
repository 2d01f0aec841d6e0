import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    minimumSize: 0.1
    policy: T.ScrollBar.AsNeeded
    visible: policy !== T.ScrollBar.AlwaysOff && size < 1.0

    contentItem: Rectangle {
        implicitWidth: Theme.Metrics.scrollBarWidth
        implicitHeight: Theme.Metrics.scrollBarWidth
        radius: Theme.Metrics.scrollBarWidth / 2
        color: control.pressed ? Theme.Palette.cardinalGray : Theme.Palette.silverMetallic
        opacity: control.size < 1.0 ? 1 : 0
    }
}
