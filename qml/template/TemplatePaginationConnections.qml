import QtQml 2.15
import com.brakmor.browser 1.0 as Bro

// The presenter's paging signals of one template, matched by its exact name. A new sign-in keeps
// the same presenter, so these keep working across sessions.
QtObject {
    id: pagination

    property string templateName

    signal hasMoreChanged(bool value)
    signal loadingChanged(bool value, var model)
    signal modelChanged(var model)

    property Connections connections: Connections {
        target: Bro.Template
        function onHasMoreVersionsChanged(name, value) {
            if (name === pagination.templateName)
                pagination.hasMoreChanged(value)
        }
        function onIsLoadingVersionsChanged(name, value) {
            if (name === pagination.templateName)
                pagination.loadingChanged(value, Bro.Template.getSdkModel(name))
        }
        function onSdkModelChanged(name) {
            if (name === pagination.templateName)
                pagination.modelChanged(Bro.Template.getSdkModel(name))
        }
    }
}
