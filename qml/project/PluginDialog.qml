import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The engine plugins a project uses, by section. A plugin that a checked one requires is checked
// with it and locked while something still requires it. Works on the model it is given: the form
// makes a fresh one for every opening.
Ui.Popup {
    id: dialog

    property var model: null
    // Plugin id to the ids of the checked plugins that require it.
    property var requiredBy: ({})

    signal accepted(var ids)

    function roleValue(row, role) {
        return model.data(model.index(row, 0), role)
    }

    // Checks what the checked plugins require, and what that requires, until nothing grows.
    function resolve() {
        var map = {}
        if (!model) {
            requiredBy = map
            return
        }
        var count = model.rowCount()
        var ids = []
        for (var row = 0; row < count; ++row)
            ids.push(String(roleValue(row, Bro.PluginModel.IdRole)))
        var grown = true
        while (grown) {
            grown = false
            for (row = 0; row < count; ++row) {
                if (!roleValue(row, Bro.PluginModel.CheckedRole))
                    continue
                var required = roleValue(row, Bro.PluginModel.RequiredPluginsRole) || []
                for (var i = 0; i < required.length; ++i) {
                    var target = ids.indexOf(String(required[i]))
                    var users = map[required[i]] || []
                    if (target < 0 || users.indexOf(ids[row]) >= 0)
                        continue
                    users.push(ids[row])
                    map[required[i]] = users
                    if (!roleValue(target, Bro.PluginModel.CheckedRole))
                        model.setData(model.index(target, 0), true, Bro.PluginModel.CheckedRole)
                    grown = true
                }
            }
        }
        requiredBy = map
    }

    function checkedIds() {
        var ids = []
        for (var row = 0; model && row < model.rowCount(); ++row) {
            if (roleValue(row, Bro.PluginModel.CheckedRole))
                ids.push(String(roleValue(row, Bro.PluginModel.IdRole)))
        }
        return ids
    }

    objectName: "pluginDialog"
    title: qsTr("Plugins")
    implicitWidth: 568
    // What the frame takes besides the list: paddings, title and buttons with their spacing.
    readonly property real frameHeight: topPadding + bottomPadding + headerHeight
                                        + 4 * Theme.Metrics.grid + Theme.Metrics.controlHeight

    onAboutToShow: resolve()

    ListView {
        id: list
        objectName: "pluginList"
        width: parent.width
        // At least 478 for the whole dialog, at most the window less 32.
        height: Math.max(478 - dialog.frameHeight,
                         Math.min(contentHeight, (dialog.parent ? dialog.parent.height - 32 : 478) - dialog.frameHeight))
        clip: true
        // Every row exists, so that Tab reaches each check box.
        cacheBuffer: 100000
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.model
        T.ScrollBar.vertical: T.ScrollBar {}
        section.property: "sectionName"
        section.delegate: Ui.Button1Text {
            width: list.width
            height: Math.max(40, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: String(section).toUpperCase()
        }
        delegate: Item {
            id: row
            objectName: "plugin_" + model.id
            width: list.width - Theme.Metrics.scrollBarWidth
            height: Math.max(box.implicitHeight, info.implicitHeight) + Theme.Metrics.grid
            readonly property var users: dialog.requiredBy[model.id] || []

            Ui.UCheckBox {
                id: box
                objectName: "pluginBox"
                anchors.left: parent.left
                anchors.top: parent.top
                checked: model.checked
                enabled: row.users.length === 0
                Accessible.name: model.id
                onToggled: {
                    model.checked = checked
                    dialog.resolve()
                }
                onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(index, ListView.Contain)
            }
            // The description alone does not say which plugin the box is for.
            Column {
                id: info
                anchors.left: box.right
                anchors.right: parent.right
                anchors.verticalCenter: box.verticalCenter
                Ui.TextWordWrap {
                    objectName: "pluginName"
                    width: parent.width
                    textFormat: Text.PlainText
                    font.bold: true
                    text: model.id
                }
                Ui.TextWordWrap {
                    objectName: "pluginInfo"
                    width: parent.width
                    text: model.info
                }
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            T.ToolTip {
                objectName: "requiredByTip"
                delay: 700
                visible: hover.containsMouse && row.users.length > 0
                text: qsTr("Required by %1").arg(row.users.join(", "))
            }
        }
    }
    // A blank list would look like one still loading.
    Ui.TextWordWrap {
        objectName: "noPluginsText"
        anchors.left: list.left
        anchors.right: list.right
        anchors.verticalCenter: list.verticalCenter
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: qsTr("The selected SDK offers no plugins.")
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
            objectName: "addButton"
            text: qsTr("ADD")
            width: Math.max(120, implicitWidth)
            onClicked: {
                dialog.accepted(dialog.checkedIds())
                dialog.close()
            }
        }
    ]
}
