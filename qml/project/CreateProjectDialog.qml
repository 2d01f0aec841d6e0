import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.project 1.0 as Pr

// A new project from an installed SDK, with a free name in the default projects folder. An SDK
// whose projects come only from templates is not offered a form, only the way to the templates.
ProjectBaseDialog {
    id: dialog

    signal showTemplates()

    title: qsTr("Create New Project")
    acceptButtonText: qsTr("CREATE NEW PROJECT")

    sdkModel: Bro.Project.sdkModel
    templateModel: Bro.AppTemplateSdkFilterModel {
        sdk: dialog.sdk
        sourceModel: Bro.AppTemplateModel {}
    }
    apiModel: Bro.AppApiFilterModel {
        sdk: dialog.sdk
        appTemplates: dialog.appTemplates
        sourceModel: Bro.AppApiModel {}
    }
    precisionModel: Bro.PrecisionFilterModel {
        sdk: dialog.sdk
        appTemplates: dialog.appTemplates
        sourceModel: Bro.PrecisionModel {}
    }

    NewProjectRequest {
        form: dialog
        initialName: "brakmor_project"
        preferredApi: Pr.Enum.AppApi.Cs_Dnc
        preferredPrecision: Pr.Enum.Precision.Double
        queue: function (config) { Bro.Project.createNewProjectTask(config) }
    }

    onSdkErrorLinkActivated: if (link === "templates") showTemplates()
    onSdkSwitched: {
        if (sdk !== null && Bro.Project.areTemplatesSupported(sdk.id)) {
            showSdkError(qsTr("For SDK versions 2.21+, projects can only be created using a template. To select one, <a href=\"templates\">go to the Templates tab</a>."))
            hideFeatures = true
        } else {
            hideError()
            hideFeatures = false
        }
    }
}
