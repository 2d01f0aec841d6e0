import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import "../sdk/SdkUtils.js" as SdkUtils

// How a form for a new project starts and ends. It starts in the default projects folder with a
// name no project there has, proposed again whenever the location changes until the user types a
// name of their own, which stays as typed: the form shows the folder it goes to. It starts with
// the stored plugin vendors, the AI toolkit, and the SDK page's default SDK. Its accept button
// checks the request with the presenter: a refusal shows at the form's top and the form stays open.
QtObject {
    id: request

    property var form
    property string initialName
    property var preferredApi
    property var preferredPrecision
    // Queues the checked configuration.
    property var queue: function (config) {}
    // After the form queued its request and closed.
    signal queued()

    property string proposedName
    function propose() {
        proposedName = Bro.Project.makeUniqueProjectName(form.destinationPath, initialName)
        form.projectName = proposedName
    }

    property Connections watcher: Connections {
        target: request.form
        function onDestinationPathChanged() {
            if (request.form.projectName === request.proposedName)
                request.propose()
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
            request.queued()
        }
    }

    Component.onCompleted: {
        form.destinationPath = Bro.Project.defaultProjectPath()
        propose()
        form.editorPluginVendor = Bro.Project.defaultEditorPluginVendor()
        form.enginePluginVendor = Bro.Project.defaultEnginePluginVendor()
        form.aiDocs = true
    }
}
