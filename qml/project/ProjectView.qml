import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import Qt.labs.settings 1.1
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "../sdk/SdkUtils.js" as SdkUtils

// The projects page: CREATE NEW and ADD EXISTING, the grid of project cards or the list of project
// rows (a task row while a task works on a project), the empty card while there is neither, and the
// dialogs of the projects' actions.
Item {
    id: page
    objectName: "projectView"

    readonly property QtObject sdk: Bro.Sdk || null
    readonly property var defaultSdk: sdk ? sdk.defaultSdk : undefined
    readonly property string defaultSdkId: defaultSdk ? SdkUtils.text(defaultSdk.id) : ""
    readonly property bool sdksEmpty: Bro.Project.sdkModel.empty
    // An SDK whose projects come only from templates: CREATE NEW leads to the templates page.
    readonly property bool templatesOnly: defaultSdkId !== "" && Bro.Project.areTemplatesSupported(defaultSdkId)
    readonly property bool listMode: listModeButton.checked
    readonly property Item view: viewLoader.item
    // The dialog the page opened last, while it is open.
    property T.Popup openedPopup: null

    signal manageInstalledAddons()
    signal manageInstalledAssets()
    signal showTemplates()
    signal showSdks()

    // Makes the project of the id the current card or row and scrolls it into view.
    function showProject(project_id) {
        var row = Bro.ProjectModel.getIndex(project_id).row
        if (row < 0 || !view)
            return
        view.currentIndex = row
        view.positionViewAtIndex(row, listMode ? ListView.Contain : GridView.Contain)
        view.forceActiveFocus()
    }

    // Opens a dialog of the project folder with its properties: made now, gone when it closes.
    function openPopup(file, properties) {
        var component = Qt.createComponent(Qt.resolvedUrl(file))
        if (component.status !== Component.Ready) {
            console.warn("The dialog", file, "cannot be made:", component.errorString())
            return null
        }
        var popup = component.createObject(page, properties || {})
        if (popup === null)
            return null
        popup.closed.connect(function () {
            // The page may be gone first, taking its dialog along.
            if (page && page.openedPopup === popup)
                page.openedPopup = null
            popup.destroy()
        })
        openedPopup = popup
        popup.open()
        return popup
    }

    function showMessage(level, title, text) {
        Bro.MessageNotifyService.showMessage(level, title, text)
    }

    // A project that cannot run here asks about cross-OS support first.
    function whenRunnable(row, action) {
        if (row.canRun)
            action()
        else
            Bro.Project.showCrossOsDialogIfNeeded(row.id)
    }

    function afterRunCheck(row, action) {
        whenRunnable(row, function () {
            NotifyUtils.checkSdkVersionSupported(row.sdkVersion, page, action)
        })
    }

    function openRunDialog(row, file, settingsKey) {
        whenRunnable(row, function () {
            var project = Bro.Project.getProject(row.id)
            var properties = { projectId: row.id, sdkVersion: row.sdkVersion, settings: project[settingsKey] }
            if (settingsKey !== "ideSettings")
                properties.binType = project.settings.binType
            openPopup(file, properties)
        })
    }

    function configure(row, selectLatest, upgradable) {
        whenRunnable(row, function () { openConfigure(row.id, selectLatest, upgradable) })
    }

    function openConfigure(project_id, selectLatest, upgradable) {
        var popup = openPopup("ConfigureProjectDialog.qml", {
            project: Bro.Project.getProject(project_id), projectId: project_id,
            projectPath: Bro.Project.getProjectPath(project_id), selectLatest: selectLatest,
            upgradable: upgradable })
        if (popup !== null && popup.sdkModel.rowCount() === 0) {
            popup.close()
            showMessage(2, qsTr("No suitable SDKs"), qsTr("You have no suitable SDKs to upgrade project"))
        }
    }

    // Every action of a project's card or row, to the presenter or to a dialog.
    function attach(delegate) {
        var row = delegate.row
        delegate.runClicked.connect(function () {
            afterRunCheck(row, function () { Bro.Project.runProject(row.id) })
        })
        delegate.editClicked.connect(function () {
            afterRunCheck(row, function () { Bro.Project.runEditor(row.id) })
        })
        delegate.runIdeClicked.connect(function () {
            afterRunCheck(row, function () { Bro.Project.runIde(row.id) })
        })
        delegate.runCustomClicked.connect(function () { openRunDialog(row, "RunProjectDialog.qml", "runSettings") })
        delegate.editCustomClicked.connect(function () { openRunDialog(row, "RunEditorDialog.qml", "editSettings") })
        delegate.runIdeCustomClicked.connect(function () { openRunDialog(row, "RunIdeDialog.qml", "ideSettings") })
        delegate.configureClicked.connect(function (selectLatest, upgradable) {
            configure(row, selectLatest, upgradable)
        })
        delegate.openFolderClicked.connect(function () { Bro.Project.openProjectFolder(row.id) })
        delegate.removeClicked.connect(function () {
            openPopup("RemoveProjectDialog.qml", { projectId: row.id })
        })
        delegate.renameRequested.connect(function (newName) { Bro.Project.renameProject(row.id, newName) })
        delegate.crossOsUpgradeClicked.connect(function () { Bro.Project.showCrossOsDialogIfNeeded(row.id) })
    }

    Settings {
        category: "ui/project"
        property alias listView: listModeButton.checked
    }

    Connections {
        target: Bro.Project
        function onForeignOsDetected(project_id, foreign_os) {
            page.openPopup("ForeignOsDetectedDialog.qml", { projectId: project_id, foreignOs: foreign_os })
        }
        function onCrossOsNeedsUpgrade(project_id) {
            page.openPopup("CrossOsNeedsUpgradeDialog.qml", { projectId: project_id })
        }
        function onRunFilesMissing(project_id, missing, offer) {
            var popup = page.openPopup("MissingRunFilesDialog.qml", { projectId: project_id, missing: missing,
                                                                      offer: offer })
            if (popup === null)
                return
            // An upgrade as the card's: to the newest SDK that takes the project.
            popup.configureRequested.connect(function (upgrade) { page.openConfigure(project_id, upgrade, upgrade) })
            popup.sdksRequested.connect(page.showSdks)
        }
        function onCrossOsOtherOsStale(project_id) {
            page.showMessage(1, qsTr("Other OS Needs Upgrade"),
                             qsTr("Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files."))
        }
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.leftMargin: 64
        anchors.right: parent.right
        anchors.rightMargin: 64
        height: 64

        Row {
            // Anchored, so that right-to-left puts it on the right and the mode buttons on the left.
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            Ui.BigButton {
                id: createNewButton
                objectName: "createNewButton"
                width: Math.max(160, implicitWidth)
                text: qsTr("CREATE NEW")
                icon.source: "qrc:/icons/new-project-icon.svg"
                enabled: !page.sdksEmpty
                onClicked: {
                    if (page.templatesOnly) {
                        page.showTemplates()
                        return
                    }
                    var dialog = page.openPopup("CreateProjectDialog.qml")
                    if (dialog !== null)
                        dialog.showTemplates.connect(function () {
                            dialog.close()
                            page.showTemplates()
                        })
                }
            }
            Ui.BigButton {
                objectName: "addExistingButton"
                width: Math.max(160, implicitWidth)
                type: Ui.UHButton.Grey
                text: qsTr("ADD EXISTING")
                icon.source: "qrc:/icons/folder-icon.svg"
                onClicked: page.openPopup("ImportProjectPopup.qml")
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.Metrics.grid
            T.ButtonGroup { id: modes }
            Ui.ToggleButton {
                id: cardModeButton
                objectName: "cardViewButton"
                text: qsTr("Cards")
                icon.source: "qrc:/icons/card-view-icon.svg"
                icon.width: 18
                icon.height: 18
                checked: !listModeButton.checked
                T.ButtonGroup.group: modes
            }
            Ui.ToggleButton {
                id: listModeButton
                objectName: "listViewButton"
                text: qsTr("List")
                icon.source: "qrc:/icons/list-view-icon.svg"
                icon.width: 18
                icon.height: 18
                T.ButtonGroup.group: modes
            }
        }
    }

    Loader {
        id: viewLoader
        objectName: "projectViewLoader"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // The model's size rather than the view's count, which a hidden view does not update.
        visible: item !== null && Bro.ProjectModel.size > 0 && !Bro.Project.loading
        sourceComponent: page.listMode ? listComponent : gridComponent
    }
    // The list is still loading: neither the cards nor the empty card yet.
    T.BusyIndicator {
        objectName: "projectsLoading"
        anchors.centerIn: emptyCardScroll
        running: Bro.Project.loading
        visible: running
        Accessible.name: qsTr("Loading")
    }
    Flickable {
        id: emptyCardScroll
        objectName: "emptyCardScroll"
        anchors.top: viewLoader.top
        anchors.bottom: viewLoader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !viewLoader.visible && !Bro.Project.loading
        contentHeight: emptyCard.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar { policy: T.ScrollBar.AsNeeded }
        EmptyCardView {
            id: emptyCard
            // An anchor, which right to left turns to the other side; x does not.
            anchors.left: parent.left
            anchors.leftMargin: 64
            y: 24
        }
    }

    Component {
        id: gridComponent
        GridView {
            id: grid
            objectName: "projectGrid"

            readonly property int leastCardWidth: 280
            readonly property int gap: 32
            // The cards share the page between its margins, 64 on either side as the header's: as
            // many columns as cards of the least width fit. The scroll bar runs in the far margin.
            readonly property int columns: Math.max(1, Math.floor((width - 128 + gap) / (leastCardWidth + gap)))
            readonly property bool mirrored: effectiveLayoutDirection === Qt.RightToLeft
            // What whole pixels leave over, added to the far margin.
            readonly property int rest: width - 128 + gap - columns * cellWidth

            model: Bro.ProjectModel
            // A cell is a card and the gap after it, away from the navigation; the grid counts its
            // columns over its whole width, so its cells and margins add up to exactly that. A
            // mirrored grid lays its columns out from the left edge of its cells and margins.
            leftMargin: mirrored ? 64 + rest : 64
            topMargin: 24
            rightMargin: mirrored ? 64 - gap : 64 - gap + rest
            cellWidth: Math.floor((width - 128 + gap) / columns)
            cellHeight: 368 + gap
            // The grid scrolls only up and down; a mirrored one would otherwise keep the sideways
            // position of its first width when the window is resized.
            onWidthChanged: contentX = -leftMargin
            onLeftMarginChanged: contentX = -leftMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            activeFocusOnTab: true
            LayoutMirroring.childrenInherit: true
            T.ScrollBar.vertical: T.ScrollBar {
                objectName: "projectScrollBar"
                width: 8
                policy: T.ScrollBar.AsNeeded
            }
            delegate: Ui.UGridCell {
                id: cell
                readonly property Item card: loader.item
                Loader {
                    id: loader
                    anchors.fill: parent
                    focus: cell.GridView.isCurrentItem
                    sourceComponent: model.type === "task" ? taskCard : projectCard
                    Component {
                        id: projectCard
                        GridProjectDelegate {
                            row: model
                            Component.onCompleted: page.attach(this)
                        }
                    }
                    Component {
                        id: taskCard
                        GridTaskDelegate {
                            row: model
                            onCancelButtonClicked: Bro.Project.cancelProjectTask(model.id)
                        }
                    }
                }
            }
        }
    }
    Component {
        id: listComponent
        ListView {
            id: list
            objectName: "projectList"
            model: Bro.ProjectModel
            spacing: 8
            leftMargin: 64
            topMargin: 24
            rightMargin: 64
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            activeFocusOnTab: true
            T.ScrollBar.vertical: T.ScrollBar { width: 8; policy: T.ScrollBar.AsNeeded }
            delegate: Loader {
                id: loader
                readonly property Item card: item
                width: list.width - list.leftMargin - list.rightMargin
                height: 48
                focus: ListView.isCurrentItem
                sourceComponent: model.type === "task" ? taskRow : projectRow
                Component {
                    id: projectRow
                    ListProjectDelegate {
                        row: model
                        popupArea: list
                        Component.onCompleted: page.attach(this)
                    }
                }
                Component {
                    id: taskRow
                    ListTaskDelegate {
                        row: model
                        onCancelButtonClicked: Bro.Project.cancelProjectTask(model.id)
                    }
                }
            }
        }
    }
}
