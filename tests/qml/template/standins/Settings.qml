pragma Singleton
import QtQml 2.15

// The settings as the template dialogs see them: the default template installation path, with
// every store recorded.
QtObject {
    property string templatePath: "/home/user/templates"
    property var stored: []

    function getDefaultTemplateInstallationPath() {
        return templatePath
    }
    function setDefaultTemplateInstallationPath(path) {
        templatePath = path
        stored = stored.concat([path])
    }
    function reset() {
        templatePath = "/home/user/templates"
        stored = []
    }
}
