import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "../project"
import "../project/Utils.js" as Utils

// A new project from a template: the SDK decides the template version, which decides the engine,
// API and precision choices, the features and the plugins. What is not installed yet (the SDK, the
// template version) is named with its size and downloaded by the queued creation. A refused
// request keeps the dialog open with its fields and says why at its top.
Ui.Popup {
    id: dialog

    property var templateRow
    readonly property string templateName: templateRow ? templateRow.name : ""
    readonly property string sdkId: sdkBox.chosenId
    readonly property string sdkVersion: sdkId !== "" ? Bro.Template.getSdkVersion(sdkId) : ""
    readonly property string templateId: sdkVersion !== "" ? Bro.Template.getTemplateId(templateName, sdkVersion) : ""
    readonly property string templateVersion: templateId !== "" ? Bro.Template.getTemplateVersion(templateId) : ""
    readonly property bool empty: Bro.Template.isTemplateEmpty(templateName)
    property bool templateInstalled: false
    property bool sdkInstalled: false
    readonly property bool templatePathShown: !empty && templateId !== "" && !templateInstalled
    readonly property var appApi: keyOf(apiBox)
    // Pr::Feature flags that the SDK offers for the chosen API.
    property int availableFeatures: sdkId !== "" && appApi !== undefined ? Bro.Template.getFeatures(sdkId, appApi) : 0
    property var plugins: []
    // Folding the advanced settings away keeps what they ask for.
    readonly property bool editorPluginRequested: featureShown(Pr.Enum.Feature.EditorPlugin) && editorPluginBlock.checked
    readonly property bool enginePluginRequested: featureShown(Pr.Enum.Feature.EnginePlugin) && enginePluginBlock.checked
    property bool checking: false
    readonly property bool canAccept: sdkBox.hasSdk && sdkId !== "" && templateId !== "" && apiBox.count > 0
                                      && precisionBox.count > 0 && nameField.text.trim() !== ""
                                      && locationField.text.trim() !== "" && !checking && folderLine.warning === ""

    signal projectCreated()

    property string proposedName
    function proposeName() {
        proposedName = Bro.Project.makeUniqueProjectName(locationField.text, templateName)
        nameField.text = proposedName
    }

    function keyOf(box) {
        var key = Js.ModelView.getComboBoxKey(box)
        return key === undefined ? undefined : Number(key)
    }
    // The keys are enumeration values, which read as their names but compare as numbers.
    function selectKey(box, key) {
        for (var i = 0; i < box.count; ++i) {
            if (Number(box.valueAt(i)) === Number(key)) {
                box.currentIndex = i
                return true
            }
        }
        return false
    }
    function selectDefaultApi() {
        var preferred = [Pr.Enum.AppApi.Cs_Dnc, Pr.Enum.AppApi.Cpp_Vs2015, Pr.Enum.AppApi.Cpp_CMake]
        for (var i = 0; i < preferred.length; ++i) {
            if (selectKey(apiBox, preferred[i]))
                return
        }
        apiBox.currentIndex = apiBox.count > 0 ? 0 : -1
    }
    function readInstalled() {
        templateInstalled = templateId !== "" && Bro.Template.isTemplateInstalled(templateId)
        sdkInstalled = sdkId !== "" && Bro.Template.isSdkInstalled(sdkId)
    }
    function featureShown(feature) {
        return (availableFeatures & feature) !== 0
    }
    function sdkNote() {
        if (sdkId === "" || sdkInstalled)
            return ""
        return Js.Str.filled(qsTr("%1 (%2 download) will be downloaded to the <b>Storage</b> path."),
                             [Js.Str.escapeHtml(sdkBox.currentText),
                              Js.Str.escapeHtml(Js.Str.bytesToString(Bro.Template.getSdkSize(sdkId)))])
    }
    function templateNote() {
        if (!templatePathShown)
            return ""
        return Js.Str.filled(qsTr("%1 %2 (%3 download) will be downloaded to the <b>Template Installation Path</b>."),
                             [Js.Str.escapeHtml(templateRow.title), Js.Str.escapeHtml(templateVersion),
                              Js.Str.escapeHtml(Js.Str.bytesToString(Bro.Template.getTemplateSize(templateId)))])
    }

    function createConfig() {
        var config = Bro.Template.createConfig(templateId, sdkId)
        config.name = nameField.text.trim()
        config.path = locationField.text
        if (templatePathShown)
            config.templateInstallationPath = templatePathField.text.trim()
        if (keyOf(engineBox) !== undefined)
            config.binType = keyOf(engineBox)
        config.appApi = appApi
        config.precision = keyOf(precisionBox)
        config.componentSystem = featureShown(Pr.Enum.Feature.ComponentSystem) && componentSystemBox.checked
        config.runtimeGenerator = featureShown(Pr.Enum.Feature.RuntimesGenerator) && runtimesGeneratorBox.checked
        config.buildTool = featureShown(Pr.Enum.Feature.BuildTool) && buildToolBox.checked
        config.ferrowDistributed = featureShown(Pr.Enum.Feature.FerrowDistributed) && ferrowDistributedBox.checked
        config.aiDocs = featureShown(Pr.Enum.Feature.AiDocs) && aiDocsBox.checked
        config.editorPlugin = editorPluginRequested
        if (config.editorPlugin) {
            config.editorPluginName = editorPluginBlock.pluginName
            config.editorPluginVendor = editorPluginBlock.pluginVendor
        }
        config.enginePlugin = enginePluginRequested
        if (config.enginePlugin) {
            config.enginePluginName = enginePluginBlock.pluginName
            config.enginePluginVendor = enginePluginBlock.pluginVendor
        }
        // The template's own plugins first, then the chosen ones.
        config.plugins = toArray(config.plugins).concat(toArray(plugins))
        return config
    }

    // Requested plugins need a name and a vendor, differ from each other and from the samples.
    function checkPluginFields() {
        var blocks = []
        if (editorPluginRequested)
            blocks.push(editorPluginBlock)
        if (enginePluginRequested)
            blocks.push(enginePluginBlock)
        blocks.forEach(function (block) { block.clearErrors() })
        var valid = true
        blocks.forEach(function (block) {
            if (block.pluginName === "") {
                block.nameError = qsTr("Plugin name should be a valid identifier")
                valid = false
            }
            if (block.pluginVendor === "") {
                block.vendorError = qsTr("Plugin vendor should be a valid identifier")
                valid = false
            }
        })
        if (!valid)
            return false
        if (blocks.length === 2
                && blocks[0].pluginName.toLowerCase() === blocks[1].pluginName.toLowerCase()
                && blocks[0].pluginVendor.toLowerCase() === blocks[1].pluginVendor.toLowerCase()) {
            blocks[0].nameError = Utils.getPluginNamesMatchError()
            blocks[1].nameError = Utils.getPluginNamesMatchError()
            return false
        }
        blocks.forEach(function (block) {
            if (Bro.Template.isTemplatePlugin(block.pluginVendor, block.pluginName, sdkId)) {
                block.nameError = qsTr("Your plugin name cannot be the same as the existing sample plugin name")
                valid = false
            }
        })
        return valid
    }

    function create() {
        if (!checkPluginFields())
            return
        var config = createConfig()
        var refused = Bro.Project.validateProject(config)
        if (refused !== "") {
            warningArea.text = refused
            return
        }
        config.appTemplates = [Bro.Template.toAppTemplate(appApi)]
        if (templatePathShown)
            Bro.Settings.setDefaultTemplateInstallationPath(templatePathField.text.trim())
        Bro.Project.createNewProjectTask(config)
        projectCreated()
        close()
    }

    // Asks first when the SDK is newer than this build supports and a newer build is offered.
    function accept() {
        var popup = NotifyUtils.checkSdkVersionSupported(sdkVersion, dialog.parent,
                                                         function () { dialog.checking = false; dialog.create() },
                                                         function () { dialog.checking = false })
        checking = popup !== null
    }

    function openPlugins() {
        var plugins = pluginDialogComponent.createObject(dialog.contentItem, {
            model: Bro.Template.getPluginModel(templateId, sdkId, dialog.plugins) })
        plugins.closed.connect(function () { plugins.destroy() })
        plugins.accepted.connect(function (ids) { dialog.plugins = dialog.toArray(ids) })
        plugins.open()
    }

    objectName: "templateCreateProjectDialog"
    title: qsTr("Create Project from %1").arg(templateRow ? templateRow.title : "")
    implicitWidth: 568
    defaultButton: acceptButton
    // A plain array of a list that C++ handed over.
    function toArray(list) {
        var array = []
        for (var i = 0; list && i < list.length; ++i)
            array.push(list[i])
        return array
    }
    // The template version's plugins are chosen at first, for every SDK and version anew.
    function refresh() {
        readInstalled()
        plugins = templateId !== "" && sdkId !== "" ? toArray(Bro.Template.getTemplatePlugins(templateId, sdkId)) : []
    }
    onTemplateIdChanged: refresh()
    onSdkIdChanged: refresh()

    TemplatePaginationConnections {
        templateName: dialog.templateName
        onHasMoreChanged: sdkBox.hasMore = value
        onLoadingChanged: {
            sdkBox.loading = value
            sdkBox.sdkModel = model
        }
        onModelChanged: {
            sdkBox.sdkModel = model
            dialog.readInstalled()
        }
    }
    Component {
        id: pluginDialogComponent
        PluginDialog {}
    }

    Flickable {
        id: scroll
        objectName: "formScroll"
        width: parent.width
        height: Math.min(content.height, dialog.bodyRoom)
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar {
            objectName: "formScrollBar"
            policy: scroll.contentHeight > scroll.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }

        Column {
            id: content
            x: Ui.Layout.isRightToLeft ? scroll.width - width : 0
            width: scroll.width - Theme.Metrics.scrollBarWidth - Theme.Metrics.grid
            spacing: 2 * Theme.Metrics.grid
            topPadding: Theme.Metrics.focusRing
            bottomPadding: Theme.Metrics.focusRing

            Ui.AlertArea {
                id: warningArea
                objectName: "warningArea"
                width: parent.width
                level: 2
            }
            Ui.CaptionText { width: parent.width; text: qsTr("Project Name") }
            Ui.UTextField {
                id: nameField
                objectName: "projectNameField"
                width: parent.width
                accessibleName: qsTr("Project Name")
                onTextEdited: warningArea.text = ""
            }
            Ui.CaptionText { width: parent.width; text: qsTr("Location") }
            Ui.PathSelector {
                id: locationField
                objectName: "locationField"
                width: parent.width
                title: qsTr("Select project folder")
                placeholderText: qsTr("Location")
                // Only the dialog's own proposal follows the location: a name the user typed stays,
                // and the folder line shows where it goes.
                onTextChanged: {
                    warningArea.text = ""
                    if (nameField.text === dialog.proposedName)
                        dialog.proposeName()
                }
            }
            ProjectFolderLine {
                id: folderLine
                width: parent.width
                location: locationField.text
                name: nameField.text
            }
            Ui.CaptionText { width: parent.width; visible: dialog.templatePathShown; text: qsTr("Template Installation Path") }
            Ui.PathSelector {
                id: templatePathField
                objectName: "templatePathField"
                width: parent.width
                visible: dialog.templatePathShown
                title: qsTr("Select template installation folder")
                placeholderText: qsTr("Template Installation Path")
                text: Bro.Settings.getDefaultTemplateInstallationPath()
            }
            Ui.CaptionText { width: parent.width; text: qsTr("SDK") }
            LazyCombobox {
                id: sdkBox
                width: parent.width
                accessibleName: qsTr("SDK")
                templateName: dialog.templateName
                sdkModel: Bro.Template.getSdkModel(dialog.templateName)
                hasMore: Bro.Template.hasMoreVersions(dialog.templateName)
                loading: Bro.Template.isLoadingVersions(dialog.templateName)
            }
            Ui.CaptionText { width: parent.width; visible: engineBox.visible; text: qsTr("Engine") }
            Ui.UComboBox {
                id: engineBox
                objectName: "engineBox"
                width: parent.width
                visible: count > 1
                accessibleName: qsTr("Engine")
                model: dialog.templateId !== "" ? Bro.Template.getBinariesTypeModel(dialog.templateId) : null
                onCountChanged: currentIndex = count > 0 ? 0 : -1
            }
            Ui.CaptionText { width: parent.width; visible: apiBox.visible; text: qsTr("API + IDE") }
            Ui.UComboBox {
                id: apiBox
                objectName: "apiBox"
                width: parent.width
                visible: count > 1
                accessibleName: qsTr("API + IDE")
                model: dialog.templateId !== "" ? Bro.Template.getApiModel(dialog.templateId) : null
                // The choice is made once the rows are there.
                onCountChanged: Qt.callLater(dialog.selectDefaultApi)
            }
            Ui.CaptionText { width: parent.width; visible: precisionBox.visible; text: qsTr("Precision") }
            Ui.UComboBox {
                id: precisionBox
                objectName: "precisionBox"
                width: parent.width
                visible: count > 1
                accessibleName: qsTr("Precision")
                model: dialog.templateId !== "" ? Bro.Template.getPrecisionModel(dialog.templateId) : null
                onCountChanged: {
                    currentIndex = count > 0 ? 0 : -1
                    dialog.selectKey(precisionBox, Pr.Enum.Precision.Double)
                }
            }
            Ui.AlertArea {
                objectName: "noApiNote"
                width: parent.width
                level: 3
                text: dialog.templateId !== "" && apiBox.count === 0
                      ? qsTr("This template version offers no API for this system.") : ""
            }

            Ui.UCheckBox {
                id: advancedBox
                objectName: "advancedSettings"
                anchors.left: parent.left
                text: qsTr("Advanced Settings")
            }
            // Its check boxes keep to the start edge by their anchors: a Column places them at the
            // left, mirrored or not.
            Column {
                objectName: "featuresSection"
                width: parent.width
                spacing: Theme.Metrics.grid
                visible: advancedBox.checked

                Ui.Button1Text { width: parent.width; text: qsTr("FEATURES") }
                Ui.UCheckBox {
                    id: componentSystemBox
                    objectName: "componentSystemBox"
                    anchors.left: parent.left
                    visible: dialog.featureShown(Pr.Enum.Feature.ComponentSystem)
                    text: qsTr("Component System")
                }
                Ui.UCheckBox {
                    id: runtimesGeneratorBox
                    objectName: "runtimesGeneratorBox"
                    anchors.left: parent.left
                    visible: dialog.featureShown(Pr.Enum.Feature.RuntimesGenerator)
                    text: qsTr("Command-line Runtimes Generator")
                }
                Ui.UCheckBox {
                    id: buildToolBox
                    objectName: "buildToolBox"
                    anchors.left: parent.left
                    visible: dialog.featureShown(Pr.Enum.Feature.BuildTool)
                    text: qsTr("Command-line Build Tool")
                }
                Ui.UCheckBox {
                    id: ferrowDistributedBox
                    objectName: "ferrowDistributedBox"
                    anchors.left: parent.left
                    visible: dialog.featureShown(Pr.Enum.Feature.FerrowDistributed)
                    text: qsTr("Ferrow Distributed & Headless Mode")
                }
                Row {
                    visible: dialog.featureShown(Pr.Enum.Feature.AiDocs)
                    anchors.left: parent.left
                    spacing: 0
                    // Labelled as the other features are; the documentation is one click away beside it.
                    Ui.UCheckBox {
                        id: aiDocsBox
                        objectName: "aiDocsBox"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: true
                        text: qsTr("AI Toolkit")
                    }
                    Ui.IconButton {
                        objectName: "aiDocsLink"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("AI Toolkit")
                        icon.source: "qrc:/icons/info-icon.svg"
                        onClicked: {
                            if (Js.Str.isWebLink(Bro.Links.aiToolkit))
                                Qt.openUrlExternally(Bro.Links.aiToolkit)
                        }
                    }
                }
                TemplatePlugin {
                    id: editorPluginBlock
                    objectName: "editorPluginBlock"
                    width: parent.width
                    visible: dialog.featureShown(Pr.Enum.Feature.EditorPlugin)
                    text: qsTr("Template Editor Plugin")
                    pluginVendor: Bro.Project.defaultEditorPluginVendor()
                }
                TemplatePlugin {
                    id: enginePluginBlock
                    objectName: "enginePluginBlock"
                    width: parent.width
                    visible: dialog.featureShown(Pr.Enum.Feature.EnginePlugin)
                    text: qsTr("Template Engine Plugin")
                    pluginVendor: Bro.Project.defaultEnginePluginVendor()
                }
                // At the start edge by its anchors, in Arabic too: a Column places it at its left.
                Ui.UHButton {
                    objectName: "pluginsButton"
                    anchors.left: parent.left
                    type: Ui.UHButton.Grey
                    enabled: dialog.templateId !== "" && dialog.sdkId !== ""
                    text: qsTr("Plugins (%1)").arg(dialog.plugins.length)
                    onClicked: dialog.openPlugins()
                }
            }
            Ui.AlertArea {
                objectName: "sdkDownloadNote"
                width: parent.width
                level: 1
                text: dialog.sdkNote()
            }
            Ui.AlertArea {
                objectName: "templateDownloadNote"
                width: parent.width
                level: 1
                text: dialog.templateNote()
            }
        }
    }

    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(120, implicitWidth)
            onClicked: dialog.close()
        },
        Ui.UHButton {
            id: acceptButton
            objectName: "acceptButton"
            width: Math.max(248, implicitWidth)
            enabled: dialog.canAccept
            text: qsTr("CREATE NEW PROJECT")
            onClicked: dialog.accept()
        }
    ]

    Component.onCompleted: {
        locationField.text = Bro.Project.defaultProjectPath()
        proposeName()
        refresh()
    }
}
