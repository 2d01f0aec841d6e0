import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.project 1.0 as Pr

// Changes a project's SDK, features, plugins, add-ons or assets. Another SDK upgrades the project:
// the upgrade dialog asks how, and for a cross-OS project the choice dialog whether the other
// system's files stay. A refused request shows in the dialog it came from, which stays open.
ProjectBaseDialog {
    id: dialog

    required property var project
    required property string projectId
    required property string projectPath
    // Chooses the newest SDK the project may move to, as the card's Upgrade does.
    required property bool selectLatest
    required property bool upgradable

    readonly property var settings: project.settings
    readonly property string hostSdkId: Bro.Project.hostSdkId(projectId)
    // The dialogs this one has open, for its tests.
    property var upgradeDialog: null
    property var crossOsQuestion: null

    title: qsTr("Configure Project")
    acceptButtonText: qsTr("CONFIGURE PROJECT")
    projectName: settings.name
    projectNameEditable: false
    destinationPath: projectPath
    destinationPathEditable: false
    templateEditable: false
    // A project made from a catalogue template is that template's, whatever application template
    // it was made with.
    templateTitle: settings.templateId.byteLength > 0 ? Bro.Template.getTemplateName(project, project.sdk) : ""
    crossOs: project.crossOs
    removeCrossOsEnabled: Bro.Project.canDropCrossOs(projectId)

    componentSystem: settings.componentSystem
    runtimeGenerator: settings.runtimeGenerator
    buildTool: settings.buildTool
    ferrowDistributed: settings.ferrowDistributed
    aiDocs: selectLatest || settings.aiDocs
    // A template plugin the project has stays as it is.
    editorPluginChecked: settings.editorPlugin
    editorPluginEnabled: !settings.editorPlugin
    editorPluginName: settings.editorPlugin ? settings.editorPluginName : ""
    editorPluginVendor: settings.editorPlugin ? settings.editorPluginVendor : ""
    enginePluginChecked: settings.enginePlugin
    enginePluginEnabled: !settings.enginePlugin
    enginePluginName: settings.enginePlugin ? settings.enginePluginName : ""
    enginePluginVendor: settings.enginePlugin ? settings.enginePluginVendor : ""

    sdkModel: Bro.CompatibleSdkFilterModel {
        sdk: dialog.project.sdk
        upgradable: dialog.upgradable
        sourceModel: Bro.Project.sdkModel
    }
    templateModel: Bro.SingleAppTemplateFilterModel {
        value: dialog.settings.appTemplates.length === 2 ? Pr.Enum.AppTemplate.IgVr
               : dialog.settings.appTemplates.length === 1 ? dialog.settings.appTemplates[0] : Pr.Enum.AppTemplate.Empty
        sourceModel: Bro.AppTemplateModel {}
    }
    apiModel: Bro.ProjConfigAppApiFilterModel {
        projectApi: dialog.settings.api
        targetSdkInternalVersion: dialog.sdk !== null ? dialog.sdk.internalVersion : 0
        sourceModel: Bro.AppApiModel {}
    }
    precisionModel: Bro.SinglePrecisionFilterModel {
        value: dialog.settings.precision
        sourceModel: Bro.PrecisionModel {}
    }
    // The project's own plugins; those an SDK renamed under their new names.
    pluginChoice: function () {
        var kept = Bro.Project.getFilteredPlugins(settings.plugins, project.sdk)
        return changesSdk() ? Bro.Project.replaceDeprecatedPlugins(kept, sdk) : kept
    }

    Component.onCompleted: setBinaryType(settings.binType)
    onAboutToShow: {
        if (selectLatest)
            selectLatestSdk()
        else
            selectSdkIfFound(hostSdkId)
    }
    onSdkSwitched: {
        if (assetsSupported === assetViews.addon)
            addons = Bro.Project.getProjectAddons(project)
        else
            assets = Bro.Project.getProjectAssets(project)
        if (changesSdk())
            showError(qsTr("Project will be upgraded to the selected SDK version"))
        else
            hideError()
    }
    onCancelButtonClicked: close()
    onOkButtonClicked: {
        if (!checkPluginFieldsValid())
            return
        if (!changesSdk()) {
            proceed({ migrate: false, flags: 0, backup: false, backupPath: "", templateId: "" })
            return
        }
        upgradeDialog = migrateDialogComponent.createObject(dialog.contentItem, { project: project, projectId: projectId, sdk: sdk })
        upgradeDialog.accepted.connect(function (migrate, flags, backup, backupPath, templateId) {
            dialog.proceed({ migrate: migrate, flags: flags, backup: backup, backupPath: backupPath,
                             templateId: templateId })
        })
        var upgrade = upgradeDialog
        upgrade.closed.connect(function () {
            upgrade.destroy()
            // Null when the form went first.
            if (dialog)
                dialog.upgradeDialog = null
        })
        upgradeDialog.open()
    }
    onRemoveCrossOsClicked: {
        var confirmation = removeCrossOsComponent.createObject(dialog.contentItem)
        confirmation.closed.connect(function () { confirmation.destroy() })
        confirmation.confirmed.connect(function () {
            dialog.disableUi()
            Bro.Project.createDropCrossOsTask(dialog.projectId)
            dialog.close()
        })
        confirmation.open()
    }

    // Read when asked, not bound: the form's reactions to a new SDK run before bindings on it.
    function changesSdk() {
        return sdk !== null && sdk.id !== hostSdkId
    }

    // Checks the request; a cross-OS project moving to another SDK asks about the other system.
    function proceed(choice) {
        var config = createConfig()
        config.displayName = settings.displayName
        var refused = Bro.Project.validateConfigurePluginTemplates(config, settings.editorPlugin, settings.enginePlugin)
        if (refused !== "") {
            showError(refused)
            if (upgradeDialog)
                upgradeDialog.close()
            return
        }
        if (choice.backup) {
            refused = Bro.Project.checkBackupPath(projectId, choice.backupPath)
            if (refused !== "") {
                upgradeDialog.showError(refused)
                return
            }
        }
        if (!project.crossOs || !changesSdk()) {
            finish(config, choice, false)
            return
        }
        crossOsQuestion = crossOsChoiceComponent.createObject(dialog.contentItem)
        var question = crossOsQuestion
        question.closed.connect(function () {
            question.destroy()
            if (dialog)
                dialog.crossOsQuestion = null
        })
        crossOsQuestion.keepCrossOs.connect(function () { dialog.finish(config, choice, false) })
        crossOsQuestion.dropCrossOs.connect(function () { dialog.finish(config, choice, true) })
        crossOsQuestion.open()
    }

    function finish(config, choice, dropCrossOs) {
        if (upgradeDialog)
            upgradeDialog.enabled = false
        disableUi()
        config.templateId = choice.templateId !== "" ? choice.templateId : settings.templateId
        if (choice.backup)
            Bro.Project.createBackupProjectTask(projectId, config, choice.migrate, choice.flags, choice.backupPath,
                                               dropCrossOs)
        else
            Bro.Project.createConfigureProjectTask(projectId, config, choice.migrate, choice.flags, dropCrossOs)
        if (upgradeDialog)
            upgradeDialog.close()
        close()
    }

    Component {
        id: migrateDialogComponent
        MigrateProjectDialog {}
    }
    Component {
        id: crossOsChoiceComponent
        CrossOsChoiceDialog {}
    }
    Component {
        id: removeCrossOsComponent
        RemoveCrossOsDialog {}
    }
}
