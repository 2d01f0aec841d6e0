import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The request for a generated editor or engine plugin: a check box and, while it is checked, the
// plugin's name and vendor. Both become folder and class names, so only identifiers are typed.
Column {
    id: block

    property var sdk: null
    property string sdkId
    property alias text: box.text
    property alias checked: box.checked
    property alias pluginName: nameField.text
    property alias pluginVendor: vendorField.text
    property alias nameError: nameField.errorText
    property alias vendorError: vendorField.errorText
    readonly property bool requested: visible && enabled && box.checked

    signal nameChanged()
    signal vendorChanged()

    function clearErrors() {
        nameField.errorText = ""
        vendorField.errorText = ""
    }

    spacing: Theme.Metrics.grid

    Ui.UCheckBox {
        id: box
        objectName: "checkBox"
        anchors.left: parent.left
    }
    Column {
        width: parent.width
        spacing: 3 * Theme.Metrics.grid
        visible: box.checked
        bottomPadding: Theme.Metrics.grid

        Ui.UTextField {
            id: nameField
            objectName: "pluginNameField"
            width: parent.width
            placeholderText: qsTr("Plugin Name")
            error: errorText !== ""
            maximumLength: 255
            validator: RegularExpressionValidator { regularExpression: /^[a-zA-Z_][a-zA-Z_0-9]{0,254}$/ }
            onTextEdited: block.nameChanged()
        }
        Ui.UTextField {
            id: vendorField
            objectName: "pluginVendorField"
            width: parent.width
            placeholderText: qsTr("Plugin Vendor")
            error: errorText !== ""
            maximumLength: 255
            validator: RegularExpressionValidator { regularExpression: /^[a-zA-Z_][a-zA-Z_0-9]{0,254}$/ }
            onTextEdited: block.vendorChanged()
        }
    }
}
