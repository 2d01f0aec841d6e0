import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The running stripe has an item of its own, so that a known value never inherits a position
    // of the stripe. Its travel follows the bar's width: a bar laid out after the stripe started
    // would otherwise keep the stripe where a zero width left it.
    contentItem: Item {
        implicitWidth: 200
        implicitHeight: 4
        clip: true
        Rectangle {
            objectName: "valueBar"
            height: parent.height
            radius: 2
            color: Theme.Palette.browserGreen
            visible: !control.indeterminate
            // The position, not the visual one: that counts from the far end when mirrored, and
            // the fill starts at the near end itself.
            width: control.position * parent.width
            x: control.mirrored ? parent.width - width : 0
        }
        Rectangle {
            id: stripe
            objectName: "runningStripe"
            // 0 before the bar's start edge, 1 past its end.
            property real sweep: 0
            height: parent.height
            width: parent.width / 3
            radius: 2
            color: Theme.Palette.browserGreen
            visible: control.indeterminate
            x: sweep * (parent.width + width) - width
            NumberAnimation on sweep {
                running: control.indeterminate && control.visible
                from: 0
                to: 1
                duration: 1200
                loops: Animation.Infinite
            }
        }
    }
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 4
        radius: 2
        color: Theme.Palette.platinum
    }
}
