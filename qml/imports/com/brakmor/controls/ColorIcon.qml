import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

// A one-colour icon drawn in the given colour, whatever colour its file has. Painted on a canvas so
// that it looks the same with every scene graph backend.
Item {
    id: root

    property url source
    property color color: Theme.Palette.text
    // Direction icons (arrows) turn round in right-to-left layouts.
    property bool mirror: false
    readonly property alias status: image.status

    implicitWidth: Theme.Metrics.iconSize
    implicitHeight: Theme.Metrics.iconSize
    Accessible.ignored: true

    Image {
        id: image
        visible: false
        source: root.source
        sourceSize: Qt.size(Math.max(1, root.width), Math.max(1, root.height))
        onStatusChanged: canvas.requestPaint()
    }

    Canvas {
        id: canvas
        objectName: "canvas"
        anchors.fill: parent
        transform: Scale {
            xScale: root.mirror ? -1 : 1
            origin.x: canvas.width / 2
        }
        onAvailableChanged: requestPaint()
        // The canvas takes its own copy of the picture, which may arrive after the first paint.
        onImageLoaded: requestPaint()
        onPaint: {
            var context = getContext("2d")
            context.reset()
            if (image.status !== Image.Ready)
                return
            context.drawImage(image, 0, 0, width, height)
            context.globalCompositeOperation = "source-in"
            context.fillStyle = root.color
            context.fillRect(0, 0, width, height)
        }
    }

    onColorChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
}
