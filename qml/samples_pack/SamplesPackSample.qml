import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// One sample of a pack's category, read from the row of its sample list; its actions only while
// the pack has a project.
Item {
    id: sample

    property string categoryId
    property bool installed: false
    readonly property string sampleId: model.id
    readonly property string contentRelativePath: model.contentRelativePath
    readonly property string defaultWorld: model.defaultWorld
    readonly property string runArgs: model.runArgs
    readonly property string editArgs: model.editArgs

    signal openFolder()
    signal openSource()
    signal run()
    signal edit()

    objectName: "sample_" + categoryId + "_" + sampleId
    implicitHeight: column.implicitHeight + 2 * Theme.Metrics.grid

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 2 * Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.Metrics.grid

        Ui.Subtitle1Text {
            textFormat: Text.PlainText
            text: model.name
        }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: model.desc
        }
        Row {
            visible: sample.installed
            spacing: 2 * Theme.Metrics.grid
            Ui.UHButton {
                objectName: "openFolderButton"
                type: Ui.UHButton.Grey
                text: qsTr("Open Folder")
                onClicked: sample.openFolder()
            }
            Ui.UHButton {
                objectName: "runButton"
                text: qsTr("Run")
                onClicked: sample.run()
            }
            Ui.UHButton {
                objectName: "editButton"
                type: Ui.UHButton.Grey
                text: qsTr("Edit in Editor")
                onClicked: sample.edit()
            }
            Ui.UHButton {
                objectName: "openSourceButton"
                visible: model.hasSources
                type: Ui.UHButton.Grey
                text: qsTr("Open Source")
                onClicked: sample.openSource()
            }
        }
    }
}
