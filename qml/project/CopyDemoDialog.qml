import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro

// A new project from an installed demo, with the SDKs, template, APIs and precision the demo
// allows. The opener sets `demo` to the presenter's getDemoById.
ProjectBaseDialog {
    id: dialog

    title: qsTr("Create New Project")
    acceptButtonText: qsTr("CREATE NEW PROJECT")
    templateEditable: false

    sdkModel: Bro.DemoSdkFilterModel {
        sdkVersions: dialog.demo ? dialog.demo.dependencies : []
        precision: dialog.demo ? dialog.demo.precision : 0
        productIds: dialog.demo ? dialog.demo.product_ids : []
        sourceModel: Bro.Project.sdkModel
    }
    templateModel: Bro.SingleAppTemplateFilterModel {
        value: dialog.demo ? dialog.demo.project_template : 0
        sourceModel: Bro.AppTemplateModel {}
    }
    apiModel: Bro.AppApiFilterModel {
        demo: dialog.demo
        sdk: dialog.sdk
        appTemplates: dialog.appTemplates
        sourceModel: Bro.AppApiModel {}
    }
    precisionModel: Bro.PrecisionFilterModel {
        demo: dialog.demo
        sdk: dialog.sdk
        appTemplates: dialog.appTemplates
        sourceModel: Bro.PrecisionModel {}
    }
    pluginChoice: function () { return Bro.Project.getDemoPlugins(demo, sdk) }

    NewProjectRequest {
        form: dialog
        initialName: dialog.demo ? dialog.demo.name : ""
        preferredApi: Bro.Demo.getDemoApi(dialog.demo)
        preferredPrecision: Bro.Demo.getDemoPrecision(dialog.demo)
        queue: function (config) { Bro.Project.createCopyDemoTask(config) }
    }
}
