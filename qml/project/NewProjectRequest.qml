import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import "../sdk/SdkUtils.js" as SdkUtils

// How a form for a new project starts and ends. It starts in the default projects folder with a
// name no project there has, made free again whenever the location changes, with the stored
// plugin vendors, the AI toolkit, and the SDK page's default SDK. Its accept button checks the
// request with the presenter: a refusal shows at the form's top and the form stays open.
QtObject {
    id: request

    property var form
    property string initialName
    property var preferredApi
    property var preferredPrecision
    // Queues the checked configuration.
    property var queue: function (config) {}

    property Connections watcher: Connections {
        target: request.form
        function onDestinationPathChanged() {
            if (request.form.projectName !== "")
                request.form.projectName = Bro.Project.makeUniqueProjectName(request.form.destinationPath,
                                                                             request.form.projectName)
        }
        function onAboutToShow() {
            var defaultSdk = Bro.Sdk ? Bro.Sdk.defaultSdk : null
            if (defaultSdk)
                request.form.selectSdkIfFound(SdkUtils.text(defaultSdk.id))
            request.form.selectDefaultApi(request.preferredApi)
            request.form.selectDefaultPrecision(request.preferredPrecision)
        }
        function onCancelButtonClicked() {
            request.form.close()
        }
        function onOkButtonClicked() {
            var form = request.form
            if (!form.checkPluginFieldsValid())
                return
            var config = form.createConfig()
            var refused = Bro.Project.validateProject(config)
            if (refused !== "") {
                form.showError(refused)
                return
            }
            form.disableUi()
            request.queue(config)
            form.close()
        }
    }

    Component.onCompleted: {
        form.destinationPath = Bro.Project.defaultProjectPath()
        form.projectName = Bro.Project.makeUniqueProjectName(form.destinationPath, initialName)
        form.editorPluginVendor = Bro.Project.defaultEditorPluginVendor()
        form.enginePluginVendor = Bro.Project.defaultEnginePluginVendor()
        form.aiDocs = true
    }
}
