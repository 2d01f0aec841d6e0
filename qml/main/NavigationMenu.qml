import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "NavigationRules.js" as Rules

// The entries of the left column. Visibility, enabling and titles follow the rules of each row
// against the context; choosing an entry emits activated(id).
FocusScope {
    id: menu

    property var rows: []
    property var context: ({ assetView: 2, navigationView: 0, emptyLists: [] })
    property string currentId

    signal activated(string id)

    implicitWidth: Theme.Metrics.leftColumnWidth
    implicitHeight: column.implicitHeight

    function entry(id) {
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].id === id)
                return rows[i]
        }
        return null
    }
    function isShown(row) {
        if (!Rules.isVisible(row, context))
            return false
        var parentRow = row.parentId ? entry(row.parentId) : null
        return parentRow === null || isShown(parentRow)
    }
    function activate(id) {
        var row = entry(id)
        if (row === null || !isShown(row) || !Rules.isEnabled(row, context))
            return false
        menu.activated(id)
        return true
    }

    Column {
        id: column
        width: parent.width
        // Counted, not listed: a list model would turn the rows' rules into plain values.
        Repeater {
            model: menu.rows.length
            delegate: T.AbstractButton {
                id: item
                readonly property var modelData: menu.rows[index]
                objectName: "entry_" + modelData.id
                readonly property bool current: menu.currentId === modelData.id
                readonly property bool subEntry: !!modelData.parentId
                width: column.width
                height: visible ? Theme.Metrics.largeHeight : 0
                visible: menu.isShown(modelData)
                enabled: Rules.isEnabled(modelData, menu.context)
                text: qsTranslate("Navigation", Rules.titleOf(modelData, menu.context))
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                checkable: false
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.selected: current
                onClicked: menu.activate(modelData.id)
                Keys.onReturnPressed: menu.activate(modelData.id)
                Keys.onEnterPressed: menu.activate(modelData.id)

                background: Rectangle {
                    color: item.current ? Theme.Palette.lightGreen
                                        : item.hovered ? Theme.Palette.hover : "transparent"
                    Rectangle {
                        anchors.left: parent.left
                        width: 4
                        height: parent.height
                        visible: item.current
                        color: Theme.Palette.browserGreen
                    }
                    Ui.FocusRing {
                        anchors.margins: 0
                        visible: item.visualFocus
                    }
                }
                contentItem: Row {
                    // Padding is not mirrored with the layout: the indent changes sides by hand.
                    readonly property int indent: (item.subEntry ? 5 : 3) * Theme.Metrics.grid
                    leftPadding: item.mirrored ? 0 : indent
                    rightPadding: item.mirrored ? indent : 0
                    spacing: 2 * Theme.Metrics.grid
                    Ui.ColorIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !!modelData.icon
                        source: modelData.icon || ""
                        width: item.subEntry ? 16 : 24
                        height: width
                        color: item.enabled ? Theme.Palette.text : Theme.Palette.disabledText
                    }
                    Ui.Subtitle1Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.text
                        font.pixelSize: item.subEntry ? Theme.Typography.body2 : Theme.Typography.subtitle1
                        font.weight: item.current ? Font.Medium : Font.Normal
                        color: item.enabled ? Theme.Palette.text : Theme.Palette.disabledText
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
