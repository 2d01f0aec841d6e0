import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme
import "qrc:/qml/project"
import "qrc:/qml/project/Utils.js" as Utils
import "../fit/Placement.js" as Placement
import "../fit"

// The project forms over the real presenter: what they start with, when they may be accepted,
// what a refusal leaves, and the requests they queue.
Item {
    id: root
    width: 1200
    height: 900
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    MirroredWindow {
        item: root
        enabled: root.LayoutMirroring.enabled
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
        id: formComponent
        ProjectBaseDialog {
            title: "Form"
            acceptButtonText: "ACCEPT"
            sdkModel: Bro.Project.sdkModel
            templateModel: [{ key: Pr.Enum.AppTemplate.Empty, value: "Empty" }]
            apiModel: [{ key: Pr.Enum.AppApi.Cpp_CMake, value: "CMake" }]
            precisionModel: [{ key: Pr.Enum.Precision.Double, value: "Double" }]
        }
    }
    Component {
        id: pluginComponent
        PluginDialog {}
    }

    TestCase {
        name: "ProjectForms"
        when: windowShown

        // An SDK folder offering C++ with CMake, and C# on .NET when asked.
        function installSdk(id, version, withCs) {
            verify(Bro.Driver.installSdk(id, version, 56))
            var folders = ["sdks/" + id + "/utils/project/ide/CMake"]
            if (withCs)
                folders.push("sdks/" + id + "/utils/project/ide/VSCSharpCore")
            verify(Bro.Driver.makeFolders(folders))
        }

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
        }

        function cleanup() {
            setLanguage("en")
            root.width = 1200
            root.height = 900
        }

        function test_apiAfterAnSdkChange_data() {
            return [
                { tag: "kept when offered", first: Pr.Enum.AppApi.Cpp_CMake, expected: Pr.Enum.AppApi.Cpp_CMake },
                { tag: "falls back when not", first: Pr.Enum.AppApi.Cs_Dnc, expected: Pr.Enum.AppApi.Cpp_CMake },
                { tag: "under Arabic", first: Pr.Enum.AppApi.Cpp_CMake, expected: Pr.Enum.AppApi.Cpp_CMake, code: "ar" },
            ]
        }
        // Choosing another SDK keeps the chosen API when the SDK offers it; otherwise the first of
        // C# (.NET), C++ (VS 2015) and C++ (CMake) that it offers.
        function test_apiAfterAnSdkChange(data) {
            setLanguage(data.code || "en")
            installSdk("sdk-cs", "2.19.0", true)
            installSdk("sdk-cpp", "2.19.1", false)
            var dialog = open(createComponent)
            dialog.selectSdkIfFound("sdk-cs")
            tryCompare(dialog, "sdkId", "sdk-cs")
            dialog.selectDefaultApi(data.first)
            compare(dialog.appApi, data.first)
            dialog.selectSdkIfFound("sdk-cpp")
            tryCompare(dialog, "sdkId", "sdk-cpp")
            tryCompare(dialog, "appApi", data.expected)
        }

        function test_noApiBuildsHere_data() {
            return [
                { tag: "SDK without IDE folders", sdk: "sdk-bare", folders: [], offered: false },
                { tag: "SDK with CMake", sdk: "sdk-cmake", folders: ["CMake"], offered: true },
                { tag: "under Arabic, SDK without IDE folders", sdk: "sdk-bare", folders: [], offered: false, code: "ar" },
            ]
        }
        // Rows this system cannot build are never offered; when none is left the form says why.
        function test_noApiBuildsHere(data) {
            setLanguage(data.code || "en")
            verify(Bro.Driver.installSdk(data.sdk, "2.19.1", 56))
            verify(Bro.Driver.makeFolders(data.folders.map(function (f) { return "sdks/" + data.sdk + "/utils/project/ide/" + f })))
            var dialog = open(createComponent, { projectName: "Game", destinationPath: Bro.Driver.path("projects") })
            tryCompare(dialog, "sdkId", data.sdk)
            var box = child(dialog, "apiBox")
            tryVerify(function () { return (box.count > 0) === data.offered })
            var area = child(dialog, "noApiArea")
            compare(area.visible, !data.offered)
            if (data.code)
                verify(area.text.indexOf("API") >= 0 && area.text.indexOf("operating system") < 0, area.text)
            compare(child(dialog, "acceptButton").enabled, data.offered)
        }

        function test_noSdkIsAskedForBeforeOneIsChosen_data() {
            return [{ tag: "create", component: createComponent }, { tag: "form", component: formComponent }]
        }
        // While the SDK box fills it has a row before it has a value: the form asks the
        // presenter about no SDK until the value is there.
        function test_noSdkIsAskedForBeforeOneIsChosen(data) {
            installSdk("sdk-1", "2.19.1", false)
            Bro.Driver.watchLog()
            var dialog = open(data.component)
            tryCompare(dialog, "sdkId", "sdk-1")
            compare(Bro.Driver.softAsserts(), [])
        }

        function test_acceptNeedsEveryChoice_data() {
            return [
                { tag: "all given", change: function (form) {}, enabled: true },
                { tag: "no precision", change: function (form) { form.precisionModel = [] }, enabled: false },
                { tag: "no API", change: function (form) { form.apiModel = [] }, enabled: false },
                { tag: "no template", change: function (form) { form.templateModel = [] }, enabled: false },
                { tag: "blank name", change: function (form) { form.projectName = "  " }, enabled: false },
                { tag: "no location", change: function (form) { form.destinationPath = "" }, enabled: false },
                { tag: "while asking about the SDK version", change: function (form) { form.checking = true }, enabled: false },
                { tag: "under Arabic, no precision", change: function (form) { form.precisionModel = [] }, enabled: false, code: "ar" },
            ]
        }
        function test_acceptNeedsEveryChoice(data) {
            setLanguage(data.code || "en")
            installSdk("sdk-1", "2.19.1", false)
            // A name of its own: another test may have made a project "Game" there.
            var form = open(formComponent, { projectName: "Choices", destinationPath: Bro.Driver.path("projects") })
            tryCompare(form, "sdkId", "sdk-1")
            data.change(form)
            compare(child(form, "acceptButton").enabled, data.enabled)
            // Return in the name field accepts only what the button would.
            var accepted = 0
            form.okButtonClicked.connect(function () { ++accepted })
            child(form, "projectNameField").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(accepted, data.enabled ? 1 : 0)
        }

        function test_aRefusedNameStaysInTheDialog_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // A project already in the folder shows on the folder line before CREATE, which stays off;
        // the fields keep what the user typed.
        function test_aRefusedNameStaysInTheDialog(data) {
            setLanguage(data.code)
            installSdk("sdk-1", "2.19.1", false)
            verify(Bro.Driver.addProject("Game", "sdk-1", "2.19.1", 56) !== "")
            var dialog = open(createComponent)
            dialog.destinationPath = Bro.Driver.path("projects")
            dialog.projectName = "Game"
            compare(child(dialog, "projectFolderWarning").text,
                    qsTranslate("QObject", "You already have project %1 in this location").arg("\u2068Game\u2069"))
            verify(!child(dialog, "acceptButton").enabled)
            child(dialog, "projectNameField").forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(dialog.opened)
            compare(dialog.projectName, "Game")
            compare(dialog.destinationPath, Bro.Driver.path("projects"))
            compare(Bro.Driver.taskCalls(), [])
        }

        function test_aProjectInsideAListedOneIsRefused_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // One project per folder: a project inside a listed one's folder, which a removal of that
        // project would take, is refused on the folder line before CREATE, which stays off.
        function test_aProjectInsideAListedOneIsRefused(data) {
            setLanguage(data.code)
            installSdk("sdk-1", "2.19.1", false)
            verify(Bro.Driver.addProject("Basics", "sdk-1", "2.19.1", 56) !== "")
            var dialog = open(createComponent)
            dialog.destinationPath = Bro.Driver.path("projects/Basics")
            dialog.projectName = "MyGame"
            var warning = child(dialog, "projectFolderWarning")
            compare(warning.text, qsTranslate("QObject", "This location is inside the folder of project %1.").arg("\u2068Basics\u2069"))
            verify(warning.visible)
            verify(!child(dialog, "acceptButton").enabled)
            dialog.destinationPath = Bro.Driver.path("projects")
            compare(warning.text, "")
            tryVerify(function () { return child(dialog, "acceptButton").enabled })
            compare(Bro.Driver.taskCalls(), [])
        }

        function test_theFormShowsTheFolderItMakes_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // The folder that a typed name makes shows under the location before CREATE; a name the
        // user typed stays when the location changes, and an occupied folder is refused on the
        // folder line before CREATE, which waits for a free folder.
        function test_theFormShowsTheFolderItMakes(data) {
            setLanguage(data.code)
            installSdk("sdk-1", "2.19.1", false)
            verify(Bro.Driver.writeFile("games/my_project/notes.txt", "mine") !== "")
            var dialog = open(createComponent)
            var line = child(dialog, "projectFolderLine")
            var warning = child(dialog, "projectFolderWarning")
            verify(line.visible)
            verify(!warning.visible)
            dialog.projectName = "my project"
            dialog.destinationPath = Bro.Driver.path("games")
            compare(dialog.projectName, "my project")
            compare(line.text, qsTranslate("ProjectFolderLine", "Folder: %1")
                    .arg("\u2066" + Bro.Driver.path("games/my_project") + "\u2069"))
            compare(warning.text, qsTranslate("QObject", "Target project location is not empty"))
            verify(warning.visible)
            verify(!child(dialog, "acceptButton").enabled)
            dialog.projectName = "my other project"
            compare(warning.text, "")
            tryVerify(function () { return child(dialog, "acceptButton").enabled })
            dialog.projectName = "my project"
            verify(!child(dialog, "acceptButton").enabled)
            verify(dialog.opened)
            compare(Bro.Driver.taskCalls(), [])
            // The form's own proposal follows the location.
            var proposal = open(createComponent)
            proposal.destinationPath = Bro.Driver.path("games")
            compare(proposal.projectName, "brakmor_project")
            verify(Bro.Driver.makeFolders(["elsewhere/brakmor_project"]))
            proposal.destinationPath = Bro.Driver.path("elsewhere")
            compare(proposal.projectName, "brakmor_project_2")
        }

        function test_aNameIsJudgedAsItIsTyped_data() {
            return [
                { tag: "slash", name: "Mein Spiel \u00e4/x", refusal: "invalid" },
                { tag: "dot", name: "a.b", refusal: "invalid" },
                { tag: "digit first", name: "1 Spiel", refusal: "invalid" },
                { tag: "hyphen first", name: "-Spiel", refusal: "invalid" },
                { tag: "reserved", name: "CON", refusal: "reserved" },
                { tag: "letters beyond ASCII", name: "Mein Spiel \u00e4", refusal: "", folder: "Mein_Spiel_\u00e4" },
                { tag: "under Arabic, slash", name: "\u0644\u0639\u0628\u0629/x", refusal: "invalid", code: "ar" },
                { tag: "under Arabic, Arabic letters", name: "\u0644\u0639\u0628\u0629 \u062c\u062f\u064a\u062f\u0629", refusal: "",
                  folder: "\u0644\u0639\u0628\u0629_\u062c\u062f\u064a\u062f\u0629", code: "ar" },
            ]
        }
        // The press's own rule, shown as the name is typed, as for an occupied folder: the form
        // says what a name may hold and CREATE stays off; a name it takes, in any alphabet, goes.
        function test_aNameIsJudgedAsItIsTyped(data) {
            setLanguage(data.code || "en")
            installSdk("sdk-1", "2.19.1", false)
            var dialog = open(createComponent)
            tryCompare(dialog, "sdkId", "sdk-1")
            dialog.destinationPath = Bro.Driver.path("games")
            dialog.projectName = data.name
            var refusal = {
                invalid: qsTranslate("App", "Project name may contain only letters, numbers, spaces, hyphens (-) and underscores (_). It cannot start with a digit or a hyphen."),
                reserved: qsTranslate("App", "Project name \"%1\" is reserved.").arg(data.name),
                "": ""
            }[data.refusal]
            var warning = child(dialog, "projectFolderWarning")
            compare(warning.text, refusal)
            compare(warning.visible, refusal !== "")
            var accept = child(dialog, "acceptButton")
            child(dialog, "projectNameField").forceActiveFocus()
            if (refusal !== "") {
                compare(Bro.Project.validateProject(dialog.createConfig()), refusal)
                verify(!accept.enabled)
                keyClick(Qt.Key_Return)
                verify(dialog.opened)
                compare(Bro.Driver.taskCalls(), [])
                return
            }
            tryVerify(function () { return accept.enabled })
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "opened", false)
            compare(Bro.Driver.taskCall(0).name, data.folder)
        }

        // An SDK whose projects come only from templates gets no form: the sections hide and
        // the SDK error says why.
        function test_templatesOnlySdk_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        function test_templatesOnlySdk(data) {
            setLanguage(data.code)
            installSdk("sdk-old", "2.19.1", false)
            verify(Bro.Driver.installSdk("sdk-new", "2.21.0", 58))
            var dialog = open(createComponent)
            dialog.selectSdkIfFound("sdk-new")
            tryCompare(dialog, "sdkId", "sdk-new")
            compare(child(dialog, "sdkErrorArea").text,
                    qsTranslate("CreateProjectDialog", "For SDK versions 2.21+, projects can only be created using a template. To select one, <a href=\"templates\">go to the Templates tab</a>."))
            var requests = 0
            dialog.showTemplates.connect(function () { ++requests })
            child(dialog, "sdkErrorArea").linkActivated("templates")
            compare(requests, 1)
            verify(dialog.hideFeatures)
            verify(!child(dialog, "applicationSection").visible)
            verify(!child(dialog, "acceptButton").enabled)
            dialog.selectSdkIfFound("sdk-old")
            tryCompare(dialog, "hideFeatures", false)
            compare(child(dialog, "sdkErrorArea").text, "")
        }

        function test_createQueuesTheForm_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter }]
        }
        // A new project starts in the default folder with a free name and is queued as typed, by
        // Return or Enter in its name field.
        function test_createQueuesTheForm(data) {
            installSdk("sdk-1", "2.19.1", false)
            var dialog = open(createComponent)
            verify(dialog.projectName.indexOf("brakmor_project") === 0)
            compare(dialog.destinationPath, Bro.Project.defaultProjectPath())
            // A folder of the row's own: the row before made a My_Game.
            dialog.destinationPath = Bro.Driver.path("projects-" + data.tag)
            dialog.projectName = "My Game"
            tryVerify(function () { return child(dialog, "acceptButton").enabled })
            child(dialog, "projectNameField").forceActiveFocus()
            keyClick(data.key)
            tryCompare(dialog, "opened", false)
            var call = Bro.Driver.taskCall(0)
            compare(call.operation, "createNewProjectTask")
            compare(call.name, "My_Game")
            compare(call.sdkId, "sdk-1")
        }

        // Editor and engine plugins named Foo by Bar and foo by bar are refused on both fields.
        function test_samePluginNames() {
            installSdk("sdk-1", "2.19.1", false)
            var dialog = open(formComponent, { projectName: "Game", destinationPath: Bro.Driver.path("projects") })
            dialog.availableFeatures = Pr.Enum.Feature.EditorPlugin | Pr.Enum.Feature.EnginePlugin
            tryCompare(dialog, "sdkId", "sdk-1")
            var accepted = 0
            dialog.okButtonClicked.connect(function () { ++accepted })
            dialog.editorPluginChecked = true
            dialog.editorPluginName = "Foo"
            dialog.editorPluginVendor = "Bar"
            dialog.enginePluginChecked = true
            dialog.enginePluginName = "foo"
            dialog.enginePluginVendor = "bar"
            verify(!dialog.checkPluginFieldsValid())
            var editor = child(dialog, "editorPluginBlock")
            var engine = child(dialog, "enginePluginBlock")
            compare(editor.nameError, Utils.getPluginNamesMatchError())
            compare(engine.nameError, Utils.getPluginNamesMatchError())
            // Typing takes the refusal back.
            var field = findChild(editor, "pluginNameField")
            field.forceActiveFocus()
            keyClick(Qt.Key_X)
            compare(editor.nameError, "")
            compare(engine.nameError, "")
            verify(dialog.checkPluginFieldsValid())
        }

        function test_pluginNameField_data() {
            return [
                { tag: "starting with a digit", typed: "1abc", kept: "abc" },
                { tag: "256 characters", typed: new Array(257).join("a"), kept: new Array(256).join("a") },
                { tag: "an identifier", typed: "My_Plugin2", kept: "My_Plugin2" },
            ]
        }
        function test_pluginNameField(data) {
            installSdk("sdk-1", "2.19.1", false)
            var dialog = open(formComponent)
            dialog.availableFeatures = Pr.Enum.Feature.EditorPlugin
            dialog.editorPluginChecked = true
            var field = findChild(child(dialog, "editorPluginBlock"), "pluginNameField")
            field.forceActiveFocus()
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            compare(field.text, data.kept)
        }

        function test_pluginDialogResolvesRequiredPlugins_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // Checking a plugin checks and locks what it requires, and what that requires; unchecking
        // it unlocks what only it required and leaves that checked.
        function test_pluginDialogResolvesRequiredPlugins(data) {
            setLanguage(data.code)
            var model = Bro.Driver.pluginModel([
                { id: "Alpha", section: "Tools", required: ["Beta"], checked: false },
                { id: "Beta", section: "Tools", required: ["Gamma", "Missing"], checked: false },
                { id: "Gamma", section: "Tools", required: [], checked: false },
                { id: "Delta", section: "Video", required: [], checked: true },
            ])
            var dialog = open(pluginComponent, { model: model })
            var accepted = []
            dialog.accepted.connect(function (ids) { accepted = ids })
            function box(id) { return findChild(child(dialog, "plugin_" + id), "pluginBox") }
            tryVerify(function () { return box("Gamma") !== null })
            verify(box("Beta").enabled)

            box("Alpha").forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(box("Alpha").checked)
            tryVerify(function () { return box("Beta").checked && box("Gamma").checked })
            verify(!box("Beta").enabled)
            verify(!box("Gamma").enabled)
            compare(dialog.requiredBy["Beta"], ["Alpha"])
            compare(dialog.requiredBy["Gamma"], ["Beta"])
            compare(findChild(child(dialog, "plugin_Beta"), "requiredByTip").text,
                    qsTranslate("PluginDialog", "Required by %1").arg("Alpha"))

            box("Alpha").forceActiveFocus()
            keyClick(Qt.Key_Space)
            // Beta stays checked, so what it requires stays locked.
            tryVerify(function () { return box("Beta").enabled })
            verify(box("Beta").checked)
            verify(!box("Gamma").enabled)
            mouseClick(child(dialog, "addButton"))
            compare(accepted, ["Beta", "Gamma", "Delta"])
        }

        function test_pluginDialogListsTheSdksPlugins_data() {
            var held = ["SSLSocket", "Steam", "WebStream"]
            // OpenVR is known to the SDK's metadata, but the SDK does not hold it.
            var project = ["BrakmorSSLSocket", "OpenVR", "Steam"]
            var listed = ["OpenVR", "SSLSocket", "Steam", "WebStream"]
            var own = ["OpenVR", "SSLSocket", "Steam"]
            return [
                { tag: "create", sdk: "sdk-plugins", held: held, listed: held, ticked: [] },
                { tag: "configure", sdk: "sdk-plugins", held: held, project: project, listed: listed, ticked: own },
                { tag: "configure, an SDK without plugins", sdk: "sdk-bare", held: [], project: project, listed: own, ticked: own },
                { tag: "German, configure", sdk: "sdk-plugins", held: held, project: project, listed: listed, ticked: own, code: "de" },
                { tag: "German, an SDK without plugins", sdk: "sdk-bare", held: [], listed: [], ticked: [], code: "de" },
                { tag: "Arabic, configure", sdk: "sdk-plugins", held: held, project: project, listed: listed, ticked: own, code: "ar" },
                { tag: "Arabic, an SDK without plugins", sdk: "sdk-bare", held: [], listed: [], ticked: [], code: "ar" },
            ]
        }
        // The plugins whose build the SDK folder holds are listed, the project's own ticked even
        // where the SDK lacks them, and the button counts the ticked ones; an SDK without any says so.
        function test_pluginDialogListsTheSdksPlugins(data) {
            setLanguage(data.code || "en")
            installSdk(data.sdk, "2.19.1", false)
            for (var i = 0; i < data.held.length; ++i) {
                var folder = "sdks/" + data.sdk + "/bin/plugins/Brakmor/" + data.held[i]
                verify(Bro.Driver.writeFile(folder + "/libBrakmor" + data.held[i] + "_plugin_x64.so", "plugin") !== "")
            }
            var dialog
            if (data.project) {
                var id = Bro.Driver.addProject("Game", data.sdk, "2.19.1", 56, "linux", data.project)
                dialog = open(configureComponent, {
                    project: Bro.Project.getProject(id), projectId: id, projectPath: Bro.Project.getProjectPath(id),
                    selectLatest: false, upgradable: true
                })
            } else {
                dialog = open(createComponent)
            }
            tryCompare(dialog, "sdkId", data.sdk)
            var button = child(dialog, "pluginsButton")
            tryCompare(button, "text", qsTranslate("ProjectBaseDialog", "Plugins") + " (" + data.ticked.length + ")")
            // Below the form's fold: Tab would bring it into view.
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            var plugins = findChild(dialog.contentItem, "pluginDialog")
            verify(plugins)
            tryCompare(plugins, "opened", true)
            var listed = []
            var ticked = []
            var list = findChild(plugins.contentItem, "pluginList")
            for (var row = 0; row < list.count; ++row) {
                var box = findChild(list.itemAtIndex(row), "pluginBox")
                listed.push(box.Accessible.name)
                if (box.checked)
                    ticked.push(box.Accessible.name)
            }
            compare(listed, data.listed)
            compare(ticked, data.ticked)
            var none = findChild(plugins.contentItem, "noPluginsText")
            verify(none)
            compare(none.visible, data.listed.length === 0)
            compare(none.text, qsTranslate("PluginDialog", "The selected SDK offers no plugins."))
            verify(none.width > 0 && none.contentWidth <= none.width, none.text)
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return findChild(dialog.contentItem, "pluginDialog") === null })
        }

        // The project's plugins are listed ticked by name and description and counted; one
        // unticked is left out of the configure request.
        function test_configureShowsTheProjectsPlugins() {
            installSdk("sdk-1", "2.19.1", false)
            var own = ["Separate", "OpenVR", "SSLSocket", "Steam", "VrpnClient", "WebStream", "Replay", "Telemetry"]
            var id = Bro.Driver.addProject("Game", "sdk-1", "2.19.1", 56, "linux", own)
            var dialog = open(configureComponent, {
                project: Bro.Project.getProject(id), projectId: id, projectPath: Bro.Project.getProjectPath(id),
                selectLatest: false, upgradable: true
            })
            tryCompare(dialog, "sdkId", "sdk-1")
            var button = child(dialog, "pluginsButton")
            tryCompare(button, "text", qsTranslate("ProjectBaseDialog", "Plugins") + " (8)")
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            var plugins = findChild(dialog.contentItem, "pluginDialog")
            verify(plugins)
            tryCompare(plugins, "opened", true)
            var list = findChild(plugins.contentItem, "pluginList")
            compare(list.count, 8)
            var named = []
            for (var row = 0; row < list.count; ++row) {
                var item = list.itemAtIndex(row)
                var name = findChild(item, "pluginName")
                verify(name.visible && name.width > 0)
                named.push(name.text)
                verify(findChild(item, "pluginInfo").text !== "", name.text)
                verify(findChild(item, "pluginBox").checked, name.text)
            }
            compare(named.slice().sort(), own.slice().sort())
            var steam = findChild(findChild(plugins.contentItem, "plugin_Steam"), "pluginBox")
            steam.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(!steam.checked)
            mouseClick(child(plugins, "addButton"))
            tryCompare(button, "text", qsTranslate("ProjectBaseDialog", "Plugins") + " (7)")
            tryVerify(function () { return child(dialog, "acceptButton").enabled })
            mouseClick(child(dialog, "acceptButton"))
            tryCompare(dialog, "opened", false)
            var call = Bro.Driver.taskCall(0)
            compare(call.operation, "createConfigureProjectTask")
            compare(call.plugins.slice().sort(), own.filter(function (p) { return p !== "Steam" }).sort())
        }

        function test_configureNamesTheProjectsTemplate_data() {
            return [
                { tag: "made from a catalogue template", templateName: "first-person", shown: "First Person" },
                { tag: "made from the application template", templateName: "", shown: "" },
            ]
        }
        // The template line names the template the project was made from.
        function test_configureNamesTheProjectsTemplate(data) {
            installSdk("sdk-1", "2.19.1", false)
            verify(Bro.Driver.offerTemplate("first-person", "First Person",
                                            [{ version: "1.2.0_3", dependency: ["2.19.1"] }]))
            var id = data.templateName !== ""
                    ? Bro.Driver.addTemplateProject("Runner", "sdk-1", "2.19.1", 56, data.templateName, "1.2.0_3")
                    : Bro.Driver.addTemplateProject("Plain", "sdk-1", "2.19.1", 56)
            verify(id !== "")
            var dialog = open(configureComponent, {
                project: Bro.Project.getProject(id), projectId: id, projectPath: Bro.Project.getProjectPath(id),
                selectLatest: false, upgradable: true
            })
            tryCompare(dialog, "sdkId", "sdk-1")
            var line = child(dialog, "templateBox")
            tryVerify(function () { return line.currentText !== "" })
            compare(line.displayText, data.shown !== "" ? data.shown : line.currentText)
        }

        // Without another SDK the configure request goes out at once: no migration, no flags.
        function test_configureWithoutAnSdkChange() {
            installSdk("sdk-1", "2.19.1", false)
            var id = Bro.Driver.addProject("Game", "sdk-1", "2.19.1", 56)
            var dialog = open(configureComponent, {
                project: Bro.Project.getProject(id), projectId: id, projectPath: Bro.Project.getProjectPath(id),
                selectLatest: false, upgradable: true
            })
            tryCompare(dialog, "sdkId", "sdk-1")
            compare(dialog.projectName, "Game")
            verify(!child(dialog, "projectNameField").enabled || child(dialog, "projectNameField").readOnly)
            tryVerify(function () { return child(dialog, "acceptButton").enabled })
            mouseClick(child(dialog, "acceptButton"))
            tryCompare(dialog, "opened", false)
            var call = Bro.Driver.taskCall(0)
            compare(call.operation, "createConfigureProjectTask")
            compare(call.projectId, id)
            compare(call.flags, 0)
            compare(call.dropCrossOs, false)
        }

        function test_configureWithAnSdkChange_data() {
            return [
                { tag: "single OS, with a backup", crossOs: false, drop: false, code: "en" },
                { tag: "cross-OS, dropping the other OS", crossOs: true, drop: true, code: "en" },
                { tag: "cross-OS, keeping it, under Arabic", crossOs: true, drop: false, code: "ar" },
            ]
        }
        // Another SDK asks through the upgrade dialog; its backup goes beside the project, a
        // folder inside the project is refused there, and the cross-OS choice reaches the request.
        function test_configureWithAnSdkChange(data) {
            setLanguage(data.code)
            installSdk("sdk-1", "2.19.0", false)
            installSdk("sdk-2", "2.19.1", false)
            var id = data.crossOs ? Bro.Driver.addCrossOsProject("P", "sdk-1", "2.19.0", 56)
                                  : Bro.Driver.addProject("P", "sdk-1", "2.19.0", 56)
            verify(id !== "")
            var dialog = open(configureComponent, {
                project: Bro.Project.getProject(id), projectId: id, projectPath: Bro.Project.getProjectPath(id),
                selectLatest: true, upgradable: true
            })
            tryCompare(dialog, "sdkId", "sdk-2")
            compare(child(dialog, "warningArea").text,
                    qsTranslate("ConfigureProjectDialog", "Project will be upgraded to the selected SDK version"))
            tryVerify(function () { return child(dialog, "acceptButton").enabled })
            mouseClick(child(dialog, "acceptButton"))
            tryVerify(function () { return dialog.upgradeDialog !== null && dialog.upgradeDialog.opened })
            var upgrade = dialog.upgradeDialog
            compare(upgrade.backupPath, Bro.Driver.path("projects/P_backup"))

            upgrade.backupPath = Bro.Driver.path("projects/P/backup")
            compare(child(upgrade, "backupFolderWarning").text,
                    qsTranslate("QObject", "The backup folder must be outside the project folder."))
            verify(!child(upgrade, "upgradeProjectButton").enabled)
            mouseClick(child(upgrade, "upgradeProjectButton"))
            verify(upgrade.opened)
            compare(upgrade.backupPath, Bro.Driver.path("projects/P/backup"))
            compare(Bro.Driver.taskCalls(), [])

            upgrade.backupPath = Bro.Driver.path("projects/P_backup")
            compare(child(upgrade, "backupFolderWarning").text, "")
            if (!data.crossOs) {
                mouseClick(child(upgrade, "upgradeProjectButton"))
                tryCompare(dialog, "opened", false)
                var backup = Bro.Driver.taskCall(0)
                compare(backup.operation, "createBackupProjectTask")
                compare(backup.backupFolder, Bro.Driver.path("projects/P_backup"))
                return
            }
            // Without a backup the configure request goes out as soon as the choice is made.
            mouseClick(child(upgrade, "makeBackupBox"))
            mouseClick(child(upgrade, "upgradeProjectButton"))
            tryVerify(function () { return dialog.crossOsQuestion !== null && dialog.crossOsQuestion.opened })
            compare(Bro.Driver.taskCalls(), [])
            mouseClick(child(dialog.crossOsQuestion, data.drop ? "dropCrossOsButton" : "keepCrossOsButton"))
            tryCompare(dialog, "opened", false)
            var call = Bro.Driver.taskCall(0)
            compare(call.operation, "createConfigureProjectTask")
            compare(call.dropCrossOs, data.drop)
            compare(call.flags & Pr.Enum.MigrationFlags.Content, Pr.Enum.MigrationFlags.Content)
        }

        function test_theFormStartsWithItsName_data() {
            return [
                { tag: "create, en", code: "en", component: createComponent },
                { tag: "create, de", code: "de", component: createComponent },
                { tag: "create, ar", code: "ar", component: createComponent },
                { tag: "form, en", code: "en", component: formComponent },
            ]
        }
        // No empty band stands above the project's name while there is nothing to warn about; a
        // refusal shows at the form's top, in view, with the fields below it.
        function test_theFormStartsWithItsName(data) {
            setLanguage(data.code)
            installSdk("sdk-1", "2.19.1", false)
            verify(Bro.Driver.addProject("Game", "sdk-1", "2.19.1", 56) !== "")
            var dialog = open(data.component)
            dialog.destinationPath = Bro.Driver.path("projects")
            dialog.projectName = "Game"
            var scroll = child(dialog, "formScroll")
            var warning = child(dialog, "warningArea")
            var name = child(dialog, "projectNameField")
            waitForRendering(dialog.contentItem)
            verify(!warning.visible)
            // The caption "Project Name" and the spacing below it, nothing more.
            var top = name.mapToItem(scroll.contentItem, 0, 0).y
            verify(top < 2 * Theme.Metrics.controlHeight, "the name field starts " + top + " below the form's top")

            dialog.showError("The project cannot be made here.<br>Choose another location.")
            verify(warning.visible)
            waitForRendering(dialog.contentItem)
            tryCompare(scroll, "contentY", 0)
            compare(warning.mapToItem(scroll.contentItem, 0, 0).y, Theme.Metrics.focusRing)
            verify(name.mapToItem(scroll.contentItem, 0, 0).y >= top + warning.height)
        }

        function test_theButtonsStayInTheWindow_data() {
            return ["en", "de", "ar"].map(function (code) { return { tag: code, code: code } })
        }
        // All that the form can show, in every window height from the smallest the application
        // allows to a large screen: the form scrolls inside the dialog's frame, its scroll bar runs
        // beside it from its top, and the buttons stay inside the window.
        function test_theButtonsStayInTheWindow(data) {
            setLanguage(data.code)
            installSdk("sdk-1", "2.19.1", false)
            root.width = 1335
            root.height = 834
            var dialog = open(formComponent, { crossOs: true })
            dialog.availableFeatures = Pr.Enum.Feature.ComponentSystem | Pr.Enum.Feature.BuildTool
                    | Pr.Enum.Feature.RuntimesGenerator | Pr.Enum.Feature.FerrowDistributed
                    | Pr.Enum.Feature.EditorPlugin | Pr.Enum.Feature.EnginePlugin | Pr.Enum.Feature.AiDocs
            dialog.editorPluginChecked = true
            dialog.enginePluginChecked = true
            var scroll = child(dialog, "formScroll")
            var bar = child(dialog, "formScrollBar")
            var last = child(dialog, "packageButtons")
            // First where it was opened, then height by height, and in the smallest window.
            ;[[1335, 834], [1335, 667], [1335, 834], [1335, 1000], [1335, 1440], [1068, 667]].forEach(function (size) {
                root.width = size[0]
                root.height = size[1]
                var at = size[0] + "x" + size[1] + ": "
                waitForRendering(dialog.contentItem)
                compare(dialog.parent.height, size[1])
                verify(dialog.y >= 0 && dialog.y + dialog.height <= dialog.parent.height, at + "the dialog")
                var top = dialog.parent.height
                ;["acceptButton", "cancelButton"].forEach(function (name) {
                    var button = child(dialog, name)
                    var place = button.mapToItem(dialog.parent, 0, 0)
                    verify(place.x >= 0 && place.x + button.width <= dialog.parent.width, at + name + " across")
                    verify(place.y >= 0 && place.y + button.height <= dialog.y + dialog.height, at + name + " down")
                    top = Math.min(top, place.y)
                })
                var view = scroll.mapToItem(dialog.parent, 0, 0)
                verify(view.y >= dialog.y && view.y + scroll.height <= top, at + "the form's view")
                if (scroll.contentHeight > scroll.height) {
                    verify(bar.visible, at + "the scroll bar")
                    compare(Math.round(bar.mapToItem(dialog.parent, 0, 0).y), Math.round(view.y), at + "the scroll bar's top")
                    compare(Math.round(bar.height), Math.round(scroll.height), at + "the scroll bar's length")
                    scroll.contentY = 0
                    for (var i = 0; i < 40 && !scroll.atYEnd; ++i)
                        mouseWheel(scroll, scroll.width / 2, scroll.height / 2, 0, -120)
                    tryVerify(function () { return scroll.atYEnd }, 5000, at + "the wheel reaches the end")
                } else {
                    verify(!bar.visible, at + "a scroll bar for a form that fits")
                }
                var shown = last.mapToItem(scroll, 0, 0)
                verify(shown.y >= 0 && shown.y + last.height <= scroll.height, at + "the form's last row")
            })
        }

        function test_featureBoxesStartAtTheFormsEdge_data() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        // Each feature's box stands at the form's start edge, before its text in reading order.
        function test_featureBoxesStartAtTheFormsEdge(data) {
            setLanguage(data.code)
            installSdk("sdk-1", "2.19.1", false)
            var dialog = open(formComponent)
            dialog.availableFeatures = Pr.Enum.Feature.ComponentSystem | Pr.Enum.Feature.BuildTool
                    | Pr.Enum.Feature.RuntimesGenerator | Pr.Enum.Feature.FerrowDistributed
                    | Pr.Enum.Feature.EditorPlugin | Pr.Enum.Feature.AiDocs
            waitForRendering(dialog.contentItem)
            var boxes = ["componentSystemBox", "runtimesGeneratorBox", "buildToolBox", "ferrowDistributedBox", "aiDocsBox"]
                .map(function (name) { return child(dialog, name) })
                .concat([findChild(child(dialog, "editorPluginBlock"), "checkBox")])
            compare(Placement.checkBoxesOffStart(child(dialog, "featuresSection"), boxes, data.code === "ar"), [])
        }
    }
}
