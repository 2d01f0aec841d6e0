import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.js 1.0 as Js
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme
import "qrc:/qml/project"
import "qrc:/qml/project/migrate_dialog"
import "../fit/Placement.js" as Placement
import "../fit/TextFit.js" as TextFit
import "../fit"

// The upgrade, migration report and cross-OS dialogs, and every project dialog's texts in every
// language.
Item {
    id: root
    width: 1280
    height: 900
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    MirroredWindow {
        item: root
        enabled: root.LayoutMirroring.enabled
    }

    Component {
        id: treeComponent
        TreeCheckBox {
            text: "Patch Project Files"
            model: [{ key: Pr.Enum.MigrationFlags.Source, value: "C++ Files" },
                    { key: Pr.Enum.MigrationFlags.VsCode, value: "VS Code Files" }]
        }
    }
    Component {
        id: problemsComponent
        MigrationProblemsDialog {}
    }
    Component {
        id: foreignComponent
        ForeignOsDetectedDialog {}
    }
    Component {
        id: needsUpgradeComponent
        CrossOsNeedsUpgradeDialog {}
    }
    Component {
        id: choiceComponent
        CrossOsChoiceDialog {}
    }
    Component {
        id: removalComponent
        RemoveCrossOsDialog {}
    }
    Component {
        id: createComponent
        CreateProjectDialog {}
    }
    Component {
        id: configureComponent
        ConfigureProjectDialog {}
    }
    Component {
        id: migrateComponent
        MigrateProjectDialog {}
    }
    Component {
        id: pluginComponent
        PluginDialog {}
    }
    Component {
        id: addonComponent
        AddonDialog {}
    }
    Component {
        id: assetComponent
        AssetDialog {}
    }

    TestCase {
        name: "UpgradeDialogs"
        when: windowShown

        function open(component, properties) {
            var dialog = createTemporaryObject(component, root, properties || {})
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function child(dialog, name) {
            var found = findChild(dialog.contentItem, name)
            verify(found, name)
            return found
        }

        function setLanguage(code) {
            verify(Translations.use(code))
            root.LayoutMirroring.enabled = code === "ar"
        }

        function init() {
            Bro.Driver.reset()
            Bro.Sdk.reset()
            Bro.Session.state = Bro.SessionPresenter.AuthorizedOnline
        }

        // First Person with an older version than the projects' 1.2.0_3 and, when asked, a newer
        // one for 2.21 of 3 MiB.
        function offerFirstPerson(newer) {
            var versions = [{ version: "1.1.0_2", dependency: ["2.18.1"] }]
            if (newer)
                versions.unshift({ version: "2.0.0_12", dependency: ["2.21.0"], size: 3145728 })
            return Bro.Driver.offerTemplate("first-person", "First Person", versions)
        }

        function cleanup() {
            setLanguage("en")
            root.width = 1280
            root.height = 900
        }

        // Unticking the root hides and unticks its choices: no flag goes out.
        function test_patchTree() {
            var tree = createTemporaryObject(treeComponent, root)
            compare(tree.count, 2)
            compare(tree.getFlags(), Pr.Enum.MigrationFlags.Source | Pr.Enum.MigrationFlags.VsCode)
            var first = findChild(tree, "treeChoice0")
            first.checked = false
            compare(tree.getFlags(), Pr.Enum.MigrationFlags.VsCode)
            tree.checked = false
            verify(!first.visible)
            verify(!findChild(tree, "treeChoice1").checked)
            compare(tree.getFlags(), 0)
            tree.checked = true
            compare(tree.getFlags(), Pr.Enum.MigrationFlags.Source | Pr.Enum.MigrationFlags.VsCode)
        }

        function test_problemsReport_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // Sixty errors: the presenter hands over fifty and the count of the rest. Errors and the
        // backup path are shown as they are, markup included, and the path still opens its folder.
        function test_problemsReport(data) {
            setLanguage(data.code)
            var errors = ["<b>bold</b> is no markup"]
            for (var i = 1; i < 50; ++i)
                errors.push("error " + i)
            var backupPath = Bro.Driver.path("projects/P<1>_backup")
            var backupUrl = "file://" + backupPath
            var dialog = open(problemsComponent, {
                failed: true, errors: errors, omittedErrorCount: 10,
                logs: [{ title: "source_migration.log", url: "file:///tmp/p/source_migration.log" }],
                backup: { path: backupPath, url: backupUrl }
            })
            var list = child(dialog, "errorList")
            compare(list.count, 50)
            compare(child(dialog, "omittedErrors").text, qsTranslate("MigrationProblemsDialog", "...and %1 more.").arg(10))
            verify(child(dialog, "scriptFailed").visible)
            var first = findChild(list, "error0")
            compare(first.text, "<b>bold</b> is no markup")
            compare(first.textFormat, Text.PlainText)

            var box = child(dialog, "backupBox")
            verify(box.visible)
            verify(box.text.indexOf("P&lt;1&gt;_backup") >= 0, box.text)
            verify(box.text.indexOf("P<1>") < 0, box.text)
            box.linkActivated("backup")
            dialog.openLocal("log:0")
            var opened = Bro.Driver.openedUrls().map(decodeURIComponent)
            compare(opened, [backupUrl, "file:///tmp/p/source_migration.log"])
            compare(TextFit.problems(dialog.contentItem), [])
        }

        // Links of the report's own texts open only when they are web addresses.
        function test_problemsReportOpensOnlyItsOwnFiles() {
            var dialog = open(problemsComponent, { errors: ["e"], backup: {} })
            verify(!child(dialog, "backupBox").visible)
            dialog.openLocal("backup")
            dialog.openLocal("log:3")
            compare(Bro.Driver.openedUrls(), [])
            findChild(dialog.contentItem, "nextStep2").linkActivated(Bro.Links.help)
            compare(Bro.Driver.openedUrls(), [Bro.Links.help])
        }

        function test_foreignProject_data() {
            return [
                { tag: "no SDK for this system", install: false, enabled: false, code: "en" },
                { tag: "its SDK installed here", install: true, enabled: true, code: "en" },
                { tag: "no SDK, under Arabic", install: false, enabled: false, code: "ar" },
            ]
        }
        // UPGRADE needs an SDK of the project's version for this system, installed or offered.
        function test_foreignProject(data) {
            setLanguage(data.code)
            if (data.install)
                verify(Bro.Driver.installSdk("sdk-linux", "2.19.1", 56))
            var id = Bro.Driver.addProject("Win", "sdk-win", "2.19.1", 56, "win")
            verify(id !== "")
            var dialog = open(foreignComponent, { projectId: id, foreignOs: "Windows <10>" })
            verify(child(dialog, "foreignOsText").text.indexOf("Windows &lt;10&gt;") >= 0)
            compare(child(dialog, "sdkUnavailableWarning").visible, !data.install)
            verify(!child(dialog, "sdkDownloadInfo").visible)
            var upgrade = child(dialog, "upgradeButton")
            compare(upgrade.enabled, data.enabled)
            compare(TextFit.problems(dialog.contentItem), [])
            if (!data.enabled)
                return
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "opened", false)
            tryVerify(function () { return Bro.Driver.taskCalls().length === 1 })
            compare(Bro.Driver.taskCalls(), ["createCrossOsUpgradeTask " + id])
        }

        function test_crossOsQuestions_data() {
            return [
                { tag: "choice: Return keeps", component: choiceComponent, key: Qt.Key_Return, signal: "keepCrossOs" },
                { tag: "choice: Escape answers nothing", component: choiceComponent, key: Qt.Key_Escape, signal: "" },
                { tag: "removal: Return cancels", component: removalComponent, key: Qt.Key_Return, signal: "" },
                { tag: "removal: Escape cancels", component: removalComponent, key: Qt.Key_Escape, signal: "" },
            ]
        }
        function test_crossOsQuestions(data) {
            var dialog = open(data.component)
            var answers = []
            if (dialog.keepCrossOs) {
                dialog.keepCrossOs.connect(function () { answers.push("keepCrossOs") })
                dialog.dropCrossOs.connect(function () { answers.push("dropCrossOs") })
            } else {
                dialog.confirmed.connect(function () { answers.push("confirmed") })
            }
            keyClick(data.key)
            tryCompare(dialog, "opened", false)
            compare(answers, data.signal === "" ? [] : [data.signal])
        }

        // Removing cross-OS support takes the button itself.
        function test_removalConfirmedByItsButton() {
            var dialog = open(removalComponent)
            var confirmed = 0
            dialog.confirmed.connect(function () { ++confirmed })
            mouseClick(child(dialog, "removeCrossOsButton"))
            tryCompare(dialog, "opened", false)
            compare(confirmed, 1)
        }

        function test_upgradeOntoATemplate_data() {
            return [
                { tag: "the SDK's empty template, installed", fromTemplate: false, online: true, catalogue: false,
                  expected: "template_empty_cpp1.0.0_1linux", notice: "" },
                { tag: "a newer version of the project's template", fromTemplate: true, online: true, catalogue: true,
                  expected: "template_first-person2.0.0_12linux", notice: "required" },
                { tag: "offline, no version known", fromTemplate: true, online: false, catalogue: false,
                  expected: "", notice: "offline" },
                { tag: "online, no version known", fromTemplate: true, online: true, catalogue: false,
                  expected: "", notice: "required" },
            ]
        }
        // An SDK whose projects are made from templates names the template the project moves onto:
        // for a plain project the SDK's installed empty template, for one made from a template a
        // newer version of it, which downloads with the upgrade. Without a version the upgrade
        // cannot start.
        function test_upgradeOntoATemplate(data) {
            Bro.Session.state = data.online ? Bro.SessionPresenter.AuthorizedOnline
                                            : Bro.SessionPresenter.AuthorizedOffline
            verify(Bro.Driver.installSdk("tessel-2.19", "2.19.0", 56))
            verify(Bro.Driver.installSdk("tessel-2.21", "2.21.0", 58))
            verify(Bro.Driver.installTemplate("empty_cpp", "1.0.0_1", "2.21.0", true) !== "")
            verify(offerFirstPerson(data.catalogue))
            var projectId = data.fromTemplate
                    ? Bro.Driver.addTemplateProject("Runner", "tessel-2.19", "2.19.0", 56, "first-person", "1.2.0_3")
                    : Bro.Driver.addTemplateProject("Plain", "tessel-2.19", "2.19.0", 56)
            verify(projectId !== "")
            var dialog = open(migrateComponent, { project: Bro.Project.getProject(projectId), projectId: projectId,
                                                  sdk: Bro.Project.getSdkById("tessel-2.21") })
            verify(dialog.areTemplatesSupported)
            compare(dialog.templateId, data.expected)
            var notice = child(dialog, "templateNotice")
            var offline = qsTranslate("MigrateProjectDialog", "The template required to upgrade your project is not available offline. It will be downloaded to the <b>Template Installation Path</b> automatically during the upgrade process. Please connect to the internet and try again.")
            var required = qsTranslate("MigrateProjectDialog", "The %1 Template (%2) is required. It will be downloaded to the <b>Template Installation Path</b> automatically during the project upgrade.")
                    .arg("First Person").arg(Js.Str.bytesToString(data.expected !== "" ? 3145728 : 0))
            compare(notice.text, { "": "", offline: offline, required: required }[data.notice])
            compare(notice.visible, data.notice !== "")
            var upgrade = child(dialog, "upgradeProjectButton")
            compare(upgrade.enabled, data.expected !== "")
            if (!upgrade.enabled)
                return
            var accepted = []
            dialog.accepted.connect(function (migrate, flags, backup, backupPath, templateId) { accepted.push(templateId) })
            mouseClick(upgrade)
            compare(accepted, [data.expected])
        }

        function test_aBackupFolderThatHoldsSomethingIsFlagged_data() {
            var rows = []
            ;[{ tag: "1335x834", width: 1280, height: 800 }, { tag: "1068x667", width: 1024, height: 640 }].forEach(function (size) {
                ;["en", "de", "ar", "fr", "ru", "zh_cn"].forEach(function (code) {
                    rows.push({ tag: size.tag + " " + code, code: code, width: size.width, height: size.height })
                })
            })
            return rows
        }
        // A backup goes only into a folder that holds nothing. One that holds the user's files is
        // flagged under the field as the create form flags its folder, and UPGRADE PROJECT stays
        // off until another folder is chosen or no backup is made.
        function test_aBackupFolderThatHoldsSomethingIsFlagged(data) {
            setLanguage(data.code)
            root.width = data.width
            root.height = data.height
            verify(Bro.Driver.installSdk("sdk-1", "2.19.0", 56))
            verify(Bro.Driver.installSdk("sdk-2", "2.19.1", 56))
            var id = Bro.Driver.addProject("P", "sdk-1", "2.19.0", 56)
            verify(id !== "")
            verify(Bro.Driver.writeFile("projects/Old backup/notes.txt", "mine") !== "")
            var dialog = open(migrateComponent, { project: Bro.Project.getProject(id), projectId: id,
                                                  sdk: Bro.Project.getSdkById("sdk-2") })
            var warning = child(dialog, "backupFolderWarning")
            var upgrade = child(dialog, "upgradeProjectButton")
            verify(!warning.visible)
            verify(upgrade.enabled)

            dialog.backupPath = Bro.Driver.path("projects/Old backup")
            compare(warning.text, qsTranslate("QObject", "Backup location is not empty"))
            verify(warning.visible)
            verify(!upgrade.enabled)
            verify(Qt.colorEqual(warning.color, Theme.Palette.error))
            waitForRendering(dialog.contentItem)
            var field = child(dialog, "backupLocationField")
            var below = warning.mapToItem(field, 0, 0).y
            verify(below >= field.height, "under the field: " + below + " against " + field.height)
            compare(warning.width, field.width)
            compare(warning.effectiveHorizontalAlignment, data.code === "ar" ? Text.AlignRight : Text.AlignLeft)
            compare(TextFit.problems(dialog.contentItem), [])

            mouseClick(child(dialog, "makeBackupBox"))
            verify(!warning.visible)
            verify(upgrade.enabled)
            mouseClick(child(dialog, "makeBackupBox"))
            verify(!upgrade.enabled)
            dialog.backupPath = Bro.Driver.path("projects/New backup")
            verify(!warning.visible)
            verify(upgrade.enabled)
        }

        function test_textsFit_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // Every dialog shows each text whole and inside itself, in every language, each of its
        // labels, boxes and buttons starting on the title's side.
        function test_textsFit(data) {
            setLanguage(data.code)
            verify(Bro.Driver.installSdk("sdk-1", "2.19.0", 56))
            verify(Bro.Driver.installSdk("sdk-2", "2.19.1", 56))
            verify(Bro.Driver.installSdk("sdk-3", "2.21.0", 58))
            verify(offerFirstPerson(true))
            var cross = Bro.Driver.addCrossOsProject("P", "sdk-1", "2.19.0", 56)
            var project = Bro.Project.getProject(cross)
            var runner = Bro.Driver.addTemplateProject("Runner", "sdk-1", "2.19.0", 56, "first-person", "1.2.0_3")
            var dialogs = [
                [createComponent, {}],
                [configureComponent, { project: project, projectId: cross, projectPath: Bro.Project.getProjectPath(cross),
                                       selectLatest: true, upgradable: true }],
                [migrateComponent, { project: project, projectId: cross, sdk: Bro.Project.getSdkById("sdk-2") }],
                [migrateComponent, { project: Bro.Project.getProject(runner), projectId: runner,
                                     sdk: Bro.Project.getSdkById("sdk-3") }],
                [problemsComponent, { failed: true, errors: ["e"], omittedErrorCount: 3,
                                      logs: [{ title: "content_migration.log", url: "file:///tmp/c.log" }],
                                      backup: { path: "/tmp/P_backup", url: "file:///tmp/P_backup" } }],
                [foreignComponent, { projectId: "", foreignOs: "Windows" }],
                [needsUpgradeComponent, { projectId: cross }],
                [choiceComponent, {}],
                [removalComponent, {}],
                [pluginComponent, { model: Bro.Driver.pluginModel([{ id: "Alpha", section: "Tools", required: [], checked: true }]) }],
                [addonComponent, { sdkVersion: "2.19.1" }],
                [assetComponent, { sdkVersion: "2.19.1" }],
            ]
            for (var i = 0; i < dialogs.length; ++i) {
                var dialog = open(dialogs[i][0], dialogs[i][1])
                compare(TextFit.problems(dialog.contentItem), [], dialog.objectName)
                compare(Placement.dialogItemsOffStart(dialog), [], dialog.objectName)
                dialog.close()
                tryCompare(dialog, "visible", false)
                dialog.destroy()
            }
        }
    }
}
