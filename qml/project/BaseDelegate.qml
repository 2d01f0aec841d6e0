import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui

// What the card and the row of a project share: the row of the project list they show, the
// actions they ask for and the context menu, made when first opened and gone when it closes.
Ui.Card {
    // Not "delegate": inside the menu that name is the menu's own delegate property.
    id: projectItem

    // The project list's row: its roles by name.
    property var row: null
    // A samples project moves to another SDK only when its own is gone: then nothing else works.
    readonly property bool upgradable: row ? (!row.isSamplesPackBased || !row.sdkInstalled) && row.upgradeAvailable
                                             && !row.unsupportedSdk
                                           : false
    // A row whose upgrade is otherwise offered only under the pointer names it in its menu too,
    // where the keyboard reaches it.
    property bool upgradeInMenu: false

    signal runClicked()
    signal runCustomClicked()
    signal editClicked()
    signal editCustomClicked()
    signal runIdeClicked()
    signal runIdeCustomClicked()
    signal openFolderClicked()
    signal configureClicked(bool selectLatestSdk, bool upgradableProject)
    signal removeClicked()
    signal crossOsUpgradeClicked()
    signal renameRequested(string newName)
    signal startRenameRequested()

    // The context menu while it is open.
    property T.Menu contextMenu: null

    function showContextMenu() {
        if (contextMenu === null)
            contextMenu = menuComponent.createObject(projectItem)
        contextMenu.popup()
    }

    title: row ? row.displayName : ""
    overlayType: Ui.Card.OverlayHover
    Keys.onMenuPressed: showContextMenu()
    Keys.onPressed: {
        if (event.key === Qt.Key_F2) {
            startRenameRequested()
            event.accepted = true
        } else if (event.key === Qt.Key_Delete) {
            removeClicked()
            event.accepted = true
        }
    }
    // Return runs the project, as a click on its card does not.
    Keys.onReturnPressed: runClicked()
    Keys.onEnterPressed: runClicked()

    Component {
        id: menuComponent
        Ui.UMenu {
            id: menu
            objectName: "projectContextMenu"
            // Not from inside its own signal.
            onClosed: Qt.callLater(function () {
                if (projectItem.contextMenu === menu)
                    projectItem.contextMenu = null
                menu.destroy()
            })
            T.MenuItem {
                objectName: "openFolderMenuItem"
                text: qsTr("Open Folder")
                onTriggered: projectItem.openFolderClicked()
            }
            T.MenuItem {
                objectName: "configureMenuItem"
                text: qsTr("Configure")
                onTriggered: projectItem.configureClicked(false, projectItem.upgradable)
            }
            T.MenuItem {
                objectName: "upgradeMenuItem"
                visible: projectItem.upgradeInMenu
                enabled: visible
                height: visible ? implicitHeight : 0
                text: qsTr("Upgrade")
                onTriggered: projectItem.configureClicked(true, true)
            }
            T.MenuItem {
                objectName: "renameMenuItem"
                text: qsTr("Rename")
                onTriggered: projectItem.startRenameRequested()
            }
            T.MenuItem {
                objectName: "deleteMenuItem"
                text: qsTr("Delete")
                onTriggered: projectItem.removeClicked()
            }
        }
    }
}
