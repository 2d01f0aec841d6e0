import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

Item {
    id: stage
    width: 400
    height: 200

    Text { id: plain; text: "Quillory" }
    Ui.Body2Text { id: body; text: "Quillory"; font.weight: Font.Bold }
    Button { id: button; text: "OK" }

    TestCase {
        name: "FontsAndStyle"
        when: windowShown

        // The application font is the Roboto of the resources at 10 pt, and resolves to Roboto
        // itself rather than to a family that fontconfig substitutes.
        function test_defaultFont() {
            compare(Qt.application.font.family, "Roboto")
            compare(Qt.application.font.pointSize, 10)
            compare(plain.fontInfo.family, "Roboto")
            fuzzyCompare(plain.fontInfo.pointSize, 10, 0.2)
        }

        function test_faceOfTheResources() {
            compare(body.fontInfo.family, "Roboto")
            compare(body.fontInfo.bold, true)
        }

        // A plain Button is drawn by the application's style.
        function test_controlsStyle() {
            compare(button.background.radius, Theme.Metrics.radius)
            compare(button.background.color, Theme.Palette.gainsboro)
            compare(button.font.family, "Roboto")
        }
    }
}
