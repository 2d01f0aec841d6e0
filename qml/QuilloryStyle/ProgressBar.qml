import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: 200
        implicitHeight: 4
        clip: true
        Rectangle {
            id: bar
            height: parent.height
            radius: 2
            color: Theme.Palette.browserGreen
            width: control.indeterminate ? parent.width / 3 : control.visualPosition * parent.width
            x: control.mirrored && !control.indeterminate ? parent.width - width : 0
            XAnimator on x {
                running: control.indeterminate && control.visible
                from: -bar.width
                to: bar.parent.width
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
