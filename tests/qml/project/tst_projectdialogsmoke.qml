import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/project"

TestCase {
    id: testCase
    name: "Smoke"
    width: 1200
    height: 900
    when: windowShown

    Component { id: createComponent; CreateProjectDialog {} }
    Component { id: problemsComponent; MigrationProblemsDialog {} }
    Component { id: addonComponent; AddonDialog {} }
    Component { id: foreignComponent; ForeignOsDetectedDialog {} }

    function init() {
        Bro.Driver.reset()
        Bro.Sdk.reset()
    }

    function test_open_data() {
        return [ { tag: "create", c: createComponent }, { tag: "problems", c: problemsComponent },
                 { tag: "addon", c: addonComponent }, { tag: "foreign", c: foreignComponent } ]
    }
    function test_open(data) {
        verify(Bro.Driver.installSdk("sdk-1", "2.19.1", 56))
        var d = createTemporaryObject(data.c, testCase)
        verify(d)
        d.open()
        tryCompare(d, "opened", true)
        d.close()
        tryCompare(d, "visible", false)
    }
}
