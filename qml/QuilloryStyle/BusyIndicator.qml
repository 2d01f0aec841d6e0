import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.BusyIndicator {
    id: control

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    padding: 4

    contentItem: Item {
        implicitWidth: 40
        implicitHeight: 40
        visible: control.running
        Repeater {
            model: 8
            Rectangle {
                readonly property real angle: index * 45
                x: parent.width / 2 - width / 2 + parent.width * 0.38 * Math.cos(angle * Math.PI / 180)
                y: parent.height / 2 - height / 2 + parent.height * 0.38 * Math.sin(angle * Math.PI / 180)
                width: parent.width / 6
                height: width
                radius: width / 2
                color: Theme.Palette.browserGreen
                opacity: 0.25 + 0.75 * index / 7
            }
        }
        RotationAnimator on rotation {
            running: control.running && control.visible
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
        }
    }
}
