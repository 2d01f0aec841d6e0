import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/project"

TestCase {
    id: testCase
    name: "ProjectView"
    width: 1200
    height: 900
    when: windowShown

    Component {
        id: pageComponent
        ProjectView {
            width: testCase.width
            height: testCase.height
        }
    }

    function init() {
        Bro.Driver.reset()
        Bro.Sdk.reset()
    }

    function test_pageLoadsOverThePresenter() {
        var page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        compare(page.objectName, "projectView")
    }
}
