import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro

// The projects page: the header buttons, the grid or list of projects and project tasks, and the
// dialogs they open.
Item {
    id: page
    objectName: "projectView"

    signal manageInstalledAddons()
    signal manageInstalledAssets()
    signal showTemplates()

    // Makes the project of the id the current card or row and scrolls it into view.
    function showProject(project_id) {
    }
}
