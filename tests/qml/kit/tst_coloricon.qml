import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui

// Controls live in the visible stage: below the invisible TestCase nothing shows.
Item {
    id: stage
    width: 200
    height: 200

TestCase {
    name: "ColorIcon"
    when: windowShown

    Component {
        id: iconComponent
        Ui.ColorIcon { width: 48; height: 48; source: "qrc:/icons/stop-icon.svg" }
    }

    // Turns a colour name into a colour value.
    property color probe

    // The canvas's own pixels: they are what the window shows, and they can be read without a
    // display.
    function pixel(icon, x, y) {
        var data = findChild(icon, "canvas").getContext("2d").getImageData(x, y, 1, 1).data
        return { r: data[0] / 255, g: data[1] / 255, b: data[2] / 255, a: data[3] / 255 }
    }
    function near(a, b) {
        return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02
                && Math.abs(a.b - b.b) < 0.02 && a.a > 0.98
    }

    function test_tint_data() {
        return [
            { tag: "red", colour: "#ff0000" },
            { tag: "green", colour: "#7cad53" },
        ]
    }

    // The file is drawn in anthracite; the icon shows it in the colour asked for and keeps the
    // transparent corner transparent.
    function test_tint(data) {
        var icon = createTemporaryObject(iconComponent, stage, { color: data.colour })
        tryCompare(icon, "status", Image.Ready)
        tryCompare(findChild(icon, "canvas"), "available", true)
        probe = data.colour
        var expected = probe
        tryVerify(function () { return near(pixel(icon, 24, 24), expected) }, 2000,
                  "centre pixel is " + JSON.stringify(pixel(icon, 24, 24)))
        compare(pixel(icon, 1, 1).a, 0)
    }

    function test_mirror() {
        var icon = createTemporaryObject(iconComponent, stage,
                                         { source: "qrc:/icons/arrow-right.svg", mirror: true })
        tryCompare(icon, "status", Image.Ready)
        compare(findChild(icon, "canvas").transform[0].xScale, -1)
    }
}
}
