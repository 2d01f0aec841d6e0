import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "Queue.js" as Queue

// One task: its name, its progress, the buttons its state allows and, when it cannot go on, why.
Item {
    id: row

    property var item: null
    property string name
    property int category: Bro.TaskAdapter.Download
    property real current: 0
    property real total: 0
    property int actions: 0
    property int error: Bro.TaskAdapter.None
    property real diskSpaceUsage: 0
    property int taskState: Bro.TaskAdapter.New
    // When a task that waits for the service tries again; undefined while it does not wait.
    property var retryAt: undefined
    property bool rightToLeft: false

    readonly property bool indeterminate: total <= 0 || current <= 0
    readonly property bool failed: error !== Bro.TaskAdapter.None
    // What the row's group would say of this task, less the group's verb: the popup and the
    // column name one state with one figure.
    readonly property string statusText: {
        var verb = ""
        switch (category) {
        case Bro.TaskAdapter.Install:
            verb = qsTr("Installing")
            break
        case Bro.TaskAdapter.Uninstall:
            verb = qsTr("Uninstalling")
            break
        case Bro.TaskAdapter.RemoveProject:
            verb = qsTr("Removing")
            break
        }
        if (indeterminate && Queue.stateText(taskState) === "")
            return ""
        return Queue.statusText(verb, taskState, Queue.percent(current, total), rightToLeft)
    }
    // The bytes of a download, beside the free space the disk needs saying they are the download's.
    readonly property string bytesText: category !== Bro.TaskAdapter.Download || indeterminate ? ""
        : (errorText !== "" ? qsTr("Downloaded %1 of %2") : qsTr("%1 of %2"))
          .arg(Js.Str.bytesToString(current)).arg(Js.Str.bytesToString(total))
    readonly property string errorText: {
        if (error === Bro.TaskAdapter.TooLarge)
            return qsTr("The download is larger than the package's size.")
        if (error !== Bro.TaskAdapter.NoDiskSpace)
            return ""
        return diskSpaceUsage > 0
                ? qsTr("Required at least %1 of free space.").arg(Js.Str.bytesToString(diskSpaceUsage))
                : qsTr("Not enough disk space.")
    }

    implicitWidth: 336
    height: 88

    Ui.Body2Text {
        id: nameText
        objectName: "name"
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.leftMargin: Theme.Metrics.margin
        anchors.rightMargin: Theme.Metrics.grid
        anchors.top: parent.top
        anchors.topMargin: Theme.Metrics.grid
        font.weight: Font.Bold
        opacity: row.failed ? 0.4 : 1
        text: row.name
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: Theme.Metrics.grid
        anchors.verticalCenter: nameText.verticalCenter
        Ui.IconButton {
            objectName: "pauseButton"
            visible: (row.actions & Bro.TaskAdapter.Pause) !== 0
            text: qsTr("Pause")
            icon.source: "qrc:/icons/pause-icon.svg"
            onClicked: row.item.pause()
        }
        Ui.IconButton {
            objectName: "resumeButton"
            visible: (row.actions & Bro.TaskAdapter.Resume) !== 0
            text: qsTr("Resume")
            icon.source: "qrc:/icons/resume-icon.svg"
            onClicked: row.item.resume()
        }
        Ui.IconButton {
            objectName: "stopButton"
            visible: (row.actions & Bro.TaskAdapter.Stop) !== 0
            text: qsTr("Stop")
            icon.source: "qrc:/icons/stop-icon.svg"
            onClicked: row.item.stop()
        }
    }
    T.ProgressBar {
        id: bar
        objectName: "progressBar"
        anchors.left: nameText.left
        anchors.right: parent.right
        anchors.rightMargin: Theme.Metrics.margin
        anchors.top: buttons.bottom
        anchors.topMargin: Theme.Metrics.grid / 2
        from: 0
        to: row.total > 0 ? row.total : 1
        value: row.indeterminate ? 0 : row.current
        // A paused or waiting task shows a still, empty bar: a running stripe would say it works.
        indeterminate: row.indeterminate && Queue.stateText(row.taskState) === ""
        opacity: row.failed ? 0.4 : 1
    }
    Ui.CaptionText {
        objectName: "progressText"
        anchors.left: bar.left
        anchors.right: bar.right
        anchors.top: bar.bottom
        anchors.topMargin: Theme.Metrics.grid / 2
        color: Theme.Palette.secondaryText
        visible: !row.indeterminate || text !== ""
        opacity: row.failed ? 0.4 : 1
        // A longer state, as after a service error, takes the line that the error text would.
        wrapMode: Text.Wrap
        maximumLineCount: row.failed ? 1 : 2
        text: [row.statusText, Queue.retryText(row.taskState, row.retryAt), row.bytesText]
              .filter(function (part) { return part !== "" }).join(" · ")
    }
    Ui.CaptionText {
        objectName: "errorText"
        anchors.left: bar.left
        anchors.right: bar.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.Metrics.grid
        color: Theme.Palette.error
        visible: row.failed
        text: row.errorText
    }
}
