import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../browser"
import "../sdk"
import "NavigationRules.js" as Rules
import "NavigationTable.js" as Table
import "../sdk/SdkUtils.js" as SdkUtils

// The ready window: header, the left column with the navigation menu and the task queue below it,
// and the page of the current entry. It exists only while the application is ready, so the
// per-session singletons (Sdk) are there whenever it is.
Item {
    id: view

    property var rows: Table.rows
    // The task queue view, filled by the task queue page.
    property Component taskQueue: null
    // Whether the window's welcome screen is open: the new-SDK announcement waits for it.
    property bool welcomeOpen: false
    // The window's message center, through which this view's dialogs wait their turn.
    property QtObject modals: null
    property alias header: header
    property alias menu: menu
    readonly property string currentId: menu.currentId
    readonly property Item currentPage: pageLoader(currentId) ? pageLoader(currentId).item : null
    // The samples pack that the current page shows, whichever entry opened it: its entry is the
    // one highlighted.
    readonly property string shownPack: currentPage && typeof currentPage.shownPack === "string"
                                        ? currentPage.shownPack : ""

    signal optionsRequested()
    signal aboutRequested()

    // The singletons of pages that may be absent from this build read as null.
    readonly property QtObject sdk: Bro.Sdk || null
    readonly property QtObject tools: Bro.Tools || null
    readonly property QtObject samples: Bro.Sample || null
    readonly property QtObject browser: Bro.Browser || null
    readonly property QtObject project: Bro.Project || null

    // What the entry rules are evaluated against.
    readonly property var context: ({
        assetView: sdk ? sdk.assetView : undefined,
        navigationView: sdk ? sdk.navigationView : undefined,
        defaultSdkId: defaultSdkId(),
        emptyLists: emptyLists()
    })

    // The lists whose emptiness the rules read, each with its `empty` property; the project list is
    // read once, when the menu completes.
    property bool projectsEmpty: false
    readonly property var watchedLists: ({
        tools: tools ? tools.model : null,
        scriptSamples: samples ? samples.brsModel : null,
        cppSamples: samples ? samples.cppModel : null,
        csharpSamples: samples ? samples.csModel : null,
        thirdPartySamples: samples ? samples.thirdpartyModel : null
    })

    function emptyLists() {
        var lists = projectsEmpty ? ["projects"] : []
        for (var name in watchedLists) {
            var model = watchedLists[name]
            if (model && model.empty)
                lists.push(name)
        }
        return lists
    }

    function pageLoader(id) {
        for (var i = 0; i < pages.count; ++i) {
            var loader = pages.itemAt(i)
            if (loader && loader.entryId === id)
                return loader
        }
        return null
    }

    // Activates an entry: its page shows, and every page leaves its detail view.
    function activate(id) {
        return menu.activate(id)
    }

    function onActivated(id, key) {
        for (var i = 0; i < pages.count; ++i) {
            var page = pages.itemAt(i).item
            if (page && typeof page.popDetailView === "function")
                page.popDetailView()
        }
        menu.currentKey = key || ""
        menu.currentId = id
        var row = menu.entry(id)
        var loader = pageLoader(id)
        if (key && row && typeof row.openEntry === "function" && loader && loader.item)
            row.openEntry(loader.item, key)
    }

    function callPage(id, name, argument) {
        if (!activate(id))
            return
        var loader = pageLoader(id)
        if (loader && loader.item && typeof loader.item[name] === "function")
            loader.item[name](argument)
    }

    // Announces a new SDK once, when nothing else is in the way.
    function announceNewSdk() {
        if (welcomeOpen || newSdkPopup.opened || !sdk.newSdkAnnouncementPending)
            return
        showModal(newSdkPopup)
        sdk.markNewSdkAsAnnounced()
    }

    function showModal(dialog) {
        if (modals)
            modals.present(dialog)
        else
            dialog.open()
    }
    Component.onDestruction: {
        if (modals) {
            modals.withdraw(newSdkPopup)
            if (updateDialogLoader.item)
                modals.withdraw(updateDialogLoader.item)
        }
    }
    onWelcomeOpenChanged: announceNewSdk()

    function selectSdk(id) {
        for (var i = 0; i < rows.length; ++i) {
            if (typeof rows[i].selectSdk === "function")
                rows[i].selectSdk(id || "")
        }
    }

    function defaultSdkId() {
        var sdk = view.sdk ? view.sdk.defaultSdk : undefined
        if (sdk === undefined || sdk === null)
            return ""
        if (typeof sdk === "string")
            return sdk
        return sdk.id !== undefined ? SdkUtils.text(sdk.id) : ""
    }

    // A page's requests to show another page: the first of the entries that can be shown.
    function connectPage(page) {
        var requests = { manageInstalledAddons: "addons", manageInstalledAssets: "addons",
                         showTemplates: "templates", showProjects: "projects", showDemos: ["demos", "samplesDemos"],
                         showSdks: "sdks" }
        Object.keys(requests).forEach(function (signalName) {
            if (page[signalName] && typeof page[signalName].connect === "function")
                page[signalName].connect(function () {
                    [].concat(requests[signalName]).some(function (id) { return view.activate(id) })
                })
        })
    }

    // While signed in online, a request that reached no host shows the connection-lost mark until
    // a request gets an answer or the session changes.
    Connections {
        target: Bro.Rest
        function onRequestFinished(success) { header.connectionLost = !success }
    }
    Connections {
        target: Bro.Session
        function onStateChanged() { header.connectionLost = false }
    }
    Connections {
        target: Bro.Navigation
        function onShowAsset(asset_id) { view.callPage("addons", "showAsset", asset_id) }
        function onShowProject(project_id) { view.callPage("projects", "showProject", project_id) }
    }
    Connections {
        target: view.sdk
        function onDefaultSdkChanged(id) { view.selectSdk(id) }
        function onNewSdkChanged() { view.announceNewSdk() }
        function onShowAddSdkPopup(sdk) { view.callPage("sdks", "openAddSdkDialog", sdk) }
    }
    NewSdkPopup {
        id: newSdkPopup
    }
    // What went wrong in a migration, whichever page started it; made for the report and gone when
    // it closes.
    Connections {
        target: view.project
        function onMigrationProblemsFound(failed, errors, omitted_error_count, logs, backup) {
            var component = Qt.createComponent(Qt.resolvedUrl("../project/MigrationProblemsDialog.qml"))
            var dialog = component.status === Component.Ready
                    ? component.createObject(view, { failed: failed, errors: errors, omittedErrorCount: omitted_error_count,
                                                     logs: logs, backup: backup })
                    : null
            if (dialog === null) {
                console.warn("The migration report cannot be shown:", component.errorString())
                return
            }
            dialog.closed.connect(function () { dialog.destroy() })
            view.showModal(dialog)
        }
    }
    // A newer build of the program was found: the update dialog, made for the offer and gone when
    // it closes.
    Connections {
        target: view.browser
        function onShowUpdateDialog() { updateDialogLoader.active = true }
    }
    Loader {
        id: updateDialogLoader
        objectName: "updateDialogSlot"
        active: false
        sourceComponent: UpdateBrowserDialog {}
        onLoaded: view.showModal(item)
        Connections {
            target: updateDialogLoader.item
            function onClosed() { updateDialogLoader.active = false }
        }
    }

    Component.onCompleted: {
        projectsEmpty = Bro.ProjectModel ? Bro.ProjectModel.empty : false
        selectSdk(defaultSdkId())
        var first = Rules.firstEntryId(rows, context)
        if (first !== "")
            onActivated(first)
        Qt.callLater(announceNewSdk)
    }

    Header {
        id: header
        objectName: "header"
        anchors.top: parent.top
        width: parent.width
        onOptionsRequested: view.optionsRequested()
        onAboutRequested: view.aboutRequested()
        onAddSdkRequested: view.callPage("sdks", "openAddSdkDialog", undefined)
    }
    NewSdkBanner {
        id: newSdkBanner
        anchors.top: header.bottom
        anchors.left: leftColumn.right
        anchors.right: parent.right
        height: visible ? implicitHeight : 0
    }

    Rectangle {
        id: leftColumn
        objectName: "leftColumn"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Theme.Metrics.leftColumnWidth
        color: Theme.Palette.white

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.Palette.gainsboro
        }
        // The running tasks stay in sight at every size of the window, right below the menu:
        // where the column cannot hold both, the menu scrolls above them.
        Item {
            id: leftContent
            readonly property real spacing: 3 * Theme.Metrics.grid
            anchors.fill: parent
            anchors.topMargin: 2 * Theme.Metrics.grid
            Flickable {
                id: menuArea
                objectName: "menuArea"
                width: parent.width
                height: Math.max(0, parent.height - (queueSlot.height > 0 ? queueSlot.height + leftContent.spacing : 0))
                contentHeight: menu.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: T.ScrollBar {
                    objectName: "leftColumnScrollBar"
                }
                NavigationMenu {
                    id: menu
                    objectName: "navigationMenu"
                    width: parent.width
                    rows: view.rows
                    context: view.context
                    highlightedId: view.shownPack !== "" ? "samplesPacks" : currentId
                    highlightedKey: view.shownPack !== "" ? view.shownPack : currentKey
                    onActivated: view.onActivated(id, key)
                }
            }
            // Over the empty end of the menu's area, which holds no entry where the queue stands.
            Loader {
                id: queueSlot
                objectName: "taskQueueSlot"
                y: Math.min(menu.implicitHeight + leftContent.spacing, parent.height - height)
                width: parent.width
                active: view.taskQueue !== null
                sourceComponent: view.taskQueue
            }
        }
    }

    StackLayout {
        id: pageArea
        objectName: "pageArea"
        anchors.top: newSdkBanner.bottom
        anchors.bottom: parent.bottom
        anchors.left: leftColumn.right
        anchors.right: parent.right
        currentIndex: {
            for (var i = 0; i < view.rows.length; ++i) {
                if (view.rows[i].id === menu.currentId)
                    return i
            }
            return -1
        }
        Repeater {
            id: pages
            model: view.rows.length
            delegate: Loader {
                readonly property var modelData: view.rows[index]
                readonly property string entryId: modelData.id
                readonly property string pageKey: Rules.pageOf(modelData, view.context)
                property bool visited: false
                objectName: "page_" + modelData.id
                active: visited
                // A page of the rule's choice that this build lacks shows nothing.
                source: modelData.pages ? (modelData.pages[pageKey] || "") : pageKey
                onLoaded: view.connectPage(item)
                Connections {
                    target: menu
                    function onCurrentIdChanged() {
                        if (menu.currentId === entryId)
                            visited = true
                    }
                }
                Component.onCompleted: visited = menu.currentId === entryId
            }
        }
    }
}
