import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/queue"

// The queue view over the real presenter, fed by stub tasks (Feed).
Item {
    id: stage
    width: 900
    height: 700

    QueueView {
        id: view
        x: 400
        y: 20
    }

TestCase {
    name: "QueueView"
    when: windowShown

    readonly property var titles: ["Downloading", "Installing", "Uninstalling",
        "Creating Project", "Configuring Project", "Removing Project"]
    readonly property var groupNames: ["downloadGroup", "installGroup", "uninstallGroup",
        "createProjectGroup", "configureProjectGroup", "removeProjectGroup"]

    function cleanup() {
        for (var i = 0; i < groupNames.length; ++i)
            group(i).popup.close()
        view.rightToLeft = false
        view.x = 400
        Feed.clear()
        wait(0)
    }

    function group(category) {
        return findChild(view, groupNames[category])
    }
    function openRow(category) {
        var g = group(category)
        mouseClick(g)
        tryVerify(function() { return g.popup.opened })
        var list = g.popup.list
        list.forceLayout()
        return list.itemAtIndex(0)
    }
    function visibleText(row, name) {
        var text = findChild(row, name)
        return text.visible ? text.text : null
    }

    function test_groupShownWhileItsModelHasRows_data() {
        return [0, 1, 2, 3, 4, 5].map(function(c) { return { tag: titles[c], category: c } })
    }
    function test_groupShownWhileItsModelHasRows(data) {
        for (var i = 0; i < 6; ++i)
            verify(!group(i).visible)
        var task = Feed.add(data.category, "Task")
        for (i = 0; i < 6; ++i)
            compare(group(i).visible, i === data.category)
        compare(group(data.category).title, titles[data.category])
        Feed.remove(task)
        verify(!group(data.category).visible)
    }

    function test_captionFollowsTheFirstTask() {
        var first = Feed.add(Bro.TaskAdapter.Download, "SDK")
        var g = group(0)
        compare(g.caption, "Downloading...")
        compare(g.percentText, "")
        verify(findChild(g, "progressBar").indeterminate)

        Feed.setProgress(first, 42, 100)
        compare(g.caption, "Downloading... 42%")
        verify(!findChild(g, "progressBar").indeterminate)
        view.rightToLeft = true
        compare(g.caption, "Downloading... %42")
        view.rightToLeft = false
        // Floored and kept within 0 to 100.
        Feed.setProgress(first, 999, 1000)
        compare(g.percentText, "99%")
        Feed.setProgress(first, 150, 100)
        compare(g.percentText, "100%")

        var second = Feed.add(Bro.TaskAdapter.Download, "Add-on")
        Feed.setProgress(second, 7, 100)
        compare(g.percentText, "100%")
        compare(findChild(g, "badgeText").text, "2")
        // When the first task leaves, the next one leads.
        Feed.remove(first)
        compare(g.percentText, "7%")
        compare(findChild(g, "badgeText").text, "1")
    }

    // A download that failed keeps its row, and a new one of the same package runs beside it: the
    // group follows the one that runs, and says that a failed one failed.
    function test_aFailedTaskNeverReadsAsRunning() {
        var failed = Feed.add(Bro.TaskAdapter.Download, "SDK", 4)
        Feed.setProgress(failed, 30, 100)
        var g = group(0)
        compare(g.caption, "Downloading... 30%")
        Feed.setState(failed, Bro.TaskAdapter.Failed)
        Feed.setError(failed, Bro.TaskAdapter.TooLarge)
        compare(g.caption, "Failed")
        verify(!findChild(g, "progressBar").indeterminate)

        var again = Feed.add(Bro.TaskAdapter.Download, "SDK", 5)
        Feed.setState(again, Bro.TaskAdapter.Running)
        compare(g.caption, "Downloading...")
        verify(findChild(g, "progressBar").indeterminate)
        Feed.setProgress(again, 80, 100)
        compare(g.caption, "Downloading... 80%")
        compare(findChild(g, "badgeText").text, "2")
        verify(findChild(g, "errorIcon").visible)

        Feed.remove(again)
        compare(g.caption, "Failed")
    }

    function test_errorIconReplacesTheBadge() {
        var task = Feed.add(Bro.TaskAdapter.Install, "SDK")
        var g = group(1)
        verify(findChild(g, "badge").visible)
        verify(!findChild(g, "errorIcon").visible)
        Feed.setError(task, Bro.TaskAdapter.NoDiskSpace)
        verify(!findChild(g, "badge").visible)
        verify(findChild(g, "errorIcon").visible)
        Feed.setError(task, Bro.TaskAdapter.None)
        verify(findChild(g, "badge").visible)
    }

    // The column stands at the window's left edge, or at its right one when mirrored.
    function test_popupSizeAndSide() {
        view.x = 0
        Feed.add(Bro.TaskAdapter.Download, "One")
        var g = group(0)
        openRow(0)
        compare(g.popup.width, 336)
        tryCompare(g.popup, "height", 88 + 32)
        verify(g.popup.x >= g.width)
        for (var i = 0; i < 5; ++i)
            Feed.add(Bro.TaskAdapter.Download, "More " + i)
        tryCompare(g.popup, "height", 288)
        g.popup.close()

        view.rightToLeft = true
        view.x = stage.width - view.width
        openRow(0)
        verify(g.popup.x + g.popup.width <= 0)
    }

    function test_popupCloses() {
        var task = Feed.add(Bro.TaskAdapter.Download, "One")
        var g = group(0)
        openRow(0)
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !g.popup.opened })

        openRow(0)
        mouseClick(stage, 10, 650)
        tryVerify(function() { return !g.popup.opened })

        openRow(0)
        Feed.remove(task)
        tryVerify(function() { return !g.popup.opened })
    }

    function test_rowTexts_data() {
        return [
            { tag: "download", category: Bro.TaskAdapter.Download, current: 1572864,
              total: 10485760, text: "15% · 1.5 Mb of 10.0 Mb" },
            { tag: "install", category: Bro.TaskAdapter.Install, current: 1, total: 2,
              text: "Installing 50%" },
            { tag: "uninstall", category: Bro.TaskAdapter.Uninstall, current: 1, total: 2,
              text: "Uninstalling 50%" },
            { tag: "create", category: Bro.TaskAdapter.CreateProject, current: 42, total: 100,
              text: "42%" },
            { tag: "configure", category: Bro.TaskAdapter.ConfigureProject, current: 429,
              total: 1000, text: "42%" },
            { tag: "remove", category: Bro.TaskAdapter.RemoveProject, current: 5, total: 10,
              text: "Removing 50%" },
            { tag: "unknown total", category: Bro.TaskAdapter.Download, current: 5, total: -1,
              text: null },
            { tag: "nothing yet", category: Bro.TaskAdapter.Install, current: 0, total: 10,
              text: null },
        ]
    }
    function test_rowTexts(data) {
        var task = Feed.add(data.category, "Row task")
        Feed.setProgress(task, data.current, data.total)
        var row = openRow(data.category)
        compare(findChild(row, "name").text, "Row task")
        compare(findChild(row, "name").font.bold, true)
        compare(findChild(row, "progressBar").indeterminate, data.text === null)
        compare(visibleText(row, "progressText"), data.text)
        compare(row.height, 88)
    }

    function test_buttonsFollowTheActionBits_data() {
        return [
            { tag: "none", actions: 0, shown: [false, false, false] },
            { tag: "pause stop", actions: 5, shown: [true, false, true] },
            { tag: "resume stop", actions: 6, shown: [false, true, true] },
            { tag: "stop", actions: 4, shown: [false, false, true] },
        ]
    }
    function test_buttonsFollowTheActionBits(data) {
        var task = Feed.add(Bro.TaskAdapter.Download, "Row task", data.actions)
        var row = openRow(0)
        var names = ["pauseButton", "resumeButton", "stopButton"]
        var operations = ["pause", "resume", "stop"]
        for (var i = 0; i < 3; ++i) {
            var button = findChild(row, names[i])
            compare(button.visible, data.shown[i], names[i])
            if (button.visible) {
                mouseClick(button)
                compare(Feed.calls(task, operations[i]), 1, operations[i])
            }
        }
    }

    // A task that waits for the service says when it tries again, and no more once it goes on.
    function test_rowSaysWhenItTriesAgain() {
        var task = Feed.add(Bro.TaskAdapter.Download, "Row task", 6)
        Feed.setState(task, Bro.TaskAdapter.Waiting)
        var row = openRow(0)
        compare(visibleText(row, "progressText"), "Waiting for connection")
        Feed.setRetryAt(task, new Date(2031, 4, 6, 14, 3, 33))
        compare(visibleText(row, "progressText"), "Waiting for connection · tries again at 14:03:33")
        Feed.setRetryAt(task, undefined)
        Feed.setState(task, Bro.TaskAdapter.Running)
        compare(visibleText(row, "progressText"), null)
    }

    function test_aStandingDownloadReadsTheSameInTheColumnAndItsRow_data() {
        return [
            { tag: "cut, waiting for the service", state: Bro.TaskAdapter.Waiting, retryAt: new Date(2031, 4, 6, 13, 59, 0),
              caption: "Waiting for connection 53%", when: "tries again at 13:59:00" },
            { tag: "cut, tried again at once", state: Bro.TaskAdapter.Waiting, caption: "Waiting for connection 53%", when: "" },
            { tag: "service error, waiting for the service", state: Bro.TaskAdapter.ServiceError,
              retryAt: new Date(2031, 4, 6, 13, 59, 0), caption: "Service error 53%", when: "tries again at 13:59:00" },
            { tag: "service error", state: Bro.TaskAdapter.ServiceError, caption: "Service error 53%",
              when: "retrying within a minute" },
            { tag: "paused", state: Bro.TaskAdapter.Paused, caption: "Paused 53%", when: "" },
            { tag: "running", state: Bro.TaskAdapter.Running, caption: "Downloading... 53%", when: "" },
        ]
    }
    // A download cut at 78.1 Kb of 144.7 Kb: the column and its row in the popup name one state with
    // one figure, and the row adds only when it goes on and its bytes.
    function test_aStandingDownloadReadsTheSameInTheColumnAndItsRow(data) {
        var task = Feed.add(Bro.TaskAdapter.Download, "BRAKMOR 2 Gantry", 6)
        Feed.setState(task, Bro.TaskAdapter.Running)
        Feed.setProgress(task, 79974, 148173)
        Feed.setRetryAt(task, data.retryAt)
        Feed.setState(task, data.state)
        var g = group(0)
        var row = openRow(0)
        compare(g.caption, data.caption)
        var words = data.state === Bro.TaskAdapter.Running ? "53%" : data.caption
        compare(visibleText(row, "progressText"),
                [words, data.when, "78.1 Kb of 144.7 Kb"].filter(function (part) { return part !== "" }).join(" · "))
    }

    function test_errorLine_data() {
        return [
            { tag: "no disk space, with size", error: Bro.TaskAdapter.NoDiskSpace, usage: 1288490189,
              text: "Required at least 1.2 Gb of free space." },
            { tag: "no disk space, without size", error: Bro.TaskAdapter.NoDiskSpace, usage: 0,
              text: "Not enough disk space." },
            { tag: "larger than the package", error: Bro.TaskAdapter.TooLarge, usage: 1288490189,
              text: "The download is larger than the package's size." },
        ]
    }
    function test_errorLine(data) {
        var task = Feed.add(Bro.TaskAdapter.Download, "Row task", 6, data.usage)
        Feed.setProgress(task, 10, 100)
        var row = openRow(0)
        compare(visibleText(row, "errorText"), null)
        compare(findChild(row, "name").opacity, 1)
        Feed.setError(task, data.error)
        compare(visibleText(row, "errorText"), data.text)
        compare(findChild(row, "name").opacity, 0.4)
        compare(findChild(row, "progressBar").opacity, 0.4)
        compare(findChild(row, "progressText").opacity, 0.4)
    }
}
}
