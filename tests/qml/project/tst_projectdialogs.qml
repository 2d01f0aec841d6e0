import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.js 1.0 as Js
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme
import "qrc:/qml/project"
import "../fit/Placement.js" as Placement
import "../fit/TextFit.js" as TextFit
import "../fit"

Item {
    id: stage
    width: 1200
    height: 900
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    MirroredWindow {
        item: stage
        enabled: stage.LayoutMirroring.enabled
    }

    Component {
        id: importComponent
        ImportProjectPopup {}
    }
    Component {
        id: runComponent
        RunProjectDialog {}
    }
    Component {
        id: editorComponent
        RunEditorDialog {}
    }
    Component {
        id: ideComponent
        RunIdeDialog {}
    }
    Component {
        id: removeComponent
        RemoveProjectDialog {}
    }
    Component {
        id: missingFilesComponent
        MissingRunFilesDialog {}
    }

    TestCase {
        name: "ProjectDialogs"
        when: windowShown

        function init() {
            Bro.Driver.reset()
            Bro.Sdk.reset()
            Bro.Browser.reset()
        }

        function cleanup() {
            verify(Translations.use("en"))
            stage.LayoutMirroring.enabled = false
            stage.width = 1200
            stage.height = 900
        }

        function openImport() {
            var dialog = createTemporaryObject(importComponent, stage)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_importReadsOnlyAProjectFile_data() {
            var folder = "import/"
            return [
                { tag: "no extension", file: function () { return Bro.Driver.writeFile(folder + "Game.txt", "{}") },
                  error: true, text: "Choose a project file (*.project) or the folder that holds it." },
                { tag: "being typed", file: function () { return Bro.Driver.path(folder + "Gam") }, error: false },
                { tag: "missing file", file: function () { return Bro.Driver.path(folder + "None.project") },
                  error: true },
                { tag: "a folder", file: function () {
                    var file = Bro.Driver.writeFile(folder + "Dir.project/inside", "x")
                    return file.substring(0, file.lastIndexOf("/")) }, error: true },
                { tag: "not a project", file: function () { return Bro.Driver.writeFile(folder + "Junk.project", "text") },
                  error: true },
            ]
        }
        function test_importReadsOnlyAProjectFile(data) {
            var dialog = openImport()
            findChild(dialog.contentItem, "projectPathSelector").text = data.file()
            compare(findChild(dialog.contentItem, "importAlert").visible, data.error)
            if (data.error)
                compare(findChild(dialog.contentItem, "importAlert").text, data.text || "Project location path is invalid")
            verify(!findChild(dialog, "importButton").enabled)
            compare(findChild(dialog.contentItem, "projectNameField").text, "")
        }

        function test_importShowsTheSummaryAndImports() {
            var file = Bro.Driver.writeProject(Bro.Driver.path("import/Game"), "Game", "gantry-linux", "2.19.0")
            var dialog = openImport()
            findChild(dialog.contentItem, "projectPathSelector").text = file
            verify(!findChild(dialog.contentItem, "importAlert").visible)
            compare(findChild(dialog.contentItem, "projectNameField").text, "Game")
            compare(findChild(dialog.contentItem, "sdkField").text, "Gantry 2.19.0")
            var importButton = findChild(dialog, "importButton")
            verify(importButton.enabled)
            mouseClick(importButton)
            tryCompare(dialog, "visible", false)
            tryCompare(Bro.ProjectModel, "size", 1)
        }

        // A typed folder stands for the one project file in it; otherwise the popup says what it needs.
        function test_importFieldsLineUpAndTheButtonsFollowThem_data() {
            return test_removeDialogsPathsReadInOrder_data()
        }
        // The fields, narrow ones too, start where the title does, and the buttons come right after
        // the last field: no band is left empty between them. A low window scrolls the fields.
        function test_importFieldsLineUpAndTheButtonsFollowThem(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.width = data.width
            stage.height = data.height
            var file = Bro.Driver.writeProject(Bro.Driver.path("import/Game"), "Game", "gantry-linux", "2.19.0")
            var dialog = openImport()
            findChild(dialog.contentItem, "projectPathSelector").text = file
            waitForRendering(dialog.contentItem)
            var title = findChild(dialog, "popupTitle")
            var titleRect = title.mapToItem(null, 0, 0, title.width, title.height)
            ;["projectPathSelector", "projectNameField", "sdkField", "editionField", "typeField",
              "precisionField"].forEach(function (name) {
                var field = findChild(dialog.contentItem, name)
                var rect = field.mapToItem(null, 0, 0, field.width, field.height)
                if (stage.LayoutMirroring.enabled)
                    compare(rect.x + rect.width, titleRect.x + titleRect.width, name)
                else
                    compare(rect.x, titleRect.x, name)
            })
            var flick = findChild(dialog.contentItem, "importFieldsFlick")
            var fields = findChild(dialog.contentItem, "importFields")
            verify(flick.height <= fields.height, "an empty band of " + (flick.height - fields.height) + " px")
            var button = findChild(dialog, "importButton")
            var buttonRect = button.mapToItem(null, 0, 0, button.width, button.height)
            var flickBottom = flick.mapToItem(null, 0, flick.height).y
            verify(buttonRect.y - flickBottom <= 16, (buttonRect.y - flickBottom) + " px between the fields and the buttons")
            var dialogRect = dialog.contentItem.mapToItem(null, 0, 0, dialog.contentItem.width, dialog.contentItem.height)
            verify(buttonRect.y + buttonRect.height <= dialogRect.y + dialogRect.height + 1, "the buttons inside the dialog")
            compare(TextFit.problems(dialog.contentItem), [])
        }

        function test_importTakesAFolderWithOneProjectFile_data() {
            return [
                { tag: "one project file", files: ["Game"], name: "Game", text: "" },
                { tag: "no project file", files: [], name: "",
                  text: "This folder holds no project file (*.project). Choose the project's folder or its project file." },
                { tag: "two project files", files: ["Game", "Copy"], name: "",
                  text: "This folder holds several project files. Choose one of them." },
            ]
        }
        function test_importTakesAFolderWithOneProjectFile(data) {
            var relative = "import/" + data.files.length
            var folder = Bro.Driver.path(relative)
            verify(Bro.Driver.makeFolders([relative + "/data"]))
            Bro.Driver.writeFile(relative + "/notes.txt", "mine")
            for (var i = 0; i < data.files.length; ++i)
                Bro.Driver.writeProject(folder, data.files[i], "gantry-linux", "2.19.0")
            var dialog = openImport()
            findChild(dialog.contentItem, "projectPathSelector").text = folder + "/"
            var alert = findChild(dialog.contentItem, "importAlert")
            compare(alert.visible, data.text !== "")
            compare(alert.text, data.text)
            compare(findChild(dialog.contentItem, "projectNameField").text, data.name)
            var importButton = findChild(dialog, "importButton")
            compare(importButton.enabled, data.name !== "")
            if (data.name === "")
                return
            mouseClick(importButton)
            tryCompare(dialog, "visible", false)
            tryCompare(Bro.ProjectModel, "size", 1)
            compare(Bro.Driver.messages(), [])
        }

        function test_importRefusesAListedProject_data() {
            var rows = [{ tag: "its file", code: "en", width: 1200, height: 900, link: false }]
            ;[{ tag: "1335x834", width: 1280, height: 800 }, { tag: "1068x667", width: 1024, height: 640 }].forEach(function (size) {
                ;["en", "de", "ar", "fr", "ru", "zh_cn"].forEach(function (code) {
                    rows.push({ tag: size.tag + " " + code + ", a link to its folder", code: code, width: size.width,
                                height: size.height, link: true })
                })
            })
            return rows
        }
        // A project already in the list, under any name of its folder, is refused as soon as it is
        // chosen, as a folder without a project file is: in the popup, with IMPORT PROJECT off.
        function test_importRefusesAListedProject(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.width = data.width
            stage.height = data.height
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            verify(Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56) !== "")
            var file = Bro.Driver.path("projects/Game/Game.project")
            if (data.link) {
                var link = "links/" + data.code + data.width
                verify(Bro.Driver.makeLink(link, Bro.Driver.path("projects/Game")))
                file = Bro.Driver.path(link + "/Game.project")
            }
            var dialog = openImport()
            findChild(dialog.contentItem, "projectPathSelector").text = file
            var alert = findChild(dialog.contentItem, "importAlert")
            compare(alert.text, qsTranslate("QObject", "This project is already in your list as <b>%1</b>.").arg("\u2068Game\u2069"))
            verify(alert.visible)
            verify(findChild(dialog.contentItem, "projectPathSelector").error)
            compare(findChild(dialog.contentItem, "projectNameField").text, "Game")
            var importButton = findChild(dialog, "importButton")
            verify(!importButton.enabled)
            mouseClick(importButton)
            verify(dialog.opened)
            compare(Bro.Driver.messages(), [])
            waitForRendering(dialog.contentItem)
            compare(TextFit.problems(dialog.contentItem), [])
            // The refusal reads from the side the title starts at.
            var message = findChild(alert, "alertText")
            compare(message.effectiveHorizontalAlignment, data.code === "ar" ? Text.AlignRight : Text.AlignLeft)
        }

        // The summary is read, not typed: its fields take no focus, show no frame of an edited
        // field and keep what the file says.
        function test_importSummaryLooksAsReadOnlyAsItIs() {
            var file = Bro.Driver.writeProject(Bro.Driver.path("import/Game"), "Game", "gantry-linux", "2.19.0")
            var dialog = openImport()
            var path = findChild(dialog.contentItem, "projectPathSelector")
            path.text = file
            var value = findChild(findChild(dialog.contentItem, "projectNameField"), "value")
            mouseClick(value)
            verify(!value.activeFocus)
            verify(value.readOnly)
            compare(value.text, "Game")
            verify(!value.selectByMouse)
            compare(value.background.border.width, 1)
            verify(Qt.colorEqual(value.background.color, Theme.Palette.disabled))
        }

        // Each value keeps its label once filled, and reads as a name, not as the file's key.
        function test_importSummaryIsLabelledAndReadable_data() {
            return [
                { tag: "pro", code: "en", edition: "gantry", type: "bin_pro", shownEdition: "Gantry", shownType: "Pro" },
                { tag: "editor", code: "en", edition: "tessel", type: "bin_editor", shownEdition: "Tessel", shownType: "Editor" },
                { tag: "evaluation", code: "en", edition: "orrery", type: "evaluation", shownEdition: "Orrery",
                  shownType: "Evaluation Kit" },
                { tag: "unknown type", code: "en", edition: "cairn", type: "bin_future", shownEdition: "Cairn",
                  shownType: "bin_future" },
                { tag: "per-channel, de", code: "de", edition: "revel", type: "bin_channel", shownEdition: "Revel",
                  shownType: "Per-Channel" },
                { tag: "pro, ar", code: "ar", edition: "gantry", type: "bin_pro", shownEdition: "Gantry", shownType: "Pro" },
            ]
        }
        function test_importSummaryIsLabelledAndReadable(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            var file = Bro.Driver.writeProject(Bro.Driver.path("import/Game"), "Game", "gantry-linux", "2.19.0")
            verify(Bro.Driver.setSdkKeys(file, data.edition, data.type))
            var dialog = openImport()
            findChild(dialog.contentItem, "projectPathSelector").text = file
            var expected = { projectNameField: ["Name", "Game"], sdkField: ["SDK", "Gantry 2.19.0"],
                             editionField: ["Edition", data.shownEdition],
                             typeField: ["Type", qsTranslate("ImportProjectPopup", data.shownType)],
                             precisionField: ["Precision", qsTranslate("ImportProjectPopup", "Float")] }
            Object.keys(expected).forEach(function (name) {
                var field = findChild(dialog.contentItem, name)
                var label = findChild(field, "label")
                var value = findChild(field, "value")
                compare(label.text, qsTranslate("ImportProjectPopup", expected[name][0]), name)
                verify(label.visible && label.height > 0, name)
                compare(value.text, expected[name][1], name)
                // The label sits above its value, at the same start edge.
                verify(label.mapToItem(field, 0, label.height).y <= value.mapToItem(field, 0, 0).y, name)
                compare(value.Accessible.name, label.text)
            })
            if (data.code === "en")
                compare(findChild(findChild(dialog.contentItem, "typeField"), "value").text, data.shownType)
            else
                verify(qsTranslate("ImportProjectPopup", "Precision") !== "Precision", "translated")
        }

        function test_anUnknownPrecisionIsNamedSo() {
            var file = Bro.Driver.writeProject(Bro.Driver.path("import/Odd"), "Odd", "gantry-linux", "2.19.0")
            verify(Bro.Driver.setPrecision(file, 2))
            var dialog = openImport()
            findChild(dialog.contentItem, "projectPathSelector").text = file
            compare(findChild(dialog.contentItem, "precisionField").text, "<Unknown precision>")
        }

        function projectWith(settingsKey, debug, microprofile) {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            var settings = Bro.Project.getProject(id)[settingsKey]
            settings.debug = debug
            settings.microprofile = microprofile
            return { id: id, settings: settings }
        }

        // The custom application replaces the binary; debug and microprofile stay as they were.
        function test_aCustomRunKeepsDebugAndMicroprofile() {
            var project = projectWith("runSettings", true, true)
            var dialog = createTemporaryObject(runComponent, stage, {
                projectId: project.id, sdkVersion: "2.19.0", settings: project.settings, binType: 1 })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var app = findChild(dialog.contentItem, "applicationBox")
            app.currentIndex = 1
            verify(dialog.custom)
            verify(!findChild(dialog.contentItem, "debugBox").visible)
            findChild(dialog.contentItem, "debugBox").checked = false
            findChild(dialog.contentItem, "binaryField").text = "game.bin"
            mouseClick(findChild(dialog, "runButton"))
            tryCompare(dialog, "visible", false)
            var stored = Bro.Project.getProject(project.id).runSettings
            compare(stored.filename, "game.bin")
            verify(stored.debug)
            verify(stored.microprofile)
        }

        // Without Remember the project keeps its settings.
        function test_aRunNotRememberedLeavesTheProject() {
            var project = projectWith("editSettings", false, false)
            var dialog = createTemporaryObject(editorComponent, stage, {
                projectId: project.id, sdkVersion: "2.19.0", settings: project.settings, binType: 1 })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var remember = findChild(dialog.contentItem, "rememberBox")
            verify(remember.checked)
            mouseClick(remember)
            verify(!remember.checked)
            findChild(dialog.contentItem, "argumentsField").text = "-extra"
            mouseClick(findChild(dialog, "runButton"))
            tryCompare(dialog, "visible", false)
            compare(Bro.Project.getProject(project.id).editSettings.args, "")
        }

        // Where the dialog and each named control are, in the stage's coordinates.
        function geometry(dialog, names) {
            var places = { dialog: [dialog.x, dialog.y, dialog.width, dialog.height] }
            names.forEach(function (name) {
                var item = findChild(dialog, name)
                var at = item.mapToItem(stage, 0, 0)
                places[name] = [at.x, at.y, item.width, item.height]
            })
            return JSON.stringify(places)
        }

        function test_aChoiceLeavesTheRunDialogInPlace_data() {
            return [
                { tag: "Debug, run options", component: runComponent, settingsKey: "runSettings", debug: true,
                  change: function (dialog) { mouseClick(findChild(dialog.contentItem, "debugBox")) } },
                { tag: "Debug, editor options", component: editorComponent, settingsKey: "editSettings", debug: true,
                  change: function (dialog) { mouseClick(findChild(dialog.contentItem, "debugBox")) } },
                { tag: "another application", component: runComponent, settingsKey: "runSettings",
                  change: function (dialog) { findChild(dialog.contentItem, "applicationBox").currentIndex = 1 } },
            ]
        }
        // Ticking a box or choosing another application leaves the dialog and every control where
        // they were: nothing moves under the pointer.
        function test_aChoiceLeavesTheRunDialogInPlace(data) {
            var project = projectWith(data.settingsKey, false, false)
            var dialog = createTemporaryObject(data.component, stage, {
                projectId: project.id, sdkVersion: "2.19.0", settings: project.settings, binType: 1 })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var names = ["argumentsField", "rememberBox", "runButton"]
            var before = geometry(dialog, names)
            data.change(dialog)
            waitForRendering(dialog.contentItem)
            compare(geometry(dialog, names), before)
            // Microprofile does not apply to a Debug run: it stays in sight, disabled.
            if (data.debug) {
                var microprofile = findChild(dialog.contentItem, "microprofileBox")
                verify(microprofile.visible)
                verify(!microprofile.enabled)
            }
        }

        function test_theRunOptionsStandEvenly_data() {
            var rows = []
            ;["en", "de", "ar"].forEach(function (code) {
                rows.push({ tag: code + ", release", code: code, binType: 0, custom: false })
                rows.push({ tag: code + ", development", code: code, binType: 1, custom: false })
                rows.push({ tag: code + ", another application", code: code, binType: 1, custom: true })
            })
            return rows
        }
        // The options of the chosen application keep the same distance to the list above them as
        // to Arguments below them: no empty band stands between them and Arguments.
        function test_theRunOptionsStandEvenly(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.width = 1335
            stage.height = 834
            var project = projectWith("runSettings", false, false)
            var dialog = createTemporaryObject(runComponent, stage, {
                projectId: project.id, sdkVersion: "2.19.0", settings: project.settings, binType: data.binType })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var app = findChild(dialog.contentItem, "applicationBox")
            if (data.custom)
                app.currentIndex = 1
            waitForRendering(dialog.contentItem)
            var shown = (data.custom ? ["binaryField"] : ["debugBox", "microprofileBox"])
                .map(function (name) { return findChild(dialog.contentItem, name) })
                .filter(function (item) { return item.visible })
            function top(item) { return item.mapToItem(stage, 0, 0).y }
            var above = top(shown[0]) - (top(app) + app.height)
            var last = shown[shown.length - 1]
            var args = findChild(dialog.contentItem, "argumentsField")
            var below = top(args) - (top(last) + last.height)
            verify(Math.abs(above - below) <= 1, "above the options " + above + ", below them " + below)
        }

        function test_theRunDialogsStartAtTheTitlesSide_data() {
            var rows = []
            ;["en", "ar"].forEach(function (code) {
                rows.push({ tag: code + ", run", code: code, component: runComponent, settingsKey: "runSettings" })
                rows.push({ tag: code + ", another application", code: code, component: runComponent,
                            settingsKey: "runSettings", custom: true })
                rows.push({ tag: code + ", editor", code: code, component: editorComponent, settingsKey: "editSettings" })
                rows.push({ tag: code + ", IDE", code: code, component: ideComponent })
            })
            return rows
        }
        // Labels and check boxes start on the title's side, where the fields do: the right one in
        // Arabic.
        function test_theRunDialogsStartAtTheTitlesSide(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            var project = data.settingsKey ? projectWith(data.settingsKey, false, false)
                                           : { id: "", settings: { tool: Pr.IdeSettings.Custom, appName: "", args: "" } }
            var properties = { projectId: project.id, sdkVersion: "2.19.0", settings: project.settings }
            if (data.settingsKey)
                properties.binType = 1
            var dialog = createTemporaryObject(data.component, stage, properties)
            dialog.open()
            tryCompare(dialog, "opened", true)
            if (data.custom)
                findChild(dialog.contentItem, "applicationBox").currentIndex = 1
            waitForRendering(dialog.contentItem)
            compare(Placement.dialogItemsOffStart(dialog), [])
        }

        function test_removeDialogShowsTheFolderItDeletes_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // Delete All takes the folder of the project file, whatever that is: the dialog names it,
        // whole, in every language.
        function test_removeDialogShowsTheFolderItDeletes(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var name = "Game" + new Array(12).join("_Folder")
            var id = Bro.Driver.addProject(name, "gantry-linux", "2.19.0", 56)
            verify(id !== "")
            var dialog = createTemporaryObject(removeComponent, stage, { projectId: id })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var folder = findChild(dialog.contentItem, "projectFolder")
            compare(shown(folder.text), Bro.Driver.path("projects/" + name))
            verify(folder.lineCount > 1, folder.lineCount)
            compare(TextFit.problems(dialog.contentItem), [])
            verify(dialog.y >= 0 && dialog.y + dialog.height <= stage.height, dialog.height)
        }

        // A text as it reads, without the marks that keep a path whole and in its direction.
        function shown(text) {
            return text.replace(/[\u2066\u2068\u2069\u2060]/g, "").replace(/\u00a0/g, " ")
        }

        // The document positions of a text's characters that show, with their characters.
        function shownCharacters(edit) {
            var characters = []
            for (var at = 0; at < edit.length; ++at) {
                var character = edit.getText(at, at + 1)
                if (/^[\u2066\u2068\u2069\u2060]$/.test(character))
                    continue
                characters.push({ at: at, text: character === "\u00a0" ? " " : character })
            }
            return characters
        }

        // Where the path stands in the text: on lines of its own, each read left to right and the
        // next below it, a line ending only after a slash, so that no folder's name is broken.
        function checkPathReadsInOrder(edit, path, tag) {
            var characters = shownCharacters(edit)
            var text = characters.map(function (character) { return character.text }).join("")
            var start = text.indexOf(path)
            verify(start >= 0, tag + ": " + text)
            var rects = characters.map(function (character) { return edit.positionToRectangle(character.at) })
            var lines = 1
            for (var i = start + 1; i < start + path.length; ++i) {
                if (rects[i].y === rects[i - 1].y) {
                    verify(rects[i].x > rects[i - 1].x, tag + ": \"" + text.substr(i - 1, 2) + "\" at " + (i - start)
                           + " reads " + rects[i - 1].x + ", " + rects[i].x)
                    continue
                }
                verify(rects[i].y > rects[i - 1].y, tag + ": a line above the one before at " + (i - start))
                compare(path[i - start - 1], "/", tag + ": the line before \"" + path.substr(i - start) + "\"")
                ++lines
            }
            if (start > 0)
                verify(rects[start].y > rects[start - 1].y, tag + ": words before the path on its line")
            var after = start + path.length
            while (after < characters.length && /^\s$/.test(characters[after].text))
                ++after
            if (after < characters.length)
                verify(rects[after].y > rects[start + path.length - 1].y, tag + ": \"" + text.substr(after, 8)
                       + "\" after the path on its line")
            return lines
        }

        function test_removeDialogsPathsReadInOrder_data() {
            var rows = []
            ;[{ tag: "1335x834", width: 1280, height: 800 }, { tag: "1068x667", width: 1024, height: 640 }].forEach(function (size) {
                ;["en", "de", "ar"].forEach(function (code) {
                    rows.push({ tag: size.tag + " " + code, code: code, width: size.width, height: size.height })
                })
            })
            return rows
        }
        // The folders that Keep Data keeps and the one Delete All deletes read whole and in order,
        // in a right-to-left sentence too, their names unbroken where the line is full.
        function test_removeDialogsPathsReadInOrder(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.width = data.width
            stage.height = data.height
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var name = "Oil Rig Sample-Game"
            var id = Bro.Driver.addProject(name, "gantry-linux", "2.19.0", 56)
            verify(id !== "")
            var dialog = createTemporaryObject(removeComponent, stage, { projectId: id })
            dialog.open()
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            var folder = Bro.Driver.path("projects/" + name)
            var choices = findChild(dialog.contentItem, "removeChoices")
            var lines = checkPathReadsInOrder(choices, folder + "/data/", data.tag + " data")
            verify(lines > 1, "the data folder on " + lines + " line")
            checkPathReadsInOrder(choices, folder + "/source/", data.tag + " source")
            checkPathReadsInOrder(findChild(dialog.contentItem, "projectFolder"), folder, data.tag + " folder")
            compare(TextFit.problems(dialog.contentItem), [])
        }

        // Names from outside fill only their own places in a sentence: a "%1" or "%2" in one stays
        // text, and a direction override in a project's name is shown, not obeyed.
        function test_namesFromOutsideFillOnlyTheirPlaces() {
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var folder = "projects/100%1 done"
            var id = Bro.Driver.addProjectIn(folder, "Game", "gantry-linux", "2.19.0", 56)
            verify(id !== "")
            verify(Bro.Driver.setDisplayName(id, "\u202E%2 giR"))
            var remove = createTemporaryObject(removeComponent, stage, { projectId: id })
            remove.open()
            tryCompare(remove, "opened", true)
            waitForRendering(remove.contentItem)
            var choices = findChild(remove.contentItem, "removeChoices")
            checkPathReadsInOrder(choices, Bro.Driver.path(folder) + "/data/", "data")
            checkPathReadsInOrder(choices, Bro.Driver.path(folder) + "/source/", "source")
            remove.close()
            var missing = createTemporaryObject(missingFilesComponent, stage,
                                                { projectId: id, missing: ["bin/libEngine.so"] })
            var text = findChild(missing.contentItem, "missingRunFilesText").text
            verify(text.indexOf("<b>\u2068[U+202E]%2 giR\u2069</b> ") > 0, text)
            compare(text.split(Js.Str.unbrokenName("bin/libEngine.so")).length, 2, text)
        }

        function test_removeDialogNamesTheProjectsInside_data() {
            return [{ tag: "en", code: "en" }, { tag: "de", code: "de" }, { tag: "ar", code: "ar" }]
        }
        // Projects that an earlier version let the user make inside this one's folder stay through
        // either button, and the dialog names each by its name and its folder, as the message after
        // does: two may have the same name. A project with none inside names none.
        function test_removeDialogNamesTheProjectsInside(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Basics", "gantry-linux", "2.19.0", 56)
            var other = Bro.Driver.addProject("Other", "gantry-linux", "2.19.0", 56)
            verify(id !== "" && other !== "")
            verify(Bro.Driver.addProjectIn("projects/Basics/tools", "MyGame", "gantry-linux", "2.19.0", 56) !== "")
            verify(Bro.Driver.addProjectIn("projects/Basics/more", "MyGame", "gantry-linux", "2.19.0", 56) !== "")
            var dialog = createTemporaryObject(removeComponent, stage, { projectId: id })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var inside = findChild(dialog.contentItem, "projectsInside")
            verify(inside.visible)
            var named = ["projects/Basics/tools", "projects/Basics/more"].map(function (folder) {
                return "<br><b>\u2068MyGame\u2069</b><br>" + Js.Str.wholePath(Bro.Driver.path(folder))
            })
            compare(inside.text.split("<br>").length, 5, inside.text)
            verify(inside.text.indexOf("(") < 0, inside.text)
            named.forEach(function (line) { verify(inside.text.indexOf(line) > 0, inside.text) })
            verify(inside.text.indexOf(qsTranslate("RemoveProjectDialog",
                                                   "These projects inside its folder stay, with the folders that hold them:%1")
                                       .arg("")) === 0, inside.text)
            compare(TextFit.problems(dialog.contentItem), [])
            dialog.close()
            tryCompare(dialog, "visible", false)
            dialog = createTemporaryObject(removeComponent, stage, { projectId: other })
            dialog.open()
            tryCompare(dialog, "opened", true)
            verify(!findChild(dialog.contentItem, "projectsInside").visible)
        }

        function test_removeDialogNamesWhatKeepDataKeeps_data() {
            return test_removeDialogShowsTheFolderItDeletes_data()
        }
        // The choices name the project's own data and source folders, and each button by the words
        // it shows, in every language.
        function test_removeDialogNamesWhatKeepDataKeeps(data) {
            verify(Translations.use(data.code))
            var mirrored = data.code === "ar"
            stage.LayoutMirroring.enabled = mirrored
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            verify(id !== "")
            var dialog = createTemporaryObject(removeComponent, stage, { projectId: id })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var choicesText = findChild(dialog.contentItem, "removeChoices")
            var choices = choicesText.getText(0, choicesText.length).replace(/\u00a0/g, " ").replace(/\u2060/g, "")
            var folder = Bro.Driver.path("projects/Game")
            verify(choices.indexOf(folder + "/data/") >= 0, choices)
            verify(choices.indexOf(folder + "/source/") >= 0, choices)
            verify(choices.indexOf("%") < 0, choices)
            var caption = findChild(dialog.contentItem, "projectFolderCaption").text
            var deleteAll = findChild(dialog, "deleteAllButton").text
            verify(choices.indexOf(deleteAll) >= 0 && caption.indexOf(deleteAll) >= 0, deleteAll + ": " + caption)
            verify(choices.indexOf(findChild(dialog, "keepDataButton").text) >= 0, choices)
            // The paths read left to right and the names in their own direction, each isolated
            // from the sentence around it, so that the sentence's words set its direction.
            verify(choices.indexOf("\u2066" + folder + "/data/\u2069") >= 0, choices)
            verify(choices.indexOf("\u2066" + folder + "/source/\u2069") >= 0, choices)
            verify(choices.indexOf("\u2068" + deleteAll + "\u2069") >= 0, choices)
            verify(caption.indexOf("\u2068" + deleteAll + "\u2069") >= 0, caption)
            // The texts start at the layout's edge, and the buttons in its order.
            ;["removeChoices", "projectFolderCaption", "projectFolder"].forEach(function (name) {
                compare(findChild(dialog.contentItem, name).effectiveHorizontalAlignment,
                        mirrored ? Text.AlignRight : Text.AlignLeft, name)
            })
            var order = ["deleteAllButton", "keepDataButton", "cancelButton"].map(function (name) {
                var button = findChild(dialog, name)
                return button.mapToItem(dialog.contentItem, 0, 0).x
            })
            verify(mirrored ? order[0] > order[1] && order[1] > order[2] : order[0] < order[1] && order[1] < order[2],
                   order)
        }

        function test_keepDataNamesWhatStays_data() {
            return [
                { tag: "en", code: "en", stays: "worlds", goes: "engine", projectFile: "project file" },
                { tag: "ru", code: "ru", stays: "миров", goes: "движка", projectFile: "файла проекта" },
                { tag: "de", code: "de", stays: "Welten", goes: "Engine", projectFile: "Projektdatei" },
                { tag: "fr", code: "fr", stays: "mondes", goes: "moteur", projectFile: "fichier de projet" },
                { tag: "ar", code: "ar", stays: "عوالم", goes: "المحرك", projectFile: "ملف المشروع" },
                { tag: "zh_cn", code: "zh_cn", stays: "世界", goes: "引擎", projectFile: "项目文件" },
            ]
        }
        // Keep Data keeps the project's own data in the data folder, not the engine's files there,
        // and the project file beside its sources: the list says so in every language, in its four
        // items, and no longer offers the whole data folder.
        function test_keepDataNamesWhatStays(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            verify(Bro.Driver.installSdk("gantry-linux", "2.19.0", 56))
            var id = Bro.Driver.addProject("Game", "gantry-linux", "2.19.0", 56)
            verify(id !== "")
            var dialog = createTemporaryObject(removeComponent, stage, { projectId: id })
            dialog.open()
            tryCompare(dialog, "opened", true)
            var choices = findChild(dialog.contentItem, "removeChoices")
            var blocks = shown(choices.getText(0, choices.length)).split("\u2029")
            compare(blocks.length, 6, blocks.join("\n"))
            var folder = Bro.Driver.path("projects/Game")
            var dataItem = blocks[2]
            verify(dataItem.indexOf(folder + "/data/") >= 0, dataItem)
            verify(dataItem.indexOf(data.stays) >= 0 && dataItem.indexOf(data.goes) >= 0, dataItem)
            var sourceItem = blocks[3]
            verify(sourceItem.indexOf(folder + "/source/") >= 0, sourceItem)
            verify(sourceItem.indexOf(data.projectFile) >= 0, sourceItem)
        }
    }
}
