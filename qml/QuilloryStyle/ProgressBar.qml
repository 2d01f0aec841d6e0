import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The running stripe has an item of its own: an animator leaves the position it reached on
    // the item it moves, which a known value must never inherit.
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
            width: control.visualPosition * parent.width
            x: control.mirrored ? parent.width - width : 0
        }
        Rectangle {
            id: stripe
            objectName: "runningStripe"
            height: parent.height
            width: parent.width / 3
            radius: 2
            color: Theme.Palette.browserGreen
            visible: control.indeterminate
            XAnimator on x {
                running: control.indeterminate && control.visible
                from: -stripe.width
                to: stripe.parent.width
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
