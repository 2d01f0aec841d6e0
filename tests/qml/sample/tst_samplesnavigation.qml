import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/main"
import "qrc:/qml/main/NavigationTable.js" as Table

Item {
    id: stage
    width: 240
    height: 800

    Component {
        id: menuComponent
        NavigationMenu { rows: Table.rows }
    }

    TestCase {
        name: "SamplesNavigation"
        when: windowShown

        // The entries shown, in order, with their parent and whether they are enabled.
        function entries(menu) {
            var shown = []
            Table.rows.forEach(function (row) {
                var entry = findChild(menu, "entry_" + row.id)
                if (entry && entry.visible && (row.id === "samples" || row.parentId === "samples"
                                               || row.id === "demos"))
                    shown.push((row.parentId ? "  " : "") + row.id + (entry.enabled ? "" : " (off)"))
            })
            return shown
        }

        function test_entries_data() {
            return [
                { tag: "56, demos nested", view: 1, empty: ["csharpSamples"],
                  shown: ["samples", "  samplesDemos", "  scriptSamples", "  cppSamples",
                          "  csharpSamples (off)", "  thirdPartySamples"] },
                { tag: "57, demos separated", view: 2, empty: ["thirdPartySamples"],
                  shown: ["demos", "samples", "  thirdPartySamples (off)"] }
            ]
        }
        function test_entries(data) {
            var menu = createTemporaryObject(menuComponent, stage, {
                context: { assetView: 0, navigationView: data.view, emptyLists: data.empty } })
            compare(entries(menu), data.shown)
        }
    }
}
