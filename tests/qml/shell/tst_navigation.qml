import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/main"
import "qrc:/qml/main/NavigationRules.js" as Rules

Item {
    id: stage
    width: 1280
    height: 800

    // The rows the pages will add, over a stand-in page, to check the rules and duties.
    readonly property url page: Qt.resolvedUrl("pages/StandInPage.qml")
    property var selectedSdks: []
    readonly property var rows: [
        { id: "projects", title: "Projects", page: page,
          selectSdk: function (id) { selectedSdks = selectedSdks.concat(["projects:" + id]) } },
        { id: "templates", title: "Templates", page: page },
        { id: "sdks", title: "SDKs", page: page },
        { id: "addons", title: Rules.addonEntryTitle, page: Rules.addonEntryPage,
          pages: { addon: page, asset: page, addonStore: page },
          selectSdk: function (id) { selectedSdks = selectedSdks.concat(["addons:" + id]) } },
        { id: "demos", title: "Demos", page: page, visible: Rules.demosSeparate },
        { id: "samples", title: "Samples", page: page },
        { id: "nestedDemos", title: "Demos", page: page, parentId: "samples",
          visible: Rules.demosNested, sharesPageWith: "demos" },
        { id: "script", title: "Script", page: page, parentId: "samples",
          enabled: Rules.listNotEmpty("scriptSamples") },
        { id: "cpp", title: "C++", page: page, parentId: "samples",
          enabled: Rules.listNotEmpty("cppSamples") },
        { id: "csharp", title: "C#", page: page, parentId: "samples",
          enabled: Rules.listNotEmpty("csharpSamples") },
        { id: "thirdParty", title: "3rd Party", page: page, parentId: "samples",
          enabled: Rules.listNotEmpty("thirdPartySamples") },
        { id: "samplesPacks", parentId: "samples", page: page, entries: function () { return packs },
          entryKeyRole: "internalId",
          entryTitleRole: "title", entryShown: function (context, entry) { return entry.available },
          openEntry: function (page, key) { page.openPack(key) } },
        { id: "docs", title: "Docs", page: page },
        { id: "tools", title: "Tools", page: page, visible: Rules.toolsShown },
    ]

    ListModel {
        id: packs
        ListElement { internalId: "sdk-1/basics"; title: "Basics"; available: true }
        ListElement { internalId: "sdk-1/vehicles"; title: "Vehicles"; available: false }
    }

    Component {
        id: entryComponent
        NavigationEntry { width: 240; iconSource: "qrc:/icons/nav-addons.svg" }
    }

    Component {
        id: viewComponent
        MainView { anchors.fill: parent; rows: stage.rows }
    }
    // The smallest window's height, with a queue of many tasks below the menu.
    Component {
        id: smallViewComponent
        Item {
            width: 1024
            height: 640
            property alias view: smallView
            MainView { id: smallView; anchors.fill: parent; rows: stage.rows; taskQueue: tallQueue }
        }
    }
    Component {
        id: tallQueue
        Rectangle { objectName: "queueStandIn"; height: 400; color: "gray" }
    }
    Component {
        id: shortQueue
        Rectangle { objectName: "queueStandIn"; height: 48; color: "gray" }
    }

    TestCase {
        name: "Navigation"
        when: windowShown

        function init() {
            Bro.Sdk.assetView = 2
            Bro.Sdk.navigationView = 0
            Bro.Sdk.setDefaultSdk("")
            Bro.ProjectModel.empty = true
            Bro.Tools.model.empty = true
            Bro.Sample.brsModel.empty = true
            Bro.Sample.cppModel.empty = true
            Bro.Sample.csModel.empty = true
            Bro.Sample.thirdpartyModel.empty = true
            selectedSdks = []
        }

        function entry(view, id) {
            return findChild(view.menu, "entry_" + id)
        }

        function test_longTitleEndsInsideTheColumn_data() {
            return [
                { tag: "entry", subEntry: false },
                { tag: "sub-entry", subEntry: true },
            ]
        }
        function test_longTitleEndsInsideTheColumn(data) {
            var entry = createTemporaryObject(entryComponent, stage,
                                              { text: "Modules complémentaires supplémentaires", subEntry: data.subEntry })
            var label = findChild(entry, "label")
            verify(label.truncated)
            verify(label.mapToItem(entry, label.width, 0).x <= entry.width)
            var brief = createTemporaryObject(entryComponent, stage, { text: "Docs", subEntry: data.subEntry })
            verify(!findChild(brief, "label").truncated)
        }

        function test_entryRules_data() {
            return [
                { tag: "addon view", assetView: 0, navigationView: 2, filled: [],
                  title: "Add-ons", page: "addon", shown: ["demos", "script", "cpp", "csharp", "thirdParty"],
                  hidden: ["nestedDemos", "tools"] },
                { tag: "asset view", assetView: 1, navigationView: 2, filled: [],
                  title: "Assets", page: "asset", shown: ["demos", "script"], hidden: ["nestedDemos"] },
                { tag: "add-on store", assetView: 2, navigationView: 2, filled: [],
                  title: "Add-ons", page: "addonStore", shown: ["demos", "script"], hidden: ["nestedDemos"] },
                { tag: "no navigation view keeps demos apart", assetView: 2, navigationView: 0,
                  filled: [], title: "Add-ons", page: "addonStore",
                  shown: ["demos", "script", "cpp", "csharp", "thirdParty"], hidden: ["nestedDemos"] },
                { tag: "demos nested", assetView: 0, navigationView: 1, filled: ["cpp"],
                  title: "Add-ons", page: "addon",
                  shown: ["nestedDemos", "script", "cpp", "csharp", "thirdParty"],
                  hidden: ["demos"], enabled: ["cpp"], disabled: ["script", "csharp", "thirdParty"] },
                { tag: "tools listed", assetView: 0, navigationView: 2, filled: ["tools", "thirdParty"],
                  title: "Add-ons", page: "addon", shown: ["tools", "thirdParty"], hidden: [],
                  enabled: ["thirdParty"], disabled: ["script", "cpp", "csharp"] },
            ]
        }

        function test_entryRules(data) {
            Bro.Sdk.assetView = data.assetView
            Bro.Sdk.navigationView = data.navigationView
            var models = { tools: Bro.Tools.model, script: Bro.Sample.brsModel,
                           cpp: Bro.Sample.cppModel, csharp: Bro.Sample.csModel,
                           thirdParty: Bro.Sample.thirdpartyModel }
            data.filled.forEach(function (name) { models[name].empty = false })
            var view = createTemporaryObject(viewComponent, stage)
            compare(entry(view, "addons").text, data.title)
            compare(Rules.addonEntryPage(view.context), data.page)
            data.shown.forEach(function (id) { verify(entry(view, id).visible, id + " shown") })
            data.hidden.forEach(function (id) { verify(!entry(view, id).visible, id + " hidden") })
            ;(data.enabled || []).forEach(function (id) { verify(entry(view, id).enabled, id + " enabled") })
            ;(data.disabled || []).forEach(function (id) { verify(!entry(view, id).enabled, id + " disabled") })
        }

        // At the smallest window the running tasks stay in sight below the menu, without a
        // scroll: the menu scrolls above them instead, a scroll bar saying so, down to its last
        // entry.
        function test_theQueueStaysInSightAtTheSmallestWindow() {
            Bro.Sdk.navigationView = 1
            var frame = createTemporaryObject(smallViewComponent, stage)
            var column = findChild(frame.view, "leftColumn")
            var queue = findChild(frame.view, "queueStandIn")
            var bar = findChild(frame.view, "leftColumnScrollBar")
            verify(bar !== null)
            tryVerify(function () { return bar.visible && bar.size < 1 })
            var top = queue.mapToItem(column, 0, 0).y
            verify(top + queue.height <= column.height, "the queue's end at " + (top + queue.height)
                   + " inside the column of " + column.height)
            var menuArea = findChild(frame.view, "menuArea")
            verify(top >= menuArea.mapToItem(column, 0, menuArea.height).y, "the queue below the menu")
            verify(bar.x + bar.width <= column.width)
            bar.position = 1 - bar.size
            var last = entry(frame.view, "docs")
            tryVerify(function () { return last.mapToItem(menuArea, 0, last.height).y <= menuArea.height + 1 })
            compare(queue.mapToItem(column, 0, 0).y, top)
        }

        // With room for both, the queue follows the menu's last entry.
        function test_theQueueFollowsTheMenu() {
            var view = createTemporaryObject(viewComponent, stage, { taskQueue: shortQueue })
            var queue = findChild(view, "queueStandIn")
            var menu = findChild(view, "navigationMenu")
            tryVerify(function () { return menu.implicitHeight > 0 })
            compare(queue.mapToItem(view, 0, 0).y, menu.mapToItem(view, 0, menu.implicitHeight).y + 24)
            verify(!findChild(view, "leftColumnScrollBar").visible)
        }

        function test_firstPage_data() {
            return [
                { tag: "projects listed", empty: false, first: "projects" },
                { tag: "no projects", empty: true, first: "templates" },
            ]
        }

        function test_firstPage(data) {
            Bro.ProjectModel.empty = data.empty
            var view = createTemporaryObject(viewComponent, stage)
            compare(view.currentId, data.first)
            // Read once: the list filling later does not move the user.
            Bro.ProjectModel.empty = !data.empty
            compare(view.currentId, data.first)
        }

        function test_firstPageWithoutProjectsOrTemplates() {
            var view = createTemporaryObject(viewComponent, stage,
                                             { rows: stage.rows.slice(2) })
            compare(view.currentId, "sdks")
        }

        function test_activationPopsDetailViews() {
            var view = createTemporaryObject(viewComponent, stage)
            var first = view.currentPage
            verify(view.activate("sdks"))
            compare(view.currentId, "sdks")
            verify(first.detailPops >= 1)
            var pops = first.detailPops
            mouseClick(entry(view, "docs"))
            compare(view.currentId, "docs")
            compare(first.detailPops, pops + 1)
        }

        function test_hiddenOrDisabledEntryIsNotActivated() {
            var view = createTemporaryObject(viewComponent, stage)
            verify(!view.activate("tools"))
            verify(!view.activate("script"))
            verify(view.currentId !== "tools")
        }

        function test_pageRequests_data() {
            return [
                { tag: "manage add-ons", request: "manageInstalledAddons", target: "addons" },
                { tag: "manage assets", request: "manageInstalledAssets", target: "addons" },
                { tag: "templates", request: "showTemplates", target: "templates" },
            ]
        }

        function test_pageRequests(data) {
            Bro.ProjectModel.empty = false
            var view = createTemporaryObject(viewComponent, stage)
            compare(view.currentId, "projects")
            view.currentPage[data.request]()
            compare(view.currentId, data.target)
        }

        function test_deepLinks() {
            var view = createTemporaryObject(viewComponent, stage)
            Bro.Navigation.showAsset("42")
            compare(view.currentId, "addons")
            compare(view.currentPage.shownAssets, ["42"])
            Bro.Navigation.showProject("p-1")
            compare(view.currentId, "projects")
            compare(view.currentPage.shownProjects, ["p-1"])
        }

        function test_defaultSdkReachesPages() {
            Bro.Sdk.setDefaultSdk("sdk-1")
            selectedSdks = []
            var view = createTemporaryObject(viewComponent, stage)
            compare(selectedSdks, ["projects:sdk-1", "addons:sdk-1"])
            Bro.Sdk.setDefaultSdk("sdk-2")
            Bro.Sdk.setDefaultSdk("")
            compare(selectedSdks, ["projects:sdk-1", "addons:sdk-1", "projects:sdk-2",
                                   "addons:sdk-2", "projects:", "addons:"])
        }

        function test_samplesPackEntries_data() {
            return [
                { tag: "separated", navigationView: 2, shown: true },
                { tag: "nested", navigationView: 1, shown: true },
                { tag: "none", navigationView: 0, shown: true },
            ]
        }

        function test_samplesPackEntries(data) {
            Bro.Sdk.navigationView = data.navigationView
            var view = createTemporaryObject(viewComponent, stage)
            var basics = entry(view, "samplesPacks_sdk-1/basics")
            var vehicles = entry(view, "samplesPacks_sdk-1/vehicles")
            verify(!entry(view, "samplesPacks").visible)
            compare(basics !== null && basics.visible, data.shown)
            compare(vehicles !== null && vehicles.visible, false)
            if (!data.shown)
                return
            compare(basics.text, "Basics")
            // The entries below move down once the packs' entries are laid out.
            tryVerify(function () {
                return entry(view, "docs").mapToItem(null, 0, 0).y >= basics.mapToItem(null, 0, basics.height).y
            })
            mouseClick(basics)
            compare(view.currentId, "samplesPacks")
            verify(basics.current)
            compare(view.currentPage.openedPacks, ["sdk-1/basics"])
            verify(view.activate("docs"))
            verify(!basics.current)
        }

        // A pack opened from a card of the samples overview is highlighted as if its entry had
        // been chosen, and going back to the overview gives the highlight back to Samples.
        function test_packOpenedOnTheSamplesPageHasItsEntryHighlighted() {
            var view = createTemporaryObject(viewComponent, stage)
            verify(view.activate("samples"))
            var samples = entry(view, "samples")
            var basics = entry(view, "samplesPacks_sdk-1/basics")
            verify(samples.current)
            view.currentPage.shownPack = "sdk-1/basics"
            verify(basics.current)
            verify(!samples.current)
            compare(view.currentId, "samples")
            view.currentPage.shownPack = ""
            verify(samples.current)
            verify(!basics.current)
        }

        // Demos moving under Samples or back take the highlight along.
        function test_currentEntryFollowsItsPageAcrossViews_data() {
            return [
                { tag: "nested", from: 2, to: 1, shown: "demos", current: "nestedDemos" },
                { tag: "separated", from: 1, to: 2, shown: "nestedDemos", current: "demos" },
            ]
        }

        function test_currentEntryFollowsItsPageAcrossViews(data) {
            Bro.Sdk.navigationView = data.from
            var view = createTemporaryObject(viewComponent, stage)
            verify(view.activate(data.shown))
            Bro.Sdk.navigationView = data.to
            compare(view.currentId, data.current)
            verify(entry(view, data.current).current)
        }
    }
}
