import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The design the add-on and asset dialogs share: the packages a project may use on the left, the
// ones it uses on the right. A card moves across by dragging it onto the other list, or with
// Return or Space on the current card of a list that has focus. The drag stays inside the window.
Ui.Popup {
    id: dialog

    // "AddonDialog" or "AssetDialog": the start of the names of the controls.
    property string namePrefix
    // "Addons" or "Assets": the name of the grid, also in the names of the cards.
    property string gridName
    property string dragKey
    // The role and the card property that hold a package's value.
    property string valueRole
    property string infoText
    // Said in place of the info text while neither list has a package; empty keeps the info text.
    property string emptyText
    property string manageText
    // The packages offered, and the list of the chosen ones with its append and erase.
    property var availableModel
    property var chosenModel

    signal addClicked()
    signal manageClicked()

    // Moves the package across. The list it leaves drops its card later, so a card's own
    // handler may ask.
    function choose(value) {
        chosenModel.append(value)
    }
    function release(value) {
        chosenModel.erase(value)
    }

    readonly property real areaHeight: Math.min(480, Math.max(160, (parent ? parent.height : 776) - 320))

    implicitWidth: Math.min(1032, parent ? parent.width - 16 : 1032)

    Column {
        objectName: "Content"
        width: parent.width
        spacing: Theme.Metrics.grid

        Ui.AlertArea {
            objectName: "InfoArea"
            width: parent.width
            level: 0
            iconSource: "qrc:/icons/info-icon.svg"
            text: dialog.emptyText !== "" && available.count === 0 && inUse.count === 0 ? dialog.emptyText
                                                                                         : dialog.infoText
        }
        Grid {
            objectName: dialog.gridName
            width: parent.width
            columns: 2
            rowSpacing: 0
            columnSpacing: Theme.Metrics.grid
            readonly property real cellWidth: (width - columnSpacing) / 2

            Ui.Button1Text {
                width: parent.cellWidth
                topPadding: 3 * Theme.Metrics.grid
                bottomPadding: Theme.Metrics.grid
                text: qsTr("AVAILABLE")
            }
            Ui.Button1Text {
                width: parent.cellWidth
                topPadding: 3 * Theme.Metrics.grid
                bottomPadding: Theme.Metrics.grid
                text: qsTr("IN USE")
            }
            PackageChoiceList {
                id: available
                objectName: "Available"
                width: parent.cellWidth
                height: dialog.areaHeight
                Accessible.name: dialog.namePrefix + ".AvailableArea"
                model: dialog.availableModel
                dialog: dialog
                chosen: false
            }
            PackageChoiceList {
                id: inUse
                objectName: "InUse"
                width: parent.cellWidth
                height: dialog.areaHeight
                Accessible.name: dialog.namePrefix + ".InUseArea"
                model: dialog.chosenModel
                dialog: dialog
                chosen: true
            }
        }
        // At the start edge by its anchors, in Arabic too: a Column places it at its left.
        Ui.UHButton {
            objectName: "Manager"
            anchors.left: parent.left
            text: dialog.manageText
            type: Ui.UHButton.Grey
            Accessible.name: dialog.namePrefix + ".ManagerButton"
            onClicked: {
                dialog.close()
                dialog.manageClicked()
            }
        }
    }
    buttons: [
        Ui.UHButton {
            objectName: "Cancel"
            text: qsTr("CANCEL")
            type: Ui.UHButton.Grey
            width: Math.max(120, implicitWidth)
            Accessible.name: dialog.namePrefix + ".CancelButton"
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "Add"
            text: qsTr("ADD")
            width: Math.max(120, implicitWidth)
            Accessible.name: dialog.namePrefix + ".AddButton"
            onClicked: {
                dialog.addClicked()
                dialog.close()
            }
        }
    ]
}
