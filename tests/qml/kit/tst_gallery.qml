import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui

// Controls live in the visible stage: below the invisible TestCase nothing shows.
Item {
    id: stage
    width: 700
    height: 400

TestCase {
    name: "Gallery"
    when: windowShown

    Component {
        id: galleryComponent
        Ui.Gallery {
            width: 640
            height: 360
            model: ["qrc:/icons/addon-store.png", "qrc:/icons/doc-card-icon.png",
                    "qrc:/icons/forum-card-icon.png"]
        }
    }

    function test_keys_data() {
        return [
            { tag: "right", keys: [Qt.Key_Right], index: 1 },
            { tag: "right twice", keys: [Qt.Key_Right, Qt.Key_Right], index: 2 },
            { tag: "stops at the end", keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right], index: 2 },
            { tag: "left at the start", keys: [Qt.Key_Left], index: 0 },
            { tag: "there and back", keys: [Qt.Key_Right, Qt.Key_Left], index: 0 },
        ]
    }

    // A downloaded picture is a file: it goes through the picture provider, which decodes only
    // what it checked; the program's own pictures go as they are.
    function test_aFileGoesThroughThePictureProvider() {
        var file = String(Qt.resolvedUrl("../../../qml/icons/doc-card-icon.png"))
        var gallery = createTemporaryObject(galleryComponent, stage, { model: [file, "qrc:/icons/addon-store.png"] })
        var picture = findChild(gallery, "picture")
        compare(String(picture.source), "image://picture/" + file)
        tryCompare(picture, "status", Image.Ready)
        gallery.next()
        compare(String(picture.source), "qrc:/icons/addon-store.png")
    }

    function test_keys(data) {
        var gallery = createTemporaryObject(galleryComponent, stage)
        gallery.forceActiveFocus()
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        compare(gallery.currentIndex, data.index)
        compare(findChild(gallery, "picture").source, gallery.model[data.index])
    }
}
}
