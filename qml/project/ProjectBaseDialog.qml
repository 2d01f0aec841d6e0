import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtQuick.Window 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "Utils.js" as Utils

// The form behind the create, copy and configure dialogs: name and place, SDK and engine, the
// application's template, API and precision, its features, template plugins, plugins, add-ons
// and assets. The dialogs give it their models and decide what the accept button does; the form
// keeps its fields when a request is refused and shows the reason at its top.
Ui.Popup {
    id: form

    property alias acceptButtonText: acceptButton.text
    property alias projectName: nameField.text
    property bool projectNameEditable: true
    property alias destinationPath: locationField.text
    property bool destinationPathEditable: true
    property bool templateEditable: true
    // What the template line names instead of the application template, as for a project made
    // from a catalogue template.
    property string templateTitle: ""

    property alias componentSystem: componentSystemBox.checked
    property alias runtimeGenerator: runtimesGeneratorBox.checked
    property alias buildTool: buildToolBox.checked
    property alias ferrowDistributed: ferrowDistributedBox.checked
    property alias aiDocs: aiDocsBox.checked

    property alias editorPluginChecked: editorPluginBlock.checked
    property alias editorPluginEnabled: editorPluginBlock.enabled
    property alias editorPluginName: editorPluginBlock.pluginName
    property alias editorPluginVendor: editorPluginBlock.pluginVendor
    property alias enginePluginChecked: enginePluginBlock.checked
    property alias enginePluginEnabled: enginePluginBlock.enabled
    property alias enginePluginName: enginePluginBlock.pluginName
    property alias enginePluginVendor: enginePluginBlock.pluginVendor

    // Hides the application and feature sections, as for an SDK whose projects come from templates.
    property bool hideFeatures: false
    property bool crossOs: false
    property bool removeCrossOsEnabled: true

    property alias sdkModel: sdkSortModel.sourceModel
    property alias binTypeModel: engineBox.model
    property alias templateModel: templateBox.model
    property alias apiModel: apiBox.model
    property alias precisionModel: precisionBox.model
    // What PluginDialog shows, made anew for every change of the choice.
    property var pluginModel: sdk !== null && appTemplate !== undefined
                              ? Bro.Project.pluginModel(sdk.id, appTemplate, plugins) : null
    // What the plugin list shows ticked: a chosen plugin that the SDK does not offer is not there.
    readonly property int tickedPlugins: {
        var count = 0
        for (var row = 0; pluginModel !== null && row < pluginModel.rowCount(); ++row) {
            if (pluginModel.data(pluginModel.index(row, 0), Bro.PluginModel.CheckedRole))
                ++count
        }
        return count
    }

    // Pr::Feature flags that the SDK offers for the chosen API.
    property int availableFeatures: sdk !== null && appApi !== undefined
                                    ? Bro.Project.getAvailableFeatures(sdk.id, appApi) : 0
    readonly property bool editorPluginAvailable: (availableFeatures & Pr.Enum.Feature.EditorPlugin) !== 0
    readonly property bool enginePluginAvailable: (availableFeatures & Pr.Enum.Feature.EnginePlugin) !== 0

    // The demo being copied.
    property var demo: null
    // The box has an index before its value while it fills: no SDK until the value is there.
    readonly property string sdkId: sdkBox.currentIndex >= 0 && sdkBox.currentValue !== undefined
                                    && sdkBox.currentValue !== null ? String(sdkBox.currentValue) : ""
    // Null also while the list still shows an SDK that has just been removed.
    readonly property var sdk: {
        var found = sdkId !== "" ? Bro.Project.getSdkById(sdkId) : null
        return found && found.id !== "" ? found : null
    }
    readonly property var binType: keyOf(engineBox)
    readonly property var appTemplate: keyOf(templateBox)
    readonly property var appApi: keyOf(apiBox)
    readonly property var precision: keyOf(precisionBox)
    property var appTemplates: []
    property var plugins: []
    property var addons: []
    property var assets: []
    // The SDK page's view of the SDK: add-ons, assets or neither (its AssetView).
    readonly property var assetViews: ({ addon: 0, asset: 1, notSupported: 2 })
    property int assetsSupported: assetViews.notSupported
    // True while the accept button waits for the answer about an unsupported SDK version.
    property bool checking: false

    readonly property bool applicationChosen: appTemplate !== undefined && appApi !== undefined
                                              && precision !== undefined
    readonly property bool canAccept: sdk !== null && !sdkErrorArea.visible && !checking && folderLine.warning === ""
                                      && projectName.trim() !== "" && destinationPath.trim() !== ""
                                      && binType !== undefined && (hideFeatures || applicationChosen)

    signal cancelButtonClicked()
    signal okButtonClicked()
    signal manageInstalledAddons()
    signal manageInstalledAssets()
    signal removeCrossOsClicked()
    signal sdkErrorLinkActivated(string link)
    // After the form's own reactions to a new SDK, for the dialog's.
    signal sdkSwitched()

    // The enumeration value of a choice as a number; undefined while nothing is chosen.
    function keyOf(box) {
        var key = Js.ModelView.getComboBoxKey(box)
        return key === undefined ? undefined : Number(key)
    }

    function selectRow(box, key) {
        for (var i = 0; i < box.count; ++i) {
            if (box.valueAt(i) == key) {
                box.currentIndex = i
                return true
            }
        }
        return false
    }

    function selectLatestSdk() {
        sdkBox.currentIndex = sdkBox.count - 1
    }

    function selectSdkIfFound(id) {
        var index = -1
        for (var i = 0; i < sdkBox.count; ++i) {
            if (String(sdkBox.valueAt(i)) === String(id))
                index = i
        }
        if (index >= 0)
            sdkBox.currentIndex = index
    }

    function selectDefaultApi(preferred) {
        restoreTimer.stop()
        var choices = [preferred, Pr.Enum.AppApi.Cs_Dnc, Pr.Enum.AppApi.Cpp_Vs2015, Pr.Enum.AppApi.Cpp_CMake]
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i] !== undefined && selectRow(apiBox, choices[i]))
                return
        }
    }

    function selectDefaultPrecision(preferred) {
        restoreTimer.stop()
        if (preferred === undefined || !selectRow(precisionBox, preferred))
            selectRow(precisionBox, Pr.Enum.Precision.Double)
    }

    function setBinaryType(type) {
        selectRow(engineBox, type)
    }

    function showError(text) {
        warningArea.text = text
        scrollTo(0)
    }

    function showSdkError(text) {
        sdkErrorArea.text = text
    }

    function hideError() {
        warningArea.text = ""
        sdkErrorArea.text = ""
    }

    function disableUi() {
        form.contentItem.enabled = false
    }

    function scrollTo(y) {
        scrollAnimation.to = Math.max(0, Math.min(y, scroll.contentHeight - scroll.height))
        scrollAnimation.restart()
    }

    // Brings a control that gets the focus into view.
    function reveal(item) {
        if (!item || !form.contains(content, item))
            return
        var top = item.mapToItem(content, 0, 0).y
        if (top < scroll.contentY)
            scrollTo(top - Theme.Metrics.grid)
        else if (top + item.height > scroll.contentY + scroll.height)
            scrollTo(top + item.height - scroll.height + Theme.Metrics.grid)
    }

    function featureShown(feature) {
        return !hideFeatures && (availableFeatures & feature) !== 0
    }

    // The plugins a new SDK or template starts with; the dialog may choose them instead.
    property var pluginChoice: function () { return Bro.Project.defaultPlugins(sdk.id, appTemplates) }

    function refreshPlugins() {
        plugins = sdk !== null ? pluginChoice() : []
    }

    function restoreApiAndPrecision() {
        restoreTimer.api = appApi
        restoreTimer.precision = precision
        restoreTimer.restart()
    }

    function createConfig() {
        var config = Bro.Project.createConfig()
        config.sdkId = sdk.id
        config.sdkName = sdk.name
        config.sdkVersion = sdk.version
        config.name = projectName
        config.path = destinationPath
        config.binType = binType
        config.appTemplates = appTemplates
        config.appApi = appApi
        config.precision = precision
        config.componentSystem = featureShown(Pr.Enum.Feature.ComponentSystem) && componentSystem
        config.runtimeGenerator = featureShown(Pr.Enum.Feature.RuntimesGenerator) && runtimeGenerator
        config.buildTool = featureShown(Pr.Enum.Feature.BuildTool) && buildTool
        config.ferrowDistributed = featureShown(Pr.Enum.Feature.FerrowDistributed) && ferrowDistributed
        config.aiDocs = featureShown(Pr.Enum.Feature.AiDocs) && aiDocs
        config.plugins = plugins
        config.addons = addons
        config.assets = assets
        config.editorPlugin = featureShown(Pr.Enum.Feature.EditorPlugin) && editorPluginChecked
        if (config.editorPlugin) {
            config.editorPluginName = editorPluginName
            config.editorPluginVendor = editorPluginVendor
        }
        config.enginePlugin = featureShown(Pr.Enum.Feature.EnginePlugin) && enginePluginChecked
        if (config.enginePlugin) {
            config.enginePluginName = enginePluginName
            config.enginePluginVendor = enginePluginVendor
        }
        if (demo)
            config.demoId = demo.id
        return config
    }

    // The template plugins asked for need identifiers, different names, and no sample's name.
    function checkPluginFieldsValid() {
        editorPluginBlock.clearErrors()
        enginePluginBlock.clearErrors()
        var blocks = []
        if (featureShown(Pr.Enum.Feature.EditorPlugin) && editorPluginEnabled && editorPluginChecked)
            blocks.push(editorPluginBlock)
        if (featureShown(Pr.Enum.Feature.EnginePlugin) && enginePluginEnabled && enginePluginChecked)
            blocks.push(enginePluginBlock)
        var valid = true
        for (var i = 0; i < blocks.length; ++i) {
            if (blocks[i].pluginName === "") {
                blocks[i].nameError = qsTr("Plugin name should be a valid identifier")
                valid = false
            }
            if (blocks[i].pluginVendor === "") {
                blocks[i].vendorError = qsTr("Plugin vendor should be a valid identifier")
                valid = false
            }
        }
        if (!valid)
            return false
        if (blocks.length === 2
                && editorPluginName.toLowerCase() === enginePluginName.toLowerCase()
                && editorPluginVendor.toLowerCase() === enginePluginVendor.toLowerCase()) {
            editorPluginBlock.nameError = Utils.getPluginNamesMatchError()
            enginePluginBlock.nameError = Utils.getPluginNamesMatchError()
            return false
        }
        for (i = 0; i < blocks.length; ++i) {
            if (Bro.Project.isTemplatePlugin(blocks[i].pluginVendor, blocks[i].pluginName, sdk)) {
                blocks[i].nameError = qsTr("Your plugin name cannot be the same as the existing sample plugin name")
                valid = false
            }
        }
        return valid
    }

    // Asks first when the SDK is newer than this build supports and a newer build is offered.
    function accept() {
        var popup = NotifyUtils.checkSdkVersionSupported(sdk.version, form.parent,
                                                         function () {
                                                             form.checking = false
                                                             form.okButtonClicked()
                                                         },
                                                         function () {
                                                             form.checking = false
                                                             form.close()
                                                         })
        checking = popup !== null
    }

    // A dialog of the form, made for one opening.
    function openChild(component, properties) {
        var dialog = component.createObject(form.contentItem, properties)
        dialog.closed.connect(function () { dialog.destroy() })
        dialog.open()
        return dialog
    }

    function openPlugins() {
        var dialog = openChild(pluginDialogComponent, { model: pluginModel })
        dialog.accepted.connect(function (ids) { form.plugins = ids })
        // Cancelling leaves the choice; a copy of it makes the plugin list anew from the choice.
        dialog.closed.connect(function () { form.plugins = form.plugins.slice() })
    }

    function openAddons() {
        var dialog = openChild(addonDialogComponent, { selectedAddons: addons, sdkVersion: sdk.version,
                                                       sdkName: Bro.Sdk ? Bro.Sdk.toShortName(sdk.name) : sdk.name })
        dialog.accepted.connect(function (list) { form.addons = list })
        dialog.manageInstalledAddonsClicked.connect(function () {
            form.close()
            form.manageInstalledAddons()
        })
    }

    function openAssets() {
        var dialog = openChild(assetDialogComponent, { selectedAssets: assets, sdkVersion: sdk.version })
        dialog.accepted.connect(function (list) { form.assets = list })
        dialog.manageInstalledAssetsClicked.connect(function () {
            form.close()
            form.manageInstalledAssets()
        })
    }

    // Editing a template plugin's name or vendor takes back a same-name refusal.
    function clearSameNameError() {
        var sameName = Utils.getPluginNamesMatchError()
        if (editorPluginBlock.nameError === sameName || enginePluginBlock.nameError === sameName) {
            editorPluginBlock.nameError = ""
            enginePluginBlock.nameError = ""
        }
    }

    objectName: "ProjectBaseDialog"
    implicitWidth: 568
    defaultButton: acceptButton

    // On the SDK value, not its id: the value follows the id, and the reactions read it.
    onSdkChanged: {
        addons = []
        assets = []
        assetsSupported = sdk !== null && Bro.Sdk ? Number(Bro.Sdk.getSupportedAssetsBySdk(sdk.id))
                                                  : assetViews.notSupported
        refreshPlugins()
        restoreApiAndPrecision()
        sdkSwitched()
    }
    onAppTemplateChanged: {
        restoreApiAndPrecision()
        appTemplates = appTemplate === undefined ? []
                       : appTemplate === Pr.Enum.AppTemplate.IgVr ? [Pr.Enum.AppTemplate.Ig, Pr.Enum.AppTemplate.Vr]
                                                                  : [appTemplate]
        refreshPlugins()
    }

    Timer {
        id: restoreTimer
        property var api
        property var precision
        interval: 0
        onTriggered: {
            form.selectDefaultApi(api)
            form.selectDefaultPrecision(precision)
        }
    }
    Connections {
        target: form.opened ? scroll.Window.window : null
        function onActiveFocusItemChanged() { form.reveal(scroll.Window.activeFocusItem) }
    }
    Bro.SdkSortModel {
        id: sdkSortModel
    }
    NumberAnimation {
        id: scrollAnimation
        target: scroll
        property: "contentY"
        duration: 200
        easing.type: Easing.OutCubic
    }
    Component {
        id: pluginDialogComponent
        PluginDialog {}
    }
    Component {
        id: addonDialogComponent
        AddonDialog {}
    }
    Component {
        id: assetDialogComponent
        AssetDialog {}
    }

    Flickable {
        id: scroll
        objectName: "formScroll"
        width: parent.width
        height: Math.min(content.height, form.bodyRoom)
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar {
            objectName: "formScrollBar"
            policy: scroll.contentHeight > scroll.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }

        Column {
            id: content
            // The scroll bar sits on the reading side's far edge: under right-to-left, the left.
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
            Ui.AlertArea {
                objectName: "crossOsBox"
                width: parent.width
                level: 1
                visible: form.crossOs
                text: form.crossOs ? "<b>" + qsTr("Cross-OS Project") + "</b><br>"
                                     + qsTr("This project is configured for multiple operating systems.")
                                   : ""
            }
            // At the start edge by its anchors, in Arabic too: a Column places it at its left.
            Ui.UHButton {
                objectName: "removeCrossOsButton"
                anchors.left: parent.left
                visible: form.crossOs
                enabled: form.removeCrossOsEnabled
                type: Ui.UHButton.Grey
                width: Math.max(240, implicitWidth)
                text: qsTr("REMOVE CROSS-OS SUPPORT")
                onClicked: form.removeCrossOsClicked()
            }

            Ui.CaptionText { width: parent.width; text: qsTr("Project Name") }
            Ui.UTextField {
                id: nameField
                objectName: "projectNameField"
                width: parent.width
                readOnly: !form.projectNameEditable
                accessibleName: qsTr("Project Name")
                onTextEdited: warningArea.text = ""
            }
            Ui.CaptionText { width: parent.width; text: qsTr("Location") }
            Ui.PathSelector {
                id: locationField
                objectName: "locationField"
                width: parent.width
                enabled: form.destinationPathEditable
                title: qsTr("Select project folder")
                placeholderText: qsTr("Location")
            }
            ProjectFolderLine {
                id: folderLine
                width: parent.width
                visible: form.projectNameEditable
                location: locationField.text
                name: nameField.text
            }
            Ui.CaptionText { width: parent.width; text: qsTr("SDK") }
            Ui.UComboBox {
                id: sdkBox
                objectName: "sdkBox"
                width: parent.width
                accessibleName: qsTr("SDK")
                model: sdkSortModel
                textRole: "name"
                valueRole: "id"
                onCountChanged: if (currentIndex < 0 || currentIndex >= count) currentIndex = count > 0 ? 0 : -1
            }
            Ui.CaptionText { width: parent.width; text: qsTr("Engine") }
            Ui.UComboBox {
                id: engineBox
                objectName: "engineBox"
                width: parent.width
                model: Bro.BinTypeModel {}
                accessibleName: qsTr("Engine")
                onCountChanged: currentIndex = count > 0 ? 0 : -1
            }
            Ui.AlertArea {
                id: sdkErrorArea
                objectName: "sdkErrorArea"
                width: parent.width
                level: 3
                onLinkActivated: form.sdkErrorLinkActivated(link)
            }

            Column {
                objectName: "applicationSection"
                width: parent.width
                spacing: parent.spacing
                visible: !form.hideFeatures

                Ui.Button1Text { width: parent.width; topPadding: Theme.Metrics.grid; text: qsTr("APPLICATION") }
                Ui.CaptionText { width: parent.width; text: qsTr("Template") }
                Ui.UComboBox {
                    id: templateBox
                    objectName: "templateBox"
                    width: parent.width
                    enabled: form.templateEditable
                    displayText: form.templateTitle !== "" ? form.templateTitle : currentText
                    accessibleName: qsTr("Template")
                    onCountChanged: currentIndex = count > 0 ? 0 : -1
                }
                Ui.CaptionText { width: parent.width; text: qsTr("API + IDE") }
                Ui.UComboBox {
                    id: apiBox
                    objectName: "apiBox"
                    width: parent.width
                    accessibleName: qsTr("API + IDE")
                    onCountChanged: currentIndex = count > 0 ? 0 : -1
                }
                // An empty list would leave the user guessing why the form cannot be accepted.
                Ui.AlertArea {
                    objectName: "noApiArea"
                    width: parent.width
                    level: 2
                    text: form.sdk !== null && form.appTemplate !== undefined && apiBox.count === 0
                          ? qsTr("This SDK and template allow no API that can be built on this operating system. Choose another SDK or template.")
                          : ""
                }
                Ui.CaptionText { width: parent.width; text: qsTr("Precision") }
                Ui.UComboBox {
                    id: precisionBox
                    objectName: "precisionBox"
                    width: parent.width
                    accessibleName: qsTr("Precision")
                    onCountChanged: currentIndex = count > 0 ? 0 : -1
                }
            }

            // Its check boxes keep to the start edge by their anchors: a Column places them at the
            // left, mirrored or not.
            Column {
                objectName: "featuresSection"
                width: parent.width
                spacing: Theme.Metrics.grid
                visible: !form.hideFeatures

                Ui.Button1Text { width: parent.width; topPadding: Theme.Metrics.grid; text: qsTr("FEATURES") }
                Ui.UCheckBox {
                    id: componentSystemBox
                    objectName: "componentSystemBox"
                    anchors.left: parent.left
                    visible: form.featureShown(Pr.Enum.Feature.ComponentSystem)
                    text: qsTr("Component System")
                }
                Ui.UCheckBox {
                    id: runtimesGeneratorBox
                    objectName: "runtimesGeneratorBox"
                    anchors.left: parent.left
                    visible: form.featureShown(Pr.Enum.Feature.RuntimesGenerator)
                    text: qsTr("Command-line Runtimes Generator")
                }
                Ui.UCheckBox {
                    id: buildToolBox
                    objectName: "buildToolBox"
                    anchors.left: parent.left
                    visible: form.featureShown(Pr.Enum.Feature.BuildTool)
                    text: qsTr("Command-line Build Tool")
                }
                Ui.UCheckBox {
                    id: ferrowDistributedBox
                    objectName: "ferrowDistributedBox"
                    anchors.left: parent.left
                    visible: form.featureShown(Pr.Enum.Feature.FerrowDistributed)
                    text: qsTr("Ferrow Distributed & Headless Mode")
                }
                Row {
                    visible: form.featureShown(Pr.Enum.Feature.AiDocs)
                    anchors.left: parent.left
                    spacing: 0
                    // Labelled as the other features are; the documentation is one click away beside it.
                    Ui.UCheckBox {
                        id: aiDocsBox
                        objectName: "aiDocsBox"
                        anchors.verticalCenter: parent.verticalCenter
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
                    visible: form.featureShown(Pr.Enum.Feature.EditorPlugin)
                    sdk: form.sdk
                    sdkId: form.sdkId
                    text: qsTr("Template Editor Plugin")
                    onNameChanged: form.clearSameNameError()
                    onVendorChanged: form.clearSameNameError()
                }
                TemplatePlugin {
                    id: enginePluginBlock
                    objectName: "enginePluginBlock"
                    width: parent.width
                    visible: form.featureShown(Pr.Enum.Feature.EnginePlugin)
                    sdk: form.sdk
                    sdkId: form.sdkId
                    text: qsTr("Template Engine Plugin")
                    onNameChanged: form.clearSameNameError()
                    onVendorChanged: form.clearSameNameError()
                }
            }

            Flow {
                objectName: "packageButtons"
                width: parent.width
                spacing: Theme.Metrics.grid
                visible: !form.hideFeatures

                Ui.UHButton {
                    objectName: "pluginsButton"
                    type: Ui.UHButton.Grey
                    enabled: form.pluginModel !== null
                    text: qsTr("Plugins") + " (" + form.tickedPlugins + ")"
                    onClicked: form.openPlugins()
                }
                Ui.UHButton {
                    objectName: "addonsButton"
                    type: Ui.UHButton.Grey
                    visible: form.assetsSupported === form.assetViews.addon
                    text: qsTr("Add-ons") + " (" + form.addons.length + ")"
                    onClicked: form.openAddons()
                }
                Ui.UHButton {
                    objectName: "assetsButton"
                    type: Ui.UHButton.Grey
                    visible: form.assetsSupported === form.assetViews.asset
                    text: qsTr("Assets") + " (" + form.assets.length + ")"
                    onClicked: form.openAssets()
                }
            }
        }
    }

    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(120, implicitWidth)
            onClicked: form.cancelButtonClicked()
        },
        Ui.UHButton {
            id: acceptButton
            objectName: "acceptButton"
            width: Math.max(248, implicitWidth)
            enabled: form.canAccept
            onClicked: form.accept()
        }
    ]
}
