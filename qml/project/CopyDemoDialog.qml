import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.js 1.0 as Js

// A new project from an installed demo, with the SDKs, template, APIs and precision the demo
// allows. The opener sets `demo` to the presenter's getDemoById and `demoTitle` to the title its
// card shows, which the dialog's title names.
ProjectBaseDialog {
    id: dialog

    property string demoTitle: demo ? demo.name : ""

    // The request is queued and the dialog closed: the opener shows where the project appears.
    signal projectCreated()

    title: qsTr("Copy %1 as Project").arg(Js.Str.isolated(demoTitle))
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
        onQueued: dialog.projectCreated()
    }
}
