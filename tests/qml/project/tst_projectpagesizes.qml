import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/project"
import "../fit/TextFit.js" as TextFit
import "../fit"

// The projects page as the window shows it beside the navigation: at the window's default size
// (1335 by 834 pixels on a screen of 100 dpi, 1040 by 736 of the page) and its smallest (1068 by
// 667, the page 784 by 576), in English, German and mirrored Arabic.
Item {
    id: stage
    width: 1040
    height: 736
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    MirroredWindow {
        item: stage
        enabled: stage.LayoutMirroring.enabled
    }

    Component {
        id: pageComponent
        ProjectView { anchors.fill: parent }
    }

    TestCase {
        name: "ProjectPageSizes"
        when: windowShown

        readonly property var sizes: [{ tag: "1335x834", width: 1040, height: 736 },
                                      { tag: "1068x667", width: 784, height: 576 }]

        // Each size in each language (English, German and Arabic unless named); "extra" widths
        // for the sizes between and beyond.
        function rows(extra, languages) {
            var all = []
            sizes.concat(extra || []).forEach(function (size) {
                ;(languages || ["en", "de", "ar"]).forEach(function (language) {
                    all.push({ tag: size.tag + " " + language, width: size.width, height: size.height,
                               language: language, mirrored: language === "ar" })
                })
            })
            return all
        }

        function init() {
            Bro.Driver.reset()
            Bro.Sdk.reset()
            Bro.Browser.reset()
        }
        function cleanup() {
            verify(Translations.use("en"))
            stage.LayoutMirroring.enabled = false
            stage.width = 1040
            stage.height = 736
        }

        function makePage(data, listMode) {
            verify(Translations.use(data.language))
            stage.LayoutMirroring.enabled = data.mirrored
            stage.width = data.width
            stage.height = data.height
            var page = createTemporaryObject(pageComponent, stage)
            verify(page)
            var modeButton = findChild(page, listMode ? "listViewButton" : "cardViewButton")
            if (!modeButton.checked)
                mouseClick(modeButton)
            verify(modeButton.checked)
            waitForRendering(page)
            return page
        }
        function addProjects(count, sdkId, version) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.installSdk("gantry-old", "2.15.0", 56))
            for (var i = 0; i < count; ++i)
                verify(Bro.Driver.addProject("Game" + i, sdkId || "gantry-linux", version || "2.19.0", 56) !== "")
        }
        function rowsOf(list, count) {
            tryVerify(function () { return list.count === count })
            var shown = []
            for (var i = 0; i < count; ++i) {
                tryVerify(function () { return list.itemAtIndex(i) && list.itemAtIndex(i).card })
                shown.push(list.itemAtIndex(i).card)
            }
            return shown
        }
        function box(item, root) {
            var at = item.mapToItem(root, 0, 0)
            return { x: at.x, y: at.y, width: item.width, height: item.height,
                     right: at.x + item.width, bottom: at.y + item.height }
        }
        function apart(a, b, gap) {
            return a.right + gap <= b.x || b.right + gap <= a.x || a.bottom + gap <= b.y || b.bottom + gap <= a.y
        }
        function text(rect) {
            return JSON.stringify([Math.round(rect.x), Math.round(rect.y), Math.round(rect.width), Math.round(rect.height)])
        }

        // The item painted last at the scene's point: children in the order of their z, then of
        // their place; a clipping item hides what its children paint outside it.
        function topmostAt(item, point) {
            if (!item.visible || item.opacity === 0)
                return null
            var local = item.mapFromItem(null, point.x, point.y)
            var inside = local.x >= 0 && local.y >= 0 && local.x < item.width && local.y < item.height
            if (item.clip && !inside)
                return null
            var children = []
            for (var i = 0; i < item.children.length; ++i)
                children.push({ item: item.children[i], place: i })
            children.sort(function (a, b) { return a.item.z - b.item.z || a.place - b.place })
            for (var j = children.length - 1; j >= 0; --j) {
                var found = topmostAt(children[j].item, point)
                if (found)
                    return found
            }
            return inside ? item : null
        }
        function within(item, ancestor) {
            for (var it = item; it; it = it.parent) {
                if (it === ancestor)
                    return true
            }
            return false
        }

        function test_theGridFillsThePageWithColumns_data() {
            return rows([{ tag: "1200x800", width: 960, height: 736 }, { tag: "1600x1000", width: 1360, height: 936 }],
                        ["en", "ru", "de", "fr", "ar", "zh_cn"])
        }
        // The cards take the page's width in as many columns as cards of their least width fit,
        // between the page's margins, the far one holding the scroll bar along the page's edge;
        // their texts fit in every language.
        function test_theGridFillsThePageWithColumns(data) {
            addProjects(9)
            var page = makePage(data, false)
            var grid = findChild(page, "projectGrid")
            tryVerify(function () { return grid.count === 9 })
            waitForRendering(page)
            var gridBox = box(grid, page)
            compare(gridBox.x, 0)
            compare(gridBox.width, page.width)
            var first = []
            var columns = 0
            for (var i = 0; i < grid.count; ++i) {
                grid.currentIndex = i
                var card = box(grid.currentItem.card, page)
                verify(card.x >= 0 && card.right <= page.width, data.tag + " card " + i + " " + text(card))
                verify(card.width >= grid.leastCardWidth, card.width)
                if (i === 0 || card.y === first[0].y) {
                    first.push(card)
                    columns = first.length
                }
            }
            grid.positionViewAtBeginning()
            waitForRendering(page)
            var start = data.mirrored ? page.width - first[0].right : first[0].x
            compare(start, 64)
            var end = data.mirrored ? first[columns - 1].x : page.width - first[columns - 1].right
            verify(end >= 64 && end < 64 + columns, "the last card " + end + " from the far edge")
            // Not one column more of the least width.
            verify(64 + (columns + 1) * grid.leastCardWidth + columns * 32 + 64 > page.width, columns)
            if (data.width === 1040)
                compare(columns, 3)
            if (data.width === 784)
                compare(columns, 2)
            var bar = findChild(grid, "projectScrollBar")
            verify(bar.visible && bar.size < 1)
            var barBox = box(bar, page)
            if (data.mirrored)
                compare(barBox.x, 0)
            else
                compare(barBox.right, page.width)
            first.forEach(function (card) { verify(apart(card, barBox, 8), text(card) + " " + text(barBox)) })
            compare(TextFit.problems(grid), [])
        }

        // A task's card in the same grid keeps its texts and its CANCEL in every language.
        function test_aTaskCardFitsTheGridsCells_data() {
            return rows([], ["en", "ru", "de", "fr", "ar", "zh_cn"])
        }
        function test_aTaskCardFitsTheGridsCells(data) {
            addProjects(2)
            Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
            Bro.Driver.creationProgress("new-1", 42, 100)
            var page = makePage(data, false)
            var grid = findChild(page, "projectGrid")
            tryVerify(function () { return grid.count === 3 })
            var task = null
            tryVerify(function () { task = findChild(grid, "taskCard"); return task !== null && task.visible })
            waitForRendering(page)
            compare(TextFit.problems(task), [])
        }

        function test_theListRowsActionsKeepClearOfItsMenuButton_data() {
            return rows([{ tag: "1200x800", width: 960, height: 736 }])
        }
        // Under the pointer the row's editor, IDE and run buttons, each with its options button at
        // its end, stand clear of the row's menu button, and no button's icon or text runs under its
        // own options button.
        function test_theListRowsActionsKeepClearOfItsMenuButton(data) {
            addProjects(2)
            var page = makePage(data, true)
            var rows = rowsOf(findChild(page, "projectList"), 2)
            waitForRendering(page)
            rows.forEach(function (row) {
                mouseMove(row, row.width / 2, row.height / 2)
                tryVerify(function () { return row.rowHovered })
                waitForRendering(row)
                var menu = box(findChild(row, "projectMenuButton"), row)
                var shownButtons = ["openEditorButton", "openIdeButton", "runButton"].filter(function (name) {
                    return findChild(row, name).visible
                })
                shownButtons.forEach(function (name) {
                    var whole = box(findChild(row, name), row)
                    var options = box(findChild(row, name + "Options"), row)
                    var tag = data.tag + " " + name
                    verify(apart(whole, menu, 16), tag + " " + text(whole) + " the menu " + text(menu))
                    verify(apart(options, menu, 16), tag + " options " + text(options) + " the menu " + text(menu))
                })
                shownButtons.forEach(function (name) {
                    var button = findChild(row, name)
                    var whole = box(button, row)
                    var options = box(findChild(row, name + "Options"), row)
                    var tag = data.tag + " " + name
                    var content = findChild(button, "listButtonContent")
                    verify(content, tag)
                    var shown = box(content, row)
                    verify(shown.width > 0, tag + " " + text(shown))
                    verify(apart(shown, options, 0), tag + " content " + text(shown) + " options " + text(options))
                    verify(shown.x >= whole.x && shown.right <= whole.right, tag)
                })
                mouseMove(page, 1, page.height - 1)
            })
        }

        function test_theListRowsPopupShowsWholeOverTheList_data() {
            return rows()
        }
        // The upgrade offer at a row's strip opens from the strip's centre over the rows below it
        // and stays inside the list: the lowest row's opens upwards.
        function test_theListRowsPopupShowsWholeOverTheList(data) {
            addProjects(12, "gantry-old", "2.15.0")
            var page = makePage(data, true)
            var list = findChild(page, "projectList")
            tryVerify(function () { return list.count === 12 })
            waitForRendering(page)
            var listBox = box(list, page)
            // The first row, and the lowest that the list shows whole, at its bottom edge.
            var lowest = list.indexAt(listBox.width / 2, list.contentY + list.height - 1)
            var below = list.itemAtIndex(lowest)
            if (below.y + below.height > list.contentY + list.height)
                --lowest
            ;[0, lowest].forEach(function (index) {
                var row = list.itemAtIndex(index).card
                var strip = findChild(row, "stateStrip")
                tryCompare(strip, "state", "upgrade")
                mouseMove(strip, strip.width / 2, strip.height / 2)
                var popup = findChild(row, "stripPopup")
                tryVerify(function () { return popup.opened }, 5000, data.tag + " row " + index)
                waitForRendering(page)
                var tag = data.tag + " row " + index
                var shown = box(popup.contentItem.parent, page)
                verify(shown.x >= listBox.x && shown.right <= listBox.right && shown.y >= listBox.y
                       && shown.bottom <= listBox.bottom, tag + " " + text(shown) + " in " + text(listBox))
                var stripCenter = strip.mapToItem(page, strip.width / 2, strip.height / 2)
                if (index === 0)
                    compare(shown.y, stripCenter.y, tag)
                else
                    compare(shown.bottom, stripCenter.y, tag)
                if (data.mirrored)
                    compare(shown.right, stripCenter.x, tag)
                else
                    compare(shown.x, stripCenter.x, tag)
                // Drawn over the rows: where its button is, the button is the topmost item.
                var button = findChild(popup.contentItem, "stripPopupButton")
                verify(button.visible, tag)
                var center = button.mapToItem(null, button.width / 2, button.height / 2)
                var top = topmostAt(stage.Window.contentItem, center)
                verify(within(top, button), tag + " " + top + " " + (top ? top.objectName : ""))
                // It stays while the pointer goes over it, to its button.
                mouseMove(button, button.width / 2, button.height / 2)
                wait(50)
                verify(popup.opened, tag)
                mouseMove(page, 1, page.height - 1)
                tryVerify(function () { return !popup.opened }, 5000, tag)
            })
        }

        function test_theRenameFieldTakesTheNamesWidth_data() {
            return rows()
        }
        // Renaming in place, the field is as wide as the name's column of the row, and of the card.
        function test_theRenameFieldTakesTheNamesWidth(data) {
            addProjects(1)
            ;[true, false].forEach(function (listMode) {
                var page = makePage(data, listMode)
                var tag = data.tag + (listMode ? " row" : " card")
                var item = null
                tryVerify(function () {
                    item = findChild(page, listMode ? "projectRow" : "projectCard")
                    return item !== null && item.visible
                })
                item.forceActiveFocus()
                keyClick(Qt.Key_F2)
                var field = findChild(item, "editField")
                tryVerify(function () { return field.visible && field.activeFocus }, 5000, tag)
                var column = listMode ? findChild(item, "nameColumn") : findChild(item, "projectName")
                var columnBox = box(column, item)
                verify(columnBox.width >= 100, tag + " " + columnBox.width)
                var fieldBox = box(field, item)
                compare(fieldBox.x, columnBox.x, tag)
                compare(fieldBox.width, columnBox.width, tag)
                // Nothing of the row is pushed out of it while the field is there, once the row
                // has been laid out around the field (a later polish on a loaded machine).
                tryVerify(function () {
                    fieldBox = box(field, item)
                    return fieldBox.y >= 0 && fieldBox.y + fieldBox.height <= item.height
                }, 5000, tag + " field")
                var folderLine = findChild(item, "folderLine")
                if (folderLine && folderLine.visible) {
                    var lineBox = box(folderLine, item)
                    verify(lineBox.y >= 0 && lineBox.y + lineBox.height <= item.height, tag + " folder line " + lineBox.y)
                }
                keyClick(Qt.Key_Escape)
                page.destroy()
            })
        }
    }
}
