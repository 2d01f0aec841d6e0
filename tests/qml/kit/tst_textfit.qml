import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui
import "../fit/TextFit.js" as TextFit

// The check that the pages' fit tests rely on finds each way a text does not fit.
Item {
    id: stage
    width: 400
    height: 300

    Component {
        id: formComponent
        Item {
            objectName: "form"
            width: 300
            height: 200
            property alias button: button
            property alias label: label
            property alias kebab: kebab
            Ui.UHButton { id: button; objectName: "button"; text: "INSTALL" }
            Ui.KebabButton { id: kebab; objectName: "kebab"; x: 150; width: 24; height: 24; text: "More Options" }
            Ui.Body2Text { id: label; objectName: "label"; y: 60; width: 200; text: "Download size: 1.0 Kb" }
        }
    }

    TestCase {
        name: "TextFit"
        when: windowShown

        function test_problems_data() {
            return [
                { tag: "all fit", change: function (form) {}, found: [] },
                { tag: "narrow button", change: function (form) { form.button.width = 40 },
                  found: ["button \"INSTALL\" is wider than its button", "\"INSTALL\" leaves form"] },
                { tag: "elided text", change: function (form) { form.label.width = 30 },
                  found: ["label \"Download size: 1.0 Kb\" is cut short"] },
                { tag: "past the right edge", change: function (form) { form.label.x = 250 },
                  found: ["label \"Download size: 1.0 Kb\" leaves form"] },
                { tag: "past the left edge", change: function (form) { form.button.x = -20 },
                  found: ["button \"INSTALL\" leaves form"] },
                { tag: "button of no width", change: function (form) { form.button.width = 0 },
                  found: ["button \"INSTALL\" is wider than its button", "\"INSTALL\" leaves form"] },
                { tag: "hidden", change: function (form) { form.label.x = 250; form.label.visible = false }, found: [] },
                // An icon's button names its action only to assistive tools.
                { tag: "icon only", change: function (form) { form.kebab.width = 16 }, found: [] },
            ]
        }
        function test_problems(data) {
            var form = createTemporaryObject(formComponent, stage)
            data.change(form)
            compare(TextFit.problems(form), data.found)
        }
    }
}
