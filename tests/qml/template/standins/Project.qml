pragma Singleton
import QtQml 2.15

// The projects page presenter as the template dialogs see it: a free name is the name itself,
// validation answers `refusal`, and the queued creations are recorded.
QtObject {
    property string refusal: ""
    property var validated: []
    property var created: []

    function defaultProjectPath() {
        return "/home/user/projects"
    }
    function makeUniqueProjectName(path, name) {
        return name
    }
    function projectFolder(path, name) {
        return path + "/" + name.trim().replace(/ /g, "_")
    }
    function projectFolderWarning(path, name) {
        return ""
    }
    function defaultEditorPluginVendor() {
        return "EditorVendor"
    }
    function defaultEnginePluginVendor() {
        return "EngineVendor"
    }
    function summary(config) {
        return { name: config.name, path: config.path, templateId: String(config.templateId),
                 templateInstallationPath: config.templateInstallationPath, appApi: config.appApi,
                 precision: config.precision, appTemplates: config.appTemplates, plugins: config.plugins,
                 editorPlugin: config.editorPlugin, editorPluginName: config.editorPluginName,
                 enginePlugin: config.enginePlugin, enginePluginName: config.enginePluginName,
                 aiDocs: config.aiDocs }
    }
    function validateProject(config) {
        validated = validated.concat([summary(config)])
        return refusal
    }
    function createNewProjectTask(config) {
        created = created.concat([summary(config)])
    }
    function reset() {
        refusal = ""
        validated = []
        created = []
    }
}
