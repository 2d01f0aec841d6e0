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
    ListModel {
        id: packs
        ListElement { internalId: "sdk-1/modern"; title: "Modern Samples" }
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
                  shown: ["demos", "samples", "  scriptSamples", "  cppSamples", "  csharpSamples",
                          "  thirdPartySamples (off)"] },
                { tag: "no navigation view", view: 0, empty: ["scriptSamples"],
                  shown: ["demos", "samples", "  scriptSamples (off)", "  cppSamples", "  csharpSamples",
                          "  thirdPartySamples"] }
            ]
        }
        function test_entries(data) {
            var menu = createTemporaryObject(menuComponent, stage, {
                context: { assetView: 0, navigationView: data.view, emptyLists: data.empty } })
            compare(entries(menu), data.shown)
        }

        // The table's rows with the samples packs read from a list here.
        function rowsWithPacks() {
            return Table.rows.map(function (row) {
                return row.entries ? Object.assign({}, row, { entries: function () { return packs },
                                                              entryShown: function () { return true } })
                                   : row
            })
        }
        function shownEntries(item, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.visible && child.objectName.indexOf("entry_") === 0)
                    found.push(child)
                shownEntries(child, found)
            }
            return found
        }

        function test_everyEntryHasItsIcon_data() {
            return [
                { tag: "56, demos nested", view: 1, packs: ["entry_samplesPacks_sdk-1/modern"] },
                { tag: "57, demos separated", view: 2, packs: ["entry_samplesPacks_sdk-1/modern"] }
            ]
        }
        function test_everyEntryHasItsIcon(data) {
            var menu = createTemporaryObject(menuComponent, stage, { rows: rowsWithPacks(),
                context: { assetView: 0, navigationView: data.view, emptyLists: [] } })
            var shown = shownEntries(menu, [])
            verify(shown.length > 0)
            shown.forEach(function (entry) { verify(String(entry.iconSource) !== "", entry.objectName) })
            data.packs.forEach(function (name) {
                var pack = findChild(menu, name)
                verify(pack && pack.visible && pack.subEntry, name)
            })
        }

        // "C++" and "C#" read so in right-to-left languages, not "++C".
        function test_languageNamesKeepTheirOrder() {
            var menu = createTemporaryObject(menuComponent, stage, {
                context: { assetView: 0, navigationView: 1, emptyLists: [] } })
            ;["cppSamples", "csharpSamples"].forEach(function (id) {
                var text = findChild(menu, "entry_" + id).text
                compare(text.charAt(0), "\u2066", id)
                compare(text.charAt(text.length - 1), "\u2069", id)
            })
        }
    }
}
