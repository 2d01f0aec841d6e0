import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "qrc:/qml/project"
import "../fit/TextFit.js" as TextFit

Item {
    id: stage
    width: 1300
    height: 900

    // The messages the page shows itself.
    property var shown: []
    Bro.MessageNotifyService.onShowMessage: shown = shown.concat([level + "|" + title + "|" + message])

    Component {
        id: pageComponent
        ProjectView { anchors.fill: parent }
    }
    Component {
        id: signalSpy
        SignalSpy {}
    }
    // A text laid out as a task's state line is.
    Component {
        id: partText
        Text {
            visible: false
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    // A dialog that another part of the window opens over the page.
    Component {
        id: otherDialog
        Ui.Popup { title: "Other" }
    }

    TestCase {
        id: testCase
        name: "ProjectView"
        when: windowShown

        // Every case runs once in English and once mirrored under Arabic.
        function init_data() {
            return [{ tag: "en", language: "en", mirrored: false }, { tag: "ar", language: "ar", mirrored: true }]
        }
        function init() {
            Bro.Driver.reset()
            Bro.Sdk.reset()
            Bro.Browser.reset()
            stage.shown = []
        }
        function cleanup() {
            verify(Translations.use("en"))
            stage.LayoutMirroring.enabled = false
            stage.width = 1300
        }

        function makePage(data, listMode) {
            verify(Translations.use(data.language))
            stage.LayoutMirroring.enabled = data.mirrored
            stage.LayoutMirroring.childrenInherit = data.mirrored
            var page = createTemporaryObject(pageComponent, stage)
            verify(page)
            var modeButton = findChild(page, listMode ? "listViewButton" : "cardViewButton")
            if (!modeButton.checked)
                mouseClick(modeButton)
            verify(modeButton.checked)
            waitForRendering(page)
            return page
        }
        function delegateName(listMode, task) {
            return task ? (listMode ? "taskRow" : "taskCard") : (listMode ? "projectRow" : "projectCard")
        }
        function findDelegate(page, name) {
            var found = null
            tryVerify(function () {
                found = findChild(page, name)
                return found !== null && found.visible
            }, 5000, name)
            return found
        }
        function installDefaultSdk(internalVersion) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", internalVersion))
            Bro.Sdk.defaultSdk = { id: "gantry-linux", version: "2.19.0", name: "BRAKMOR 2 Gantry" }
        }

        function test_aLoadingListShowsTheIndicatorThenTheRows(data) {
            installDefaultSdk(56)
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            ;[false, true].forEach(function (listMode) {
                var page = makePage(data, listMode)
                verify(Bro.Driver.reloadProjects())
                var loading = findChild(page, "projectsLoading")
                verify(loading.visible)
                verify(!findChild(page, "emptyCardScroll").visible)
                verify(!findChild(page, "projectViewLoader").visible)
                tryVerify(function () { return !loading.visible }, 5000)
                verify(findDelegate(page, delegateName(listMode, false)))
                verify(!findChild(page, "emptyCardScroll").visible)
            })
        }

        function test_theFirstTaskRowReplacesTheEmptyCard(data) {
            ;[false, true].forEach(function (listMode) {
                Bro.Driver.reset()
                var page = makePage(data, listMode)
                var empty = findChild(page, "noProjectsCard")
                verify(empty.visible)
                // 64 from the edge the page reads from.
                var at = empty.mapToItem(page, 0, 0)
                compare(data.mirrored ? page.width - at.x - empty.width : at.x, 64)
                verify(!findChild(page, "projectViewLoader").visible)
                Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
                tryVerify(function () { return !empty.visible })
                verify(findChild(page, "projectViewLoader").visible)
                var row = findDelegate(page, delegateName(listMode, true))
                compare(findChild(row, "projectName").text, "\u2068My Game\u2069")
                page.destroy()
            })
        }

        function test_createNewFollowsTheInstalledSdks(data) {
            var page = makePage(data, false)
            var create = findChild(page, "createNewButton")
            verify(!create.enabled)
            installDefaultSdk(56)
            tryVerify(function () { return create.enabled })
            verify(findChild(page, "createNewHint") === null)
            mouseClick(create)
            tryVerify(function () { return page.openedPopup !== null })
            compare(page.openedPopup.title, qsTranslate("CreateProjectDialog", "Create New Project"))
            page.openedPopup.close()
            tryVerify(function () { return page.openedPopup === null })
            Bro.Driver.uninstallSdk("gantry-linux")
            tryVerify(function () { return !create.enabled })
        }

        function test_createNewLeadsToTheTemplatesForAnSdkOfTemplates(data) {
            installDefaultSdk(58)
            var page = makePage(data, false)
            var create = findChild(page, "createNewButton")
            verify(create.enabled)
            verify(findChild(page, "createNewHint") === null)
            var requests = 0
            page.showTemplates.connect(function () { ++requests })
            mouseClick(create)
            compare(requests, 1)
            compare(page.openedPopup, null)
        }

        // A creation may be stopped before it knows its total: its download may wait for the
        // connection or hang before the first byte.
        function test_aCreationWithoutTotalHasAnIndeterminateBarAndCancel(data) {
            ;[false, true].forEach(function (listMode) {
                Bro.Driver.reset()
                var page = makePage(data, listMode)
                Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
                var task = findDelegate(page, delegateName(listMode, true))
                var bar = findChild(task, "taskProgress")
                var cancel = findChild(task, "cancelTaskButton")
                verify(bar.indeterminate)
                verify(cancel.enabled)
                // The stripe crosses the whole bar, which the row lays out after the stripe started.
                var stripe = findChild(bar, "runningStripe")
                verify(stripe.visible)
                tryVerify(function () { return stripe.x > bar.width / 2 }, 5000, "the stripe stands at " + stripe.x)
                var fill = findChild(bar, "valueBar")
                ;[0, 42].forEach(function (done) {
                    Bro.Driver.creationProgress("new-1", done, 100)
                    tryVerify(function () { return !bar.indeterminate })
                    verify(!stripe.visible)
                    fuzzyCompare(fill.width / bar.width, done / 100, 0.01)
                    var title = findChild(task, "taskTitle").text
                    verify(title.endsWith(data.mirrored ? "... %" + done : "... " + done + "%"), title)
                })
                verify(cancel.enabled)
                cancel.clicked()
                compare(Bro.Driver.cancelledTasks(), ["new-1"])
                page.destroy()
            })
        }

        // The buttons of a delegate that a user sees: shown, not faded out, and enabled.
        function shownButtons(item, found) {
            found = found || []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (!child.visible || child.opacity === 0)
                    continue
                // A button: something to press and click, with a text that names it.
                if (child.pressed !== undefined && typeof child.clicked === "function" && child.text !== undefined) {
                    if (child.enabled)
                        found.push(child)
                } else {
                    shownButtons(child, found)
                }
            }
            return found
        }

        function test_aCreationOffersTheSameActionsInBothViews_data() {
            return [{ tag: "cancellable", cancellable: true }, { tag: "not cancellable", cancellable: false }]
        }
        // The pointer elsewhere: a creation's card and its list row both show what may be done with
        // it, and the same button cancels it in both.
        function test_aCreationOffersTheSameActionsInBothViews(data) {
            var offered = []
            ;[false, true].forEach(function (listMode) {
                Bro.Driver.reset()
                var page = makePage({ language: "en", mirrored: false }, listMode)
                mouseMove(stage, 1, 1)
                Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", data.cancellable)
                Bro.Driver.creationProgress("new-1", 42, 100)
                var task = findDelegate(page, delegateName(listMode, true))
                waitForRendering(page)
                verify(!task.rowHovered)
                var buttons = shownButtons(task)
                offered.push(buttons.length)
                if (buttons.length === 1) {
                    mouseClick(buttons[0])
                    compare(Bro.Driver.cancelledTasks(), ["new-1"], listMode ? "row" : "card")
                }
                page.destroy()
            })
            compare(offered, data.cancellable ? [1, 1] : [0, 0])
        }

        // The state line as one line, wherever a view broke it.
        function stateLine(step) {
            return step.text.split("\n").join(" · ")
        }

        // Under the request's own figure the card names the package task that the queue counts,
        // with its own figure, and says so while that task waits or is paused.
        function test_aCardNamesWhatItsCreationWaitsFor(data) {
            ;[false, true].forEach(function (listMode) {
                Bro.Driver.reset()
                var page = makePage(data, listMode)
                Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
                var task = findDelegate(page, delegateName(listMode, true))
                var step = findChild(task, "taskStep")
                compare(step.text, "")
                Bro.Driver.creationProgress("new-1", 7, 100)
                Bro.Driver.creationStep("new-1", 2, 0, 21, 0)
                var percent = data.mirrored ? "%21" : "21%"
                var downloading = qsTranslate("TaskCardTitle", "Downloading template")
                // The figure keeps to its word: it never stands alone on a line of the card.
                compare(step.text, downloading + "\u00a0" + percent)
                verify(findChild(task, "taskTitle").text.endsWith(data.mirrored ? "... %7" : "... 7%"))
                Bro.Driver.creationStep("new-1", 2, 0, 21, 2)
                compare(stateLine(step), qsTranslate("TaskCardTitle", "Waiting for connection") + " · " + downloading
                        + "\u00a0" + percent)
                Bro.Driver.creationStep("new-1", 1, 1, -1, 1)
                compare(stateLine(step), qsTranslate("TaskCardTitle", "Paused") + " · "
                        + qsTranslate("TaskCardTitle", "Installing SDK"))
                verify(step.visible)
                Bro.Driver.creationStep("new-1", 0, 0, -1, 0)
                compare(step.text, "")
                verify(!step.visible)
                page.destroy()
            })
        }

        // A creation that stands still says why in the list as on its card, in the same words,
        // also while the pointer is elsewhere.
        function test_theListRowSaysWhatItsCreationWaitsFor(data) {
            var shown = []
            ;[false, true].forEach(function (listMode) {
                Bro.Driver.reset()
                var page = makePage(data, listMode)
                mouseMove(stage, 1, 1)
                Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
                Bro.Driver.creationProgress("new-1", 0, 100)
                Bro.Driver.creationStep("new-1", 2, 0, -1, 3)
                var task = findDelegate(page, delegateName(listMode, true))
                verify(!task.hovered)
                var step = findChild(task, "taskStep")
                verify(step.visible, listMode ? "row" : "card")
                shown.push(stateLine(step))
                page.destroy()
            })
            compare(shown[1], shown[0])
            compare(shown[0], qsTranslate("TaskCardTitle", "Service error, retrying within a minute") + " · "
                    + qsTranslate("TaskCardTitle", "Downloading template"))
        }

        function test_theStateLineBreaksOnlyAtItsSeparator_data() {
            var rows = []
            // The page beside the navigation in the smallest window and in the usual one.
            ;[784, 1040].forEach(function (width) {
                ;["en", "ru", "de", "fr", "ar", "zh_cn"].forEach(function (code) {
                    rows.push({ tag: width + " " + code, width: width, language: code, mirrored: code === "ar" })
                })
            })
            return rows
        }
        // The line of what a creation waits for stays on one line where it fits; where it does
        // not, it breaks only at its separator, each part whole on a line of its own, and fits.
        function test_theStateLineBreaksOnlyAtItsSeparator(data) {
            stage.width = data.width
            ;[false, true].forEach(function (listMode) {
                Bro.Driver.reset()
                var page = makePage(data, listMode)
                mouseMove(stage, 1, 1)
                Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
                Bro.Driver.creationProgress("new-1", 0, 100)
                var task = findDelegate(page, delegateName(listMode, true))
                var step = findChild(task, "taskStep")
                var hold = qsTranslate("TaskCardTitle", "Service error, retrying within a minute")
                ;[[2, 0, -1, 3, [hold, qsTranslate("TaskCardTitle", "Downloading template")]],
                  [3, 0, -1, 2, [qsTranslate("TaskCardTitle", "Waiting for connection"),
                                 qsTranslate("TaskCardTitle", "Downloading samples pack")]]].forEach(function (state) {
                    Bro.Driver.creationStep("new-1", state[0], state[1], state[2], state[3])
                    var parts = state[4]
                    waitForRendering(page)
                    var where = (listMode ? "row: " : "card: ") + JSON.stringify(step.text)
                    if (step.lineCount === 1) {
                        compare(step.text, parts.join(" · "), where)
                    } else {
                        // Each part laid out as it would be alone: a part wider than the line
                        // wraps at its own words, none is broken where the next begins.
                        var lines = parts.map(function (part) {
                            var alone = createTemporaryObject(partText, step.parent, { text: part, width: step.width,
                                                                                          font: step.font })
                            return alone.lineCount
                        })
                        compare([step.text, step.lineCount], [parts.join("\n"), lines[0] + lines[1]], where)
                    }
                    compare(TextFit.problems(task), [], where)
                })
                page.destroy()
            })
        }

        function test_aSamplesPackCardShowsItsDownloadAndFits_data() {
            var rows = []
            // The page beside the navigation in the smallest window and in the usual one.
            ;[784, 1040].forEach(function (width) {
                ;["en", "de", "ar"].forEach(function (code) {
                    rows.push({ tag: width + " " + code, width: width, language: code, mirrored: code === "ar" })
                })
            })
            return rows
        }
        // A project made from a samples pack shows from the start: while the pack downloads its
        // card and row name that download with the download's own figure, the bar's fill is the
        // figure beside it, CANCEL works, and every text fits.
        function test_aSamplesPackCardShowsItsDownloadAndFits(data) {
            stage.width = data.width
            ;[false, true].forEach(function (listMode) {
                Bro.Driver.reset()
                var page = makePage(data, listMode)
                Bro.Driver.startCreation("pack-1", "cpp_samples_2-19-0_tessel", "gantry-linux", true)
                var task = findDelegate(page, delegateName(listMode, true))
                var bar = findChild(task, "taskProgress")
                verify(bar.indeterminate)
                Bro.Driver.creationStep("pack-1", 3, 0, 40, 0)
                Bro.Driver.creationProgress("pack-1", 13, 100)
                compare(findChild(task, "taskStep").text, qsTranslate("TaskCardTitle", "Downloading samples pack")
                        + "\u00a0" + (data.mirrored ? "%40" : "40%"))
                tryVerify(function () { return !bar.indeterminate })
                var fill = findChild(bar, "valueBar")
                tryVerify(function () { return Math.abs(fill.width / bar.width - 0.13) < 0.01 }, 5000,
                          fill.width + " of " + bar.width)
                var title = findChild(task, "taskTitle").text
                verify(title.endsWith(data.mirrored ? "... %13" : "... 13%"), title)
                waitForRendering(page)
                compare(TextFit.problems(task), [], listMode ? "row" : "card")
                var cancel = findChild(task, "cancelTaskButton")
                verify(cancel.visible && cancel.enabled)
                cancel.clicked()
                compare(Bro.Driver.cancelledTasks(), ["pack-1"])
                page.destroy()
            })
        }

        function test_cardButtonsAndBadgesFollowTheRowState_data() {
            return [
                { tag: "current", version: "2.19.0", internal: 56, os: "linux", upgrade: false,
                  crossOs: false, badge: "" },
                { tag: "older", version: "2.15.0", internal: 56, os: "linux", upgrade: true,
                  crossOs: false, badge: "" },
                { tag: "foreign", version: "2.19.0", internal: 56, os: "win", upgrade: false,
                  crossOs: true, badge: "FOREIGN OS" },
            ]
        }
        function test_cardButtonsAndBadgesFollowTheRowState(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.installSdk("gantry-old", "2.15.0", 56))
            var sdkId = data.version === "2.15.0" ? "gantry-old" : "gantry-linux"
            verify(Bro.Driver.addProject("Game", sdkId, data.version, data.internal, data.os) !== "")
            var page = makePage({ language: "en", mirrored: false }, false)
            var card = findDelegate(page, "projectCard")
            compare(findChild(card, "upgradeButton").visible, data.upgrade)
            compare(findChild(card, "crossOsButton").visible, data.crossOs)
            compare(findChild(card, "repairButton").visible, false)
            var badge = findChild(card, "crossOsBadge")
            compare(badge.visible, data.badge !== "")
            if (data.badge !== "")
                compare(badge.text, data.badge)
            if (data.crossOs)
                compare(findChild(card, "crossOsButton").text, "Make Cross-OS")
        }

        function test_anInvalidProjectOffersRepairAndKeepsItsListButtons(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addBrokenProject("gantry-linux", "2.19.0") !== "")
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            tryVerify(function () { return findChild(card, "repairButton").visible })
            verify(findChild(card, "dangerOverlay").visible)
            verify(!findChild(card, "runButtonAction").enabled)
            page.destroy()
            page = makePage(data, true)
            var row = findDelegate(page, "projectRow")
            verify(findChild(row, "runButton").enabled)
            verify(findChild(row, "openEditorButton").enabled)
        }

        function test_aProjectThatCannotRunAsksAboutCrossOsFirst(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56, "win") !== "")
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            verify(!card.row.canRun)
            var actions = [card.runClicked, card.runCustomClicked, card.editClicked, card.editCustomClicked,
                           card.runIdeClicked, card.runIdeCustomClicked,
                           function () { card.configureClicked(false, false) }]
            actions.forEach(function (action, i) {
                action()
                tryVerify(function () { return page.openedPopup !== null }, 5000, "action " + i)
                compare(page.openedPopup.objectName, "foreignOsDetectedDialog")
                page.openedPopup.close()
                tryVerify(function () { return page.openedPopup === null })
            })
            compare(Bro.Driver.taskCalls(), [])
        }

        function test_configureWithoutASuitableSdkWarnsInstead(data) {
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            card.configureClicked(true, true)
            tryVerify(function () { return stage.shown.length === 1 })
            verify(page.openedPopup === null)
            if (data.language === "en")
                compare(stage.shown[0], "2|No suitable SDKs|You have no suitable SDKs to upgrade project")
        }

        function test_aMissingFilesQuestionOffersWhatWorks_data() {
            return [
                { tag: "its SDK installed", installed: "2.19.0", internal: 56, samples: "", action: "configure",
                  button: "CONFIGURE" },
                { tag: "its SDK gone, a later one installed", installed: "2.21.0", internal: 57, samples: "",
                  action: "upgrade", button: "UPGRADE" },
                { tag: "samples, its SDK gone, a later one installed", installed: "2.21.0", internal: 57,
                  samples: "pack-219", action: "upgrade", button: "UPGRADE" },
                { tag: "samples, its SDK gone, an earlier one installed", installed: "2.17.0", internal: 54,
                  samples: "pack-219", action: "sdks", button: "SHOW SDKs" },
            ]
        }
        // What Keep Data left, added again, is asked about with an offer that works: Configure on
        // the project's own SDK; with that SDK gone, the upgrade that its card offers too, a
        // samples project's as well; with neither, the SDKs page. The upgrade ends in one message,
        // whatever its run kept and added.
        function test_aMissingFilesQuestionOffersWhatWorks(data) {
            var otherSdk = data.installed === "2.19.0" ? "gantry-219" : "gantry-other"
            verify(Bro.Driver.installSdk(otherSdk, data.installed, data.internal))
            var file = Bro.Driver.writeLeftover("Game", "gantry-219", "2.19.0", 56, data.samples)
            verify(file !== "")
            var page = makePage({ language: "en", mirrored: false }, false)
            var sdksShown = createTemporaryObject(signalSpy, page, { target: page, signalName: "showSdks" })
            Bro.Project.import(file)
            tryVerify(function () { return page.openedPopup !== null }, 5000)
            var question = page.openedPopup
            compare(question.objectName, "missingRunFilesDialog")
            var text = findChild(question, "missingRunFilesText").text
            // Each name one run that no line breaks.
            verify(text.indexOf("<b>" + Js.Str.unbrokenName("bin/libEngine.so") + "</b>") >= 0, text)
            compare(text.indexOf("<b>" + Js.Str.unbrokenName("Gantry 2.19.0") + "</b>, which is not installed") >= 0,
                    data.action !== "configure", text)
            var card = findDelegate(page, "projectCard")
            var id = card.row.id
            compare(findChild(card, "upgradeButton").visible, data.action === "upgrade")
            var offer = findChild(question, "offerButton")
            compare(offer.text, data.button)
            mouseClick(offer)
            if (data.action === "sdks") {
                tryCompare(sdksShown, "count", 1)
                tryVerify(function () { return page.openedPopup === null })
                return
            }
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup !== question })
            var form = page.openedPopup
            tryCompare(form, "sdkId", otherSdk)
            compare(stage.shown, [])
            if (data.action !== "upgrade") {
                form.close()
                tryVerify(function () { return page.openedPopup === null })
                return
            }
            tryVerify(function () { return findChild(form, "acceptButton").enabled })
            mouseClick(findChild(form, "acceptButton"))
            tryVerify(function () { return form.upgradeDialog !== null && form.upgradeDialog.opened })
            mouseClick(findChild(form.upgradeDialog, "makeBackupBox"))
            mouseClick(findChild(form.upgradeDialog, "upgradeProjectButton"))
            tryVerify(function () { return Bro.Driver.taskCalls().length === 1 })
            compare(Bro.Driver.taskCalls(), ["createConfigureProjectTask " + id])
            verify(Bro.Driver.finishConfigure(id, ["launch_release.sh"], ["include/Brakmor.xml"]))
            var messages = Bro.Driver.messages()
            compare(messages.length, 1, messages.join("\n"))
            verify(messages[0].indexOf("warning|Your Changes Were Kept|") === 0, messages[0])
            verify(messages[0].indexOf("include/Brakmor.xml") > 0, messages[0])
        }

        // A project's own picture is read and decoded by the picture provider, which shows only a
        // small PNG, at the card's size.
        function test_theThumbnailIsDecodedByThePictureProvider(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addPicturedProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, false)
            var thumbnail = findChild(findDelegate(page, "projectCard"), "thumbnail")
            compare(String(thumbnail.source),
                    "image://picture/file://" + Bro.Driver.path("projects/Game/.thumbnails/world_preview/world.png"))
            tryCompare(thumbnail, "status", Image.Ready)
            compare(thumbnail.sourceSize.width, thumbnail.width)
            compare(thumbnail.sourceSize.height, thumbnail.height)
        }

        function test_aDisplayNameShowsItsTags(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            verify(Bro.Driver.setDisplayName(id, "<b>x</b>"))
            ;[false, true].forEach(function (listMode) {
                var page = makePage(data, listMode)
                var label = findChild(findDelegate(page, delegateName(listMode, false)), "nameLabel")
                tryCompare(label, "text", "\u2068<b>x</b>\u2069")
                compare(label.textFormat, Text.PlainText)
                page.destroy()
            })
        }

        // A direction control in a hand-edited display name shows as text in the card and the row,
        // as the dialogs show it, set apart from the rest: it turns nothing after it around. The
        // rename starts from the name itself.
        function test_aDisplayNameIsSetApart(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            verify(Bro.Driver.setDisplayName(id, "\u202eGame 2"))
            ;[false, true].forEach(function (listMode) {
                var page = makePage(data, listMode)
                var item = findDelegate(page, delegateName(listMode, false))
                var label = findChild(item, "nameLabel")
                tryCompare(label, "text", "\u2068[U+202E]Game 2\u2069")
                var name = findChild(item, "projectName")
                name.startEdit()
                var field = findChild(item, "editField")
                verify(field.visible)
                compare(field.text, "\u202eGame 2")
                name.cancelEdit()
                verify(!field.visible)
                page.destroy()
            })
        }

        function test_cardKeysRunRenameDeleteAndOpenTheMenu(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            verify(id !== "")
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            // The run asks about the SDK version first; declined, nothing runs.
            Bro.Browser.hasUpdate = true
            Bro.Sdk.supported = false
            card.forceActiveFocus()
            keyClick(Qt.Key_Return)
            var versionPopup = null
            tryVerify(function () {
                versionPopup = findChild(page, "versionNotSupportedPopup")
                return versionPopup !== null && versionPopup.opened
            })
            findChild(versionPopup, "cancelButton").clicked()
            tryVerify(function () { return !versionPopup || !versionPopup.opened })
            Bro.Browser.hasUpdate = false
            card.forceActiveFocus()
            keyClick(Qt.Key_Delete)
            tryVerify(function () { return page.openedPopup !== null })
            compare(page.openedPopup.objectName, "removeProjectDialog")
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return page.openedPopup === null })
            card.forceActiveFocus()
            keyClick(Qt.Key_F2)
            var field = findChild(card, "editField")
            tryVerify(function () { return field.visible && field.activeFocus })
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            tryVerify(function () { return Bro.Project.getProject(id).settings.displayName === "a" })
            card.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            tryVerify(function () { return card.contextMenu !== null && card.contextMenu.opened })
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return card.contextMenu === null })
        }

        // A rename follows the create form's rule and says why it refuses; the name stays.
        function test_aRefusedRenameSaysWhy(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            card.forceActiveFocus()
            keyClick(Qt.Key_F2)
            var field = findChild(card, "editField")
            tryVerify(function () { return field.visible && field.activeFocus })
            field.text = "Renamed/Bad"
            keyClick(Qt.Key_Return)
            tryVerify(function () { return Bro.Driver.messages().length === 1 })
            compare(Bro.Driver.messages()[0], "warning|" + qsTranslate("QObject", "Rename failed") + "|"
                    + qsTranslate("App", "Project name may contain only letters, numbers, spaces, hyphens (-) and underscores (_). It cannot start with a digit or a hyphen."))
            compare(Bro.Project.getProject(id).settings.displayName, "Game")
            compare(findChild(card, "nameLabel").text, "\u2068Game\u2069")
        }

        function test_eachContextMenuEntryAsksForItsAction(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            card.showContextMenu()
            tryVerify(function () { return card.contextMenu !== null && card.contextMenu.opened })
            // A card's upgrade has its own button.
            verify(!findChild(card.contextMenu, "upgradeMenuItem").visible)
            card.contextMenu.close()
            tryVerify(function () { return card.contextMenu === null })
            card.forceActiveFocus()
            var entries = [["openFolderMenuItem", "openFolderClicked"], ["configureMenuItem", "configureClicked"],
                           ["renameMenuItem", "startRenameRequested"], ["deleteMenuItem", "removeClicked"]]
            entries.forEach(function (entry) {
                var spy = createTemporaryObject(signalSpy, stage, { target: card, signalName: entry[1] })
                card.showContextMenu()
                tryVerify(function () { return card.contextMenu !== null && card.contextMenu.opened })
                findChild(card.contextMenu, entry[0]).triggered()
                compare(spy.count, 1, entry[0])
                card.contextMenu.close()
                tryVerify(function () { return card.contextMenu === null })
                if (page.openedPopup)
                    page.openedPopup.close()
                tryVerify(function () { return page.openedPopup === null })
                card.forceActiveFocus()
            })
        }

        // The row's upgrade is offered under the pointer at its strip, and in the row's menu, where
        // the keyboard reaches it too.
        function test_theListRowsUpgradeIsInItsMenu(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.installSdk("gantry-old", "2.15.0", 56))
            verify(Bro.Driver.addProject("Old", "gantry-old", "2.15.0", 56) !== "")
            var page = makePage(data, true)
            var row = findDelegate(page, "projectRow")
            tryCompare(row, "upgradeInMenu", true)
            row.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            tryVerify(function () { return row.contextMenu !== null && row.contextMenu.opened })
            var entry = findChild(row.contextMenu, "upgradeMenuItem")
            verify(entry && entry.visible && entry.enabled && entry.height > 0)
            var configureSpy = createTemporaryObject(signalSpy, stage, { target: row, signalName: "configureClicked" })
            mouseClick(entry)
            compare(configureSpy.count, 1)
            compare(configureSpy.signalArguments[0][0], true)
            compare(configureSpy.signalArguments[0][1], true)
            tryVerify(function () { return page.openedPopup !== null })
            verify(page.openedPopup.selectLatest)
            tryVerify(function () { return row.contextMenu === null })
            page.openedPopup.close()
            tryVerify(function () { return page.openedPopup === null })
        }

        // Only the row under the pointer looks pointed at: a button that kept the focus after a
        // click shows nothing of its row once the pointer has left, and a row that the keyboard
        // reached shows its buttons, its focused one ringed, but not lit as the pointed one is.
        function test_onlyTheRowUnderThePointerLooksPointedAt(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("First", "gantry-linux", "2.19.0", 56) !== "")
            verify(Bro.Driver.addProject("Second", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, true)
            var list = findChild(page, "projectList")
            tryVerify(function () { return list.itemAtIndex(1) !== null && list.itemAtIndex(1).item !== null })
            var pointed = list.itemAtIndex(0).item
            var focused = list.itemAtIndex(1).item
            mouseMove(focused, focused.width / 2, focused.height / 2)
            tryVerify(function () { return focused.rowHovered })
            findChild(focused, "runButton").forceActiveFocus(Qt.MouseFocusReason)
            mouseMove(pointed, pointed.width / 2, pointed.height / 2)
            tryVerify(function () { return pointed.rowHovered })
            verify(!focused.rowHovered)
            verify(!focused.actionsShown)
            compare(findChild(focused, "runButton").parent.opacity, 0)

            findChild(focused, "openEditorButton").forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return focused.actionsShown })
            verify(!focused.rowHovered)
            verify(pointed.rowHovered)
            compare(findChild(focused, "runButton").parent.opacity, 1)
            verify(findChild(focused, "openEditorButton").visualFocus)
            // Neither tinted nor framed as the pointed row is, nor its strip lit: the focused
            // button's ring tells it.
            verify(!findChild(focused, "overlay").visible)
            verify(findChild(pointed, "overlay").visible)
            ;["openEditorButton", "runButton"].forEach(function (button) {
                verify(Qt.colorEqual(findChild(focused, button).background.color, Theme.Palette.white), button)
            })
            verify(Qt.colorEqual(findChild(pointed, "runButton").color, Theme.Palette.lightGreen))
            mouseMove(page, 1, page.height - 1)
        }

        // A list row shows its SDK beside its name, whole, and a mirrored row keeps that order
        // from the right.
        function test_aListRowShowsItsSdkBesideItsName(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, true)
            var row = findDelegate(page, "projectRow")
            var sdk = findChild(row, "sdkLine")
            var name = findChild(row, "projectName")
            verify(sdk.visible)
            verify(!sdk.truncated)
            verify(sdk.width > 0)
            var sdkLeft = sdk.mapToItem(row, 0, 0).x
            var nameLeft = name.mapToItem(row, 0, 0).x
            if (data.mirrored)
                verify(sdkLeft + sdk.width <= nameLeft)
            else
                verify(sdkLeft >= nameLeft + name.width)
        }

        // A project whose last creation or configure had failed steps says how many on its card
        // and its row, within them in every language; the others say nothing of it.
        function test_failedStepsShowOnTheCardAndTheRow_data() {
            return [{ tag: "created with six", count: 6, atCreation: true, text: "Created with 6 problems" },
                    { tag: "configured with one", count: 1, atCreation: false, text: "Configured with 1 problem" },
                    { tag: "none", count: 0, atCreation: true, text: "" }]
        }
        function test_failedStepsShowOnTheCardAndTheRow(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            verify(id !== "")
            Bro.Driver.markProblems(id, data.count, data.atCreation)
            ;["en", "de", "ar"].forEach(function (language) {
                ;[false, true].forEach(function (listMode) {
                    var page = makePage({ language: language, mirrored: language === "ar" }, listMode)
                    var delegate = findDelegate(page, delegateName(listMode, false))
                    var problems = findChild(delegate, "problemsText")
                    var tag = language + (listMode ? " row" : " card")
                    compare(problems.visible, data.count > 0, tag)
                    if (data.count > 0) {
                        if (language === "en")
                            compare(problems.text, data.text, tag)
                        verify(!problems.truncated, tag)
                        var bottom = problems.mapToItem(delegate, 0, problems.height).y
                        verify(bottom <= (listMode ? delegate.height : delegate.height - 81), tag)
                    }
                    page.destroy()
                })
            })
        }

        function test_removeDialogQueuesTheChosenRemoval_data() {
            return [{ tag: "all", button: "deleteAllButton", call: "createRemoveProjectTask" },
                    { tag: "keep", button: "keepDataButton", call: "createRemoveProjectExceptDataTask" }]
        }
        function test_removeDialogQueuesTheChosenRemoval(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            var page = makePage({ language: "en", mirrored: false }, false)
            var card = findDelegate(page, "projectCard")
            card.removeClicked()
            var dialog = page.openedPopup
            compare(dialog.objectName, "removeProjectDialog")
            mouseClick(findChild(dialog, data.button))
            tryVerify(function () { return page.openedPopup === null })
            compare(Bro.Driver.taskCalls(), [data.call + " " + id])
        }

        function test_showProjectMakesItCurrent(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var ids = []
            for (var i = 0; i < 8; ++i)
                ids.push(Bro.Driver.addProject("Game" + i, "gantry-linux", "2.19.0", 56))
            var page = makePage(data, true)
            findDelegate(page, "projectRow")
            var row = Bro.ProjectModel.getIndex(ids[6]).row
            page.showProject(ids[6])
            compare(page.view.currentIndex, row)
        }

        // Two projects of one name tell their folders apart: the row names it under the name, the
        // card in its tool tip.
        function test_sameNamedProjectsShowTheirFolders(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            Bro.Driver.addProject("oil_rig", "gantry-linux", "2.19.0", 56)
            // "import" is a word of the language: named as a key.
            Bro.Project["import"](Bro.Driver.writeProject(Bro.Driver.path("backup/oil_rig"), "oil_rig", "gantry-linux", "2.19.0"))
            tryCompare(Bro.ProjectModel, "size", 2)
            var folders = [Bro.Driver.path("backup/oil_rig"), Bro.Driver.path("projects/oil_rig")].map(function (path) {
                return "\u2066" + path + "\u2069"
            })
            ;[false, true].forEach(function (listMode) {
                var page = makePage(data, listMode)
                findDelegate(page, delegateName(listMode, false))
                var shownFolders = []
                for (var i = 0; i < 2; ++i) {
                    var shown = page.view.itemAtIndex(i).card
                    compare(findChild(shown, "nameLabel").text, "\u2068oil_rig\u2069")
                    var folder = findChild(shown, listMode ? "folderLine" : "folderToolTip")
                    shownFolders.push(folder.text)
                    if (!listMode)
                        continue
                    verify(folder.visible)
                    var name = findChild(shown, "projectName")
                    var nameBox = name.mapToItem(shown, 0, 0, name.width, name.height)
                    var box = folder.mapToItem(shown, 0, 0, folder.width, folder.height)
                    verify(box.y >= nameBox.y + nameBox.height && box.y + box.height <= shown.height, JSON.stringify(box))
                    var sdk = findChild(shown, "sdkLine")
                    var sdkBox = sdk.mapToItem(shown, 0, 0, sdk.width, sdk.height)
                    if (data.mirrored) {
                        compare(box.x + box.width, nameBox.x + nameBox.width)
                        verify(box.x >= sdkBox.x + sdkBox.width, JSON.stringify([box, sdkBox]))
                    } else {
                        compare(box.x, nameBox.x)
                        verify(box.x + box.width <= sdkBox.x, JSON.stringify([box, sdkBox]))
                    }
                }
                compare(shownFolders.sort(), folders)
                if (!listMode) {
                    var card = page.view.itemAtIndex(1).card
                    mouseMove(card, card.width / 2, 72)
                    tryVerify(function () { return findChild(card, "folderToolTip").visible })
                }
                page.destroy()
            })
        }

        // The card's folder tool tip belongs to the card under the pointer: when a new card is put
        // first and the card moves on, its tip closes and never names a folder at another card.
        // The button held on the card keeps the card hovered for Qt after it moved.
        function test_theFolderTipClosesWhenItsCardMoves(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            var tip = findChild(card, "folderToolTip")
            tip.delay = 100
            mouseMove(stage, 1, 1)
            mouseMove(card, card.width / 2, 72)
            tryVerify(function () { return tip.opened })
            mousePress(card, card.width / 2, 72)
            verify(tip.visible)
            var before = card.mapToItem(page, 0, 0)
            Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
            findDelegate(page, "taskCard")
            tryVerify(function () { var now = card.mapToItem(page, 0, 0); return now.x !== before.x || now.y !== before.y })
            tryVerify(function () { return !tip.visible }, 5000, "the tip stays open")
            wait(tip.delay * 3)
            verify(!tip.visible)
            mouseRelease(card, card.width / 2, 72)
        }

        // The card's folder tool tip never stands over a dialog's shade, whoever opens the dialog:
        // the tip closes, or never shows when its delay runs out under the dialog, and shows again
        // once the dialog is gone and the pointer comes back; the dialog's own tips show. The
        // button held on the card keeps the card hovered for Qt while the pointer does not move.
        function test_aDialogPutsTheFolderToolTipAway(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            var tip = findChild(card, "folderToolTip")
            tip.delay = 100
            function hover() {
                mouseMove(stage, 1, 1)
                tryVerify(function () { return !tip.visible })
                mouseMove(card, card.width / 2, 72)
            }
            var other = function () {
                var dialog = createTemporaryObject(otherDialog, stage)
                dialog.open()
                return dialog
            }
            ;[["delete, shown", function () { card.removeClicked(); return page.openedPopup }, true],
              ["run options, shown", function () { card.runCustomClicked(); return page.openedPopup }, true],
              ["another part's, shown", other, true],
              ["delete, waiting", function () { card.removeClicked(); return page.openedPopup }, false],
              ["another part's, waiting", other, false]].forEach(function (opening) {
                hover()
                if (opening[2])
                    tryVerify(function () { return tip.opened }, 5000, opening[0])
                mousePress(card, card.width / 2, 72)
                var dialog = opening[1]()
                tryVerify(function () { return dialog !== null && dialog.opened }, 5000, opening[0])
                wait(tip.delay * 3)
                verify(!tip.visible, opening[0])
                mouseRelease(card, card.width / 2, 72)
                dialog.close()
                tryVerify(function () { return !dialog.visible }, 5000, opening[0])
            })
            hover()
            tryVerify(function () { return tip.opened })
            // The top dialog's own tips still show.
            var dialog = other()
            tryVerify(function () { return dialog.opened })
            verify(!tip.visible)
            var closeButton = findChild(dialog.contentItem, "closeButton")
            mouseMove(closeButton, closeButton.width / 2, closeButton.height / 2)
            tryVerify(function () { return T.ToolTip.toolTip.opened && T.ToolTip.toolTip.text === closeButton.text })
        }

        // Where a text's painted line starts, seen from root: its left end, or its right end where
        // the layout is mirrored.
        function textStart(text, root, mirrored) {
            var left = text.mapToItem(root, 0, 0).x
            var painted = Math.min(text.contentWidth, text.width)
            var offset = text.effectiveHorizontalAlignment === Text.AlignRight ? text.width - painted
                       : text.effectiveHorizontalAlignment === Text.AlignHCenter ? (text.width - painted) / 2 : 0
            return mirrored ? left + offset + painted : left + offset
        }

        // The name, the SDK, API and precision lines and the problems all start at the same edge,
        // the Latin ones too.
        function test_theCardsLinesStartAtOneEdge(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            Bro.Driver.markProblems(id, 2, true)
            var page = makePage(data, false)
            var card = findDelegate(page, "projectCard")
            var name = findChild(card, "nameLabel")
            var start = textStart(name, card, data.mirrored)
            verify(data.mirrored ? start > card.width / 2 : start < card.width / 2, start)
            ;["captionLine0", "captionLine1", "captionLine2", "problemsText"].forEach(function (line) {
                var text = findChild(card, line)
                verify(text && text.visible && text.text !== "", line)
                fuzzyCompare(textStart(text, card, data.mirrored), start, 1, line + " \"" + text.text + "\"")
            })
        }

        function test_theFirstCardStartsBesideTheNavigation_data() {
            var rows = []
            // The page beside the navigation in the smallest window and in the usual one.
            ;[784, 1040].forEach(function (width) {
                rows.push({ tag: width + " en", width: width, language: "en", mirrored: false })
                rows.push({ tag: width + " ar", width: width, language: "ar", mirrored: true })
            })
            return rows
        }
        // The first card keeps the page's margin from the navigation's side, left or mirrored
        // right, and no card reaches past the page.
        function test_theFirstCardStartsBesideTheNavigation(data) {
            stage.width = data.width
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            for (var i = 0; i < 3; ++i)
                verify(Bro.Driver.addProject("Game" + i, "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage(data, false)
            var grid = findChild(page, "projectGrid")
            tryVerify(function () { return grid.count === 3 })
            waitForRendering(page)
            for (var row = 0; row < 3; ++row) {
                grid.currentIndex = row
                var card = grid.currentItem.card
                var left = card.mapToItem(page, 0, 0).x
                verify(left >= 0 && left + card.width <= page.width, "card " + row + " at " + left)
                if (row === 0) {
                    if (data.mirrored)
                        compare(left + card.width, page.width - 64)
                    else
                        compare(left, 64)
                }
            }
        }

        function test_thePageAndItsDialogsFitInEveryLanguage_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) {
                return { tag: code, language: code, mirrored: code === "ar" }
            })
        }
        // The grid, the list and the dialogs of a project's actions.
        function test_thePageAndItsDialogsFitInEveryLanguage(data) {
            installDefaultSdk(56)
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            Bro.Driver.markProblems(id, 2, true)
            ;[false, true].forEach(function (listMode) {
                var page = makePage(data, listMode)
                var delegate = findDelegate(page, delegateName(listMode, false))
                waitForRendering(page)
                compare(TextFit.problems(page), [], listMode ? "list" : "grid")
                if (listMode) {
                    page.destroy()
                    return
                }
                var actions = [["create", function () { mouseClick(findChild(page, "createNewButton")) }],
                               ["import", function () { mouseClick(findChild(page, "addExistingButton")) }],
                               ["configure", function () { delegate.configureClicked(false, false) }],
                               ["run", delegate.runCustomClicked], ["editor", delegate.editCustomClicked],
                               ["ide", delegate.runIdeCustomClicked], ["remove", delegate.removeClicked]]
                actions.forEach(function (action) {
                    action[1]()
                    tryVerify(function () { return page.openedPopup !== null && page.openedPopup.opened }, 5000,
                              action[0])
                    var popup = page.openedPopup
                    waitForRendering(popup.contentItem)
                    compare(TextFit.problems(popup.contentItem), [], action[0])
                    popup.close()
                    tryVerify(function () { return page.openedPopup === null })
                })
                page.destroy()
            })
        }

        function test_theListModeSurvivesTheNextPage(data) {
            var page = makePage(data, true)
            // The choice is written when the page goes.
            page.destroy()
            tryVerify(function () { return findChild(stage, "projectView") === null })
            var next = createTemporaryObject(pageComponent, stage)
            verify(findChild(next, "listViewButton").checked)
            mouseClick(findChild(next, "cardViewButton"))
        }

        function shownTexts(item) {
            var texts = []
            if (item.visible && typeof item.text === "string" && item.text !== "")
                texts.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                texts = texts.concat(shownTexts(item.children[i]))
            return texts
        }

        // The card names its precision in one wording of the language: German, or Arabic when
        // the case runs mirrored.
        function test_theCardNamesItsPrecisionInOneWording(data) {
            var captions = data.mirrored ? ["دقة مفردة (float)", "دقة مزدوجة (double)"]
                                         : ["Einfache Genauigkeit (float)", "Doppelte Genauigkeit (double)"]
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var page = makePage({ language: data.mirrored ? "ar" : "de", mirrored: data.mirrored }, false)
            var texts = shownTexts(findDelegate(page, "projectCard"))
            verify(texts.indexOf(captions[0]) >= 0 || texts.indexOf(captions[1]) >= 0, JSON.stringify(texts))
        }

        // The list's columns stand at the same places whatever the texts: rows of short and long
        // SDK names and a creation's row line up, at the window's smallest width too, and the
        // creation's row shows its percent. A mirrored list reads them from the right, with the
        // menu button at its left end.
        function test_theListColumnsLineUpAcrossRows_data() {
            return [{ tag: "wide", width: 1300 }, { tag: "smallest window", width: 1024 - 240 - 1 }]
        }
        function test_theListColumnsLineUpAcrossRows(data) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Short", "gantry-linux", "2.19.0", 56) !== "")
            verify(Bro.Driver.addProject("Long", "gantry-linux", "2.19.0_" + "longbuild".repeat(8), 56) !== "")
            Bro.Driver.startCreation("new-1", "My Game", "gantry-linux", true)
            Bro.Driver.creationProgress("new-1", 42, 100)
            ;[false, true].forEach(function (mirrored) {
                var page = makePage({ language: mirrored ? "ar" : "en", mirrored: mirrored }, true)
                page.anchors.fill = undefined
                page.width = data.width
                page.height = 640
                var list = findChild(page, "projectList")
                tryVerify(function () { return list.count === 3 })
                var rows = []
                for (var i = 0; i < list.count; ++i) {
                    tryVerify(function () { return list.itemAtIndex(i) && list.itemAtIndex(i).card })
                    rows.push(list.itemAtIndex(i).card)
                }
                waitForRendering(list)
                var tag = (mirrored ? "ar " : "en ") + data.tag
                function box(row, name) {
                    var item = findChild(row, name)
                    verify(item, tag + " " + name)
                    verify(item.visible, tag + " " + name)
                    var at = item.mapToItem(row, 0, 0)
                    return { left: at.x, right: at.x + item.width, width: item.width, item: item }
                }
                var first = rows[0]
                rows.forEach(function (row) {
                    var name = box(row, "nameColumn")
                    var sdk = box(row, "sdkLine")
                    var api = box(row, "apiText")
                    var precision = box(row, "precisionText")
                    compare(sdk.left, box(first, "sdkLine").left, tag + " " + row.objectName)
                    compare(sdk.width, box(first, "sdkLine").width, tag + " " + row.objectName)
                    compare(api.right, box(first, "apiText").right, tag + " " + row.objectName)
                    compare(name.left, box(first, "nameColumn").left, tag + " " + row.objectName)
                    verify(api.width > 0 && precision.width > 0 && sdk.width > 0, tag)
                    verify(name.width >= 100, tag + " " + name.width)
                    if (mirrored) {
                        verify(name.left >= sdk.right, tag)
                        verify(sdk.left >= api.right, tag)
                        verify(api.left >= 0, tag)
                    } else {
                        verify(sdk.left >= name.right, tag)
                        verify(api.left >= sdk.right, tag)
                        verify(api.right <= row.width, tag)
                    }
                    if (row.objectName === "projectRow") {
                        var kebab = box(row, "projectMenuButton")
                        if (mirrored)
                            verify(kebab.right <= api.left, tag)
                        else
                            verify(kebab.left >= api.right, tag)
                    } else {
                        var percent = box(row, "taskPercent")
                        compare(percent.item.text, mirrored ? "%42" : "42%", tag)
                        if (mirrored)
                            verify(percent.right <= api.left, tag)
                        else
                            verify(percent.left >= api.right, tag)
                    }
                    // Under the pointer the row's actions stand beside the name, not over it.
                    mouseMove(row, row.width / 2, row.height / 2)
                    tryVerify(function () { return row.rowHovered }, 5000, tag)
                    var named = box(row, "nameColumn")
                    var actions = row.objectName === "projectRow" ? ["openEditorButton", "runButton"]
                                                                   : ["taskTitle", "cancelTaskButton"]
                    actions.forEach(function (action) {
                        var at = box(row, action)
                        if (mirrored)
                            verify(at.right <= named.left, tag + " " + action)
                        else
                            verify(at.left >= named.right, tag + " " + action)
                    })
                    mouseMove(page, 1, page.height - 1)
                })
                page.destroy()
            })
        }
    }
}
