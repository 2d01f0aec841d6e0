import QtQuick 2.15
import QtTest 1.15

TestCase {
    name: "MainWindow"

    function test_placeholderWindowLoads() {
        var component = Qt.createComponent("qrc:///qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = component.createObject(null)
        verify(window !== null)
        compare(window.title, "Quillory")
        verify(window.visible)
        window.destroy()
    }
}
