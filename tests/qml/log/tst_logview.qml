import QtQuick 2.15
import QtTest 1.15
import com.brakmor.log 1.0

Item {
    id: root
    width: 900
    height: 400

    QtObject {
        id: standInLogger
        property var logModel: testLogModel
        property int clears: 0
        function clear() { clears += 1 }
    }

    Component {
        id: viewComponent
        LogView {
            anchors.fill: parent
            logger: standInLogger
        }
    }

    TestCase {
        name: "LogView"
        when: windowShown

        function texts(view) {
            var list = findChild(view, "entries")
            var result = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                var text = findChild(list.currentItem, "entryText").text
                result.push(text.substring(text.indexOf(": ") + 2))
            }
            return result
        }

        function test_showsEveryEntryWithItsTime() {
            var view = createTemporaryObject(viewComponent, root)
            compare(texts(view), ["cache warmed", "Signed in", "mirror slow", "Download failed"])
            var list = findChild(view, "entries")
            list.currentIndex = 3
            var entry = findChild(list.currentItem, "entryText")
            verify(/^\d\d:\d\d:\d\d: Download failed$/.test(entry.text), entry.text)
            compare(list.currentItem.color, "#d43e00")
        }

        function test_severityBoxesBuildTheMask() {
            var view = createTemporaryObject(viewComponent, root)
            compare(view.filterModel.severityMask, 15)
            mouseClick(findChild(view, "errorBox"))
            mouseClick(findChild(view, "debugBox"))
            compare(view.filterModel.severityMask, 6)
            compare(texts(view), ["Signed in", "mirror slow"])
        }

        function test_searchIgnoresCase() {
            var view = createTemporaryObject(viewComponent, root)
            var field = findChild(view, "searchField")
            field.forceActiveFocus()
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_G)
            compare(texts(view), ["Signed in"])
        }

        function test_clearAsksTheLogger() {
            var view = createTemporaryObject(viewComponent, root)
            mouseClick(findChild(view, "clearButton"))
            compare(standInLogger.clears, 1)
        }

        function test_followsTheEndUntilScrolledAway() {
            var view = createTemporaryObject(viewComponent, root)
            verify(view.followEnd)
            verify(!findChild(view, "toEndButton").visible)
            view.followEnd = false
            var button = findChild(view, "toEndButton")
            verify(button.visible)
            mouseClick(button)
            verify(view.followEnd)
        }
    }
}
