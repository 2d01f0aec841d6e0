import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.js 1.0 as Js
import "../fit/TextFit.js" as TextFit

// The queue's captions and bars in the states a user met: a size that becomes known while the bar
// runs, a percent that must not round up, a paused task and one that waits for the service, and
// says when it tries again.
Item {
    id: stage
    width: 800
    height: 600
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Component {
        id: taskComponent
        QtObject {
            property real current: 0
            property real total: -1
            property int state: Bro.TaskAdapter.Running
        }
    }

    TestCase {
        name: "Queue"
        when: windowShown

        function cleanup() {
            verify(Translations.use("en"))
            stage.LayoutMirroring.enabled = false
        }

        function createGroup(task) {
            var component = Qt.createComponent("qrc:/qml/queue/TaskGroup.qml")
            compare(component.status, Component.Ready, component.errorString())
            var group = createTemporaryObject(component, stage, { title: "Downloading" })
            verify(group)
            group.activeItem = task
            // Without a model the group counts no task and hides.
            group.visible = true
            return group
        }
        function createRow(properties) {
            var component = Qt.createComponent("qrc:/qml/queue/TaskRow.qml")
            compare(component.status, Component.Ready, component.errorString())
            var row = createTemporaryObject(component, stage, properties)
            verify(row)
            return row
        }

        function test_textsFit_data() {
            var rows = []
            ;["en", "ru", "de", "fr", "ar", "zh_cn"].forEach(function (code) {
                rows.push({ tag: code + ", waiting", code: code, state: Bro.TaskAdapter.Waiting, error: Bro.TaskAdapter.None })
                rows.push({ tag: code + ", service error", code: code, state: Bro.TaskAdapter.ServiceError,
                            error: Bro.TaskAdapter.None })
                rows.push({ tag: code + ", no disk space", code: code, state: Bro.TaskAdapter.Suspended,
                            error: Bro.TaskAdapter.NoDiskSpace })
                rows.push({ tag: code + ", waiting for the service", code: code, state: Bro.TaskAdapter.ServiceError,
                            error: Bro.TaskAdapter.None, retryAt: new Date(2031, 4, 6, 14, 3, 33) })
            })
            return rows
        }
        // The group and a row in the popup show their captions whole in every language, the row's
        // lines within the row.
        function test_textsFit(data) {
            verify(Translations.use(data.code))
            var task = createTemporaryObject(taskComponent, stage, { current: 13 * 1048576, total: 100 * 1048576,
                                                                     state: data.state })
            var group = createGroup(task)
            var row = createRow({ name: "BRAKMOR 2 Gantry Pro", current: 13 * 1048576, total: 100 * 1048576,
                                  taskState: data.state, error: data.error, diskSpaceUsage: 300 * 1048576,
                                  actions: Bro.TaskAdapter.Resume | Bro.TaskAdapter.Stop, retryAt: data.retryAt })
            var problems = TextFit.problems(group).concat(TextFit.problems(row))
            var progress = findChild(row, "progressText")
            var bottom = progress.y + progress.height
            var error = findChild(row, "errorText")
            verify(Translations.use("en"))
            compare(problems, [])
            verify(bottom <= row.height, "the progress text ends at " + bottom)
            if (error.visible)
                verify(bottom <= error.y, "the progress text runs into the error text")
        }

        function test_caption_data() {
            return [
                { tag: "size unknown", current: 0, total: -1, state: Bro.TaskAdapter.Running, caption: "Downloading..." },
                { tag: "13 %", current: 13, total: 100, state: Bro.TaskAdapter.Running, caption: "Downloading... 13%" },
                { tag: "96.6 %", current: 966, total: 1000, state: Bro.TaskAdapter.Running, caption: "Downloading... 96%" },
                { tag: "29 %", current: 29, total: 100, state: Bro.TaskAdapter.Running, caption: "Downloading... 29%" },
                { tag: "paused", current: 13, total: 100, state: Bro.TaskAdapter.Paused, caption: "Paused 13%" },
                { tag: "no disk space", current: 13, total: 100, state: Bro.TaskAdapter.Suspended, caption: "Paused 13%" },
                { tag: "waiting", current: 0, total: -1, state: Bro.TaskAdapter.Waiting, caption: "Waiting for connection" },
                { tag: "service error", current: 0, total: 900, state: Bro.TaskAdapter.ServiceError, caption: "Service error 0%" },
            ]
        }
        function test_caption(data) {
            var task = createTemporaryObject(taskComponent, stage,
                                             { current: data.current, total: data.total, state: data.state })
            var group = createGroup(task)
            compare(group.caption, data.caption)
            compare(findChild(group, "caption").text, data.caption)
        }

        // The running stripe's position must not stay with the bar once the size is known.
        function test_barDrawsTheKnownValueFromItsStart() {
            var task = createTemporaryObject(taskComponent, stage)
            var group = createGroup(task)
            var bar = findChild(group, "progressBar")
            verify(bar.indeterminate)
            var stripe = findChild(bar, "runningStripe")
            verify(stripe.visible)

            task.total = 100
            task.current = 13
            verify(!bar.indeterminate)
            verify(!stripe.visible)
            var value = findChild(bar, "valueBar")
            verify(value.visible)
            compare(value.x, 0)
            fuzzyCompare(value.width, bar.contentItem.width * 0.13, 0.5)
        }

        // The share of a bar that its fill covers; a bar that runs its stripe has no fill.
        function fillShare(bar) {
            var fill = findChild(bar, "valueBar")
            if (!fill.visible)
                return -1
            // From the start edge of the reading direction.
            compare(bar.mirrored ? fill.x + fill.width : fill.x, bar.mirrored ? bar.contentItem.width : 0)
            return fill.width / bar.contentItem.width
        }
        // A bar laid out after its stripe started: the stripe must still cross all of it.
        function verifyStripeCrosses(bar) {
            verify(bar.indeterminate)
            var stripe = findChild(bar, "runningStripe")
            verify(stripe.visible)
            tryVerify(function () { return stripe.x > bar.contentItem.width / 2 }, 5000, "the stripe stands at " + stripe.x)
        }

        function test_barsFillToTheirFigure_data() {
            var rows = []
            ;["en", "ar"].forEach(function (code) {
                rows.push({ tag: code + ", a quarter", code: code, current: 1024, total: 4096, percent: 25 })
                rows.push({ tag: code + ", half", code: code, current: 2048, total: 4096, percent: 50 })
                rows.push({ tag: code + ", paused at 13%", code: code, current: 13, total: 100, percent: 13,
                            state: Bro.TaskAdapter.Paused })
            })
            return rows
        }
        // The group's bar in the column and the row's in the popup cover what their texts say.
        function test_barsFillToTheirFigure(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            var state = data.state !== undefined ? data.state : Bro.TaskAdapter.Running
            var task = createTemporaryObject(taskComponent, stage, { current: data.current, total: data.total,
                                                                     state: state })
            var group = createGroup(task)
            group.rightToLeft = data.code === "ar"
            var row = createRow({ name: "Tessel SDK", category: Bro.TaskAdapter.Download, current: data.current,
                                  total: data.total, taskState: state, rightToLeft: data.code === "ar" })
            var percent = Js.Str.formatPercent(data.percent, data.code === "ar")
            verify(group.caption.endsWith(" " + percent), group.caption)
            fuzzyCompare(fillShare(findChild(group, "progressBar")), data.percent / 100, 0.01)
            var text = findChild(row, "progressText")
            verify(text.visible)
            var figure = qsTranslate("TaskRow", "%1 of %2").arg(Js.Str.bytesToString(data.current))
                    .arg(Js.Str.bytesToString(data.total))
            verify(text.text.endsWith(figure), text.text)
            fuzzyCompare(fillShare(findChild(row, "progressBar")), data.percent / 100, 0.01)
        }

        function test_nothingReceivedRunsTheStripeAcross_data() {
            return [{ tag: "size unknown", total: -1 }, { tag: "size known, hung", total: 4096 }]
        }
        // A download that has received nothing runs its stripe across the whole bar in the popup,
        // which lays the bar out after the stripe started, and so does the column's while the size
        // is unknown; a known size with nothing received is the column's empty bar at 0%.
        function test_nothingReceivedRunsTheStripeAcross(data) {
            var task = createTemporaryObject(taskComponent, stage, { current: 0, total: data.total })
            var group = createGroup(task)
            var groupBar = findChild(group, "progressBar")
            if (data.total > 0) {
                verify(group.caption.endsWith(" 0%"), group.caption)
                compare(fillShare(groupBar), 0)
            } else {
                verifyStripeCrosses(groupBar)
            }
            var row = createRow({ name: "Tessel SDK", category: Bro.TaskAdapter.Download, current: 0,
                                  total: data.total, width: 0 })
            row.width = 336
            verifyStripeCrosses(findChild(row, "progressBar"))
        }

        function test_thePopupOfAGroupAtTheWindowsFootStaysInside_data() {
            return [{ tag: "en", rightToLeft: false }, { tag: "ar", rightToLeft: true }]
        }
        // The column scrolled to its end at the smallest window puts the group at the foot.
        function test_thePopupOfAGroupAtTheWindowsFootStaysInside(data) {
            var task = createTemporaryObject(taskComponent, stage, { current: 13, total: 100 })
            var group = createGroup(task)
            group.rightToLeft = data.rightToLeft
            group.x = data.rightToLeft ? stage.width - group.width : 0
            group.y = stage.height - group.height
            var popup = group.popup
            // As tall as a list of three tasks.
            popup.height = 3 * 88 + 32
            popup.open()
            tryCompare(popup, "opened", true)
            var at = popup.contentItem.mapToItem(null, 0, 0)
            verify(at.y - popup.topPadding >= 0, "top at " + at.y)
            verify(at.y + popup.contentItem.height + popup.bottomPadding <= stage.height, "bottom at " + (at.y + popup.contentItem.height))
            verify(at.x >= 0 && at.x + popup.contentItem.width <= stage.width, "left at " + at.x)
            popup.close()
        }

        function test_aTaskThatDoesNotMoveShowsAStillEmptyBar_data() {
            return [
                { tag: "paused, size unknown", state: Bro.TaskAdapter.Paused, total: -1 },
                { tag: "paused, size known", state: Bro.TaskAdapter.Paused, total: 4096 },
                { tag: "waiting, size unknown", state: Bro.TaskAdapter.Waiting, total: -1 },
            ]
        }
        // Nothing received and not moving: no stripe in the column or the popup.
        function test_aTaskThatDoesNotMoveShowsAStillEmptyBar(data) {
            var task = createTemporaryObject(taskComponent, stage, { current: 0, total: data.total,
                                                                     state: data.state })
            var group = createGroup(task)
            var row = createRow({ name: "Tessel SDK", category: Bro.TaskAdapter.Download, current: 0,
                                  total: data.total, taskState: data.state })
            ;[findChild(group, "progressBar"), findChild(row, "progressBar")].forEach(function (bar) {
                verify(!bar.indeterminate)
                verify(!findChild(bar, "runningStripe").visible)
                compare(fillShare(bar), 0)
            })
            // The column's words and figure, as in the popup.
            compare(findChild(row, "progressText").text, group.caption)
        }

        function test_rowSaysWhatTheTaskDoes_data() {
            return [
                { tag: "running", state: Bro.TaskAdapter.Running, current: 1024, total: 2048, error: Bro.TaskAdapter.None, text: "50% · 1.0 Kb of 2.0 Kb" },
                { tag: "paused", state: Bro.TaskAdapter.Paused, current: 1024, total: 2048, error: Bro.TaskAdapter.None, text: "Paused 50% · 1.0 Kb of 2.0 Kb" },
                { tag: "waiting, nothing received", state: Bro.TaskAdapter.Waiting, current: 0, total: -1, error: Bro.TaskAdapter.None, text: "Waiting for connection" },
                { tag: "service error, nothing received", state: Bro.TaskAdapter.ServiceError, current: 0, total: 2048, error: Bro.TaskAdapter.None, text: "Service error 0% · retrying within a minute" },
                { tag: "out of disk space", state: Bro.TaskAdapter.Suspended, current: 1024, total: 2048, error: Bro.TaskAdapter.NoDiskSpace, text: "Paused 50% · Downloaded 1.0 Kb of 2.0 Kb" },
                { tag: "waiting for the service, nothing received", state: Bro.TaskAdapter.ServiceError, current: 0, total: 2048, error: Bro.TaskAdapter.None,
                  retryAt: new Date(2031, 4, 6, 14, 3, 33), text: "Service error 0% · tries again at 14:03:33" },
                { tag: "waiting for the service", state: Bro.TaskAdapter.Waiting, current: 1024, total: 2048, error: Bro.TaskAdapter.None,
                  retryAt: new Date(2031, 4, 6, 9, 0, 5), text: "Waiting for connection 50% · tries again at 09:00:05 · 1.0 Kb of 2.0 Kb" },
            ]
        }
        function test_rowSaysWhatTheTaskDoes(data) {
            var row = createRow({ name: "Tessel SDK", category: Bro.TaskAdapter.Download, current: data.current,
                                  total: data.total, error: data.error, taskState: data.state,
                                  diskSpaceUsage: 4096, retryAt: data.retryAt })
            var text = findChild(row, "progressText")
            verify(text.visible)
            compare(text.text, data.text)
        }
    }
}
