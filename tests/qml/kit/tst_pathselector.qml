import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui

// Controls live in the visible stage: below the invisible TestCase nothing shows.
Item {
    id: stage
    width: 500
    height: 200

TestCase {
    id: testCase
    name: "PathSelector"
    when: windowShown

    property var opened: []

    // Stands in for the desktop's chooser: notes where it opened and picks a fixed path.
    Component {
        id: fakeChooser
        QtObject {
            property string title
            property string directory
            property bool selectDirectory
            property var nameFilters
            signal fileSelected(string filepath)
            function openFileDialog() {
                testCase.opened.push({ title: title, directory: directory, folders: selectDirectory })
                fileSelected("/home/user/picked")
            }
        }
    }

    Component {
        id: selectorComponent
        Ui.PathSelector { width: 400; title: "Select folder"; chooser: fakeChooser }
    }

    SignalSpy { id: selectedSpy; signalName: "pathSelected" }

    function test_chooser_data() {
        return [
            { tag: "folder", folders: true, text: "/data/projects", fallback: "/data/default", start: "/data/projects" },
            { tag: "file", folders: false, text: "/data/projects/app.txt", fallback: "", start: "/data/projects" },
            { tag: "empty", folders: true, text: "", fallback: "", start: "" },
            { tag: "empty, default folder", folders: true, text: "", fallback: "/data/default", start: "/data/default" },
            { tag: "empty file, default folder", folders: false, text: "", fallback: "/data/default", start: "/data/default" },
        ]
    }

    function test_chooser(data) {
        opened = []
        var selector = createTemporaryObject(selectorComponent, stage,
                                             { selectDirectory: data.folders, text: data.text,
                                               defaultFolder: data.fallback })
        selectedSpy.clear()
        selectedSpy.target = selector
        mouseClick(findChild(selector, "chooseButton"))
        tryVerify(function () { return opened.length === 1 })
        compare(opened[0].directory, data.start)
        compare(opened[0].folders, data.folders)
        compare(opened[0].title, "Select folder")
        compare(selector.text, "/home/user/picked")
        compare(selectedSpy.count, 1)
    }
}
}
