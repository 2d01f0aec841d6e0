import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The task queue in the left column: one group per kind of task, shown while it has tasks.
Item {
    id: view

    objectName: "queueView"
    property bool rightToLeft: Ui.Layout.isRightToLeft

    implicitWidth: Theme.Metrics.leftColumnWidth
    implicitHeight: groups.implicitHeight

    Column {
        id: groups
        width: parent.width
        spacing: Theme.Metrics.spacing

        TaskGroup {
            objectName: "downloadGroup"
            title: qsTr("Downloading")
            model: Bro.TaskQueue.downloadTaskModel
            rightToLeft: view.rightToLeft
        }
        TaskGroup {
            objectName: "installGroup"
            title: qsTr("Installing")
            model: Bro.TaskQueue.installTaskModel
            rightToLeft: view.rightToLeft
        }
        TaskGroup {
            objectName: "uninstallGroup"
            title: qsTr("Uninstalling")
            model: Bro.TaskQueue.uninstallTaskModel
            rightToLeft: view.rightToLeft
        }
        TaskGroup {
            objectName: "createProjectGroup"
            title: qsTr("Creating Project")
            model: Bro.TaskQueue.createProjectTaskModel
            rightToLeft: view.rightToLeft
        }
        TaskGroup {
            objectName: "configureProjectGroup"
            title: qsTr("Configuring Project")
            model: Bro.TaskQueue.configureProjectTaskModel
            rightToLeft: view.rightToLeft
        }
        TaskGroup {
            objectName: "removeProjectGroup"
            title: qsTr("Removing Project")
            model: Bro.TaskQueue.removeProjectTaskModel
            rightToLeft: view.rightToLeft
        }
    }
}
