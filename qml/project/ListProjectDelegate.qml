import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtGraphicalEffects 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "ProjectTexts.js" as Texts

// The row of a project in the list: a strip with its state and, under the pointer, what to do
// about it; its name to rename in place, over its folder; its SDK, API and precision, or under the
// pointer the editor, IDE and run buttons.
BaseDelegate {
    id: rowItem

    readonly property bool crossOsActionable: row ? row.valid && (row.foreignOs || row.crossOsNeedsUpgrade) : false
    readonly property string stripState: !row ? ""
                                         : row.unsupportedSdk ? "unsupported"
                                         : crossOsActionable ? "crossOs"
                                         : upgradable ? "upgrade"
                                         : row.isSamplesPackBased ? "samples" : ""
    readonly property bool hasIde: row ? row.hasIde : false
    // What the strip's offer stays within, such as the list; the window when none.
    property Item popupArea: null
    // The row under the pointer is lit and shows what to do about the project. A strip that the
    // keyboard reached shows too, on the row's own white with its focused button ringed, so that
    // only one row looks pointed at; a button that kept the focus after a click shows nothing.
    readonly property bool rowHovered: hovered || buttons.hovered
    readonly property bool actionsShown: rowHovered || buttons.keyboardInside
    readonly property color stripColor: rowHovered ? Theme.Palette.lightGreen : Theme.Palette.white
    // The buttons show only their icons when the row cannot hold their texts beside the name's
    // least width.
    readonly property bool iconOnly: width < nameColumn.anchors.leftMargin + 100 + nameColumn.anchors.rightMargin
                                             + 170 + 1 + 125 + (hasIde ? 170 + 1 : 0)
                                             + buttons.anchors.rightMargin + kebab.width + kebab.anchors.rightMargin

    function startRename() {
        nameEdit.startEdit()
    }

    objectName: "projectRow"
    implicitWidth: 304
    implicitHeight: 48
    upgradeInMenu: stripState === "upgrade"
    onStartRenameRequested: startRename()

    Rectangle {
        anchors.fill: parent
        color: rowItem.rowHovered ? Theme.Palette.lightGreen : Theme.Palette.white
    }
    Item {
        id: strip
        objectName: "stateStrip"
        property string state: rowItem.stripState
        // Anchored, as the name and the captions are, so that a mirrored row keeps them in order.
        anchors.left: parent.left
        width: 28
        height: 48
        visible: state !== ""
        Rectangle {
            anchors.fill: parent
            visible: strip.state === "unsupported"
            color: Theme.Palette.redDanger
            opacity: 0.8
        }
        Rectangle {
            anchors.fill: parent
            visible: strip.state === "crossOs" || strip.state === "upgrade"
            color: "#FFA841"
        }
        RadialGradient {
            anchors.fill: parent
            visible: strip.state === "samples"
            horizontalOffset: 10 - width / 2
            verticalOffset: 12 - height / 2
            horizontalRadius: 48
            verticalRadius: 48
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#21CDFA" }
                GradientStop { position: 0.6; color: "#0287C6" }
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: strip.state === "samples"
            color: "transparent"
            border.color: "#0287C6"
        }
        Ui.ColorIcon {
            anchors.centerIn: parent
            width: strip.state === "samples" ? 16 : 18
            height: width
            color: Theme.Palette.white
            source: strip.state === "unsupported" ? "qrc:/icons/info-icon.svg"
                    : strip.state === "samples" ? "qrc:/icons/box-icon.svg" : "qrc:/icons/upgrade-project-icon.svg"
        }
        MouseArea {
            id: stripHover
            anchors.fill: parent
            hoverEnabled: true
        }
    }
    // The offer at the strip, in the window's overlay: over the rows below it, which a row's own
    // item would lie under, and past the row's edge, which clips what the row holds.
    T.Popup {
        id: stripPopup
        objectName: "stripPopup"

        readonly property bool rightToLeft: rowItem.LayoutMirroring.enabled
        readonly property bool pointed: strip.visible && strip.state !== "samples"
                                        && (stripHover.containsMouse || popupHover.containsMouse)

        function closeUnlessPointed() {
            if (!pointed)
                close()
        }

        // From the strip's centre away from the row's start, and upwards where the area below
        // would not hold it.
        function place() {
            var overlay = parent
            if (!overlay)
                return
            var at = strip.mapToItem(overlay, strip.width / 2, strip.height / 2)
            var area = rowItem.popupArea ? rowItem.popupArea.mapToItem(overlay, 0, 0, rowItem.popupArea.width,
                                                                        rowItem.popupArea.height)
                                         : Qt.rect(0, 0, overlay.width, overlay.height)
            var left = rightToLeft ? at.x - width : at.x
            x = Math.max(area.x, Math.min(left, area.x + area.width - width))
            var top = at.y + height <= area.y + area.height ? at.y : at.y - height
            y = Math.max(area.y, Math.min(top, area.y + area.height - height))
        }

        parent: T.Overlay.overlay
        width: strip.state === "unsupported" ? 304 : Math.max(264, popupColumn.implicitWidth + 32)
        height: strip.state === "unsupported" ? 104 : popupColumn.implicitHeight + 32
        padding: 0
        margins: 0
        modal: false
        dim: false
        focus: false
        closePolicy: T.Popup.NoAutoClose
        // The pointer leaves the strip before it enters the offer that opened over it: the offer
        // closes only once the pointer has settled elsewhere.
        onPointedChanged: {
            if (pointed)
                open()
            else
                Qt.callLater(closeUnlessPointed)
        }
        onAboutToShow: place()
        // Its text settles its height once laid out at its width.
        onWidthChanged: if (visible) place()
        onHeightChanged: if (visible) place()
        background: Rectangle {
            color: Theme.Palette.white
            border.color: Theme.Palette.gainsboro
            radius: Theme.Metrics.radius
        }
        // Holds the button, so that the pointer on its way to the button stays over the offer.
        contentItem: MouseArea {
            id: popupHover
            hoverEnabled: true
            Column {
                id: popupColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: Theme.Metrics.grid
                ProjectNotice {
                    width: parent.width
                    color: strip.state === "unsupported" ? Theme.Palette.redDanger : Theme.Palette.anthracite
                    text: strip.state === "unsupported" ? Texts.unsupportedSdk(Bro.Links.olderProjects)
                          : strip.state === "upgrade"
                            ? qsTr("The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.")
                            : rowItem.row && rowItem.row.foreignOs
                              ? qsTr("This project was created on a different Operating System. Enable cross-OS support to build and run it here.")
                              : qsTr("This cross-OS project requires an upgrade for the current Operating System before it can run.")
                }
                Ui.UHButton {
                    objectName: "stripPopupButton"
                    anchors.left: parent.left
                    visible: strip.state === "upgrade" || strip.state === "crossOs"
                    width: Math.max(216, implicitWidth)
                    height: 32
                    type: Ui.UHButton.Green
                    text: strip.state === "upgrade" ? qsTr("CONFIGURE AND UPGRADE")
                          : rowItem.row && rowItem.row.foreignOs ? qsTr("MAKE CROSS-OS") : qsTr("UPGRADE CROSS-OS")
                    onClicked: {
                        if (strip.state === "upgrade")
                            rowItem.configureClicked(true, true)
                        else
                            rowItem.crossOsUpgradeClicked()
                    }
                }
            }
        }
    }
    // The name takes what the captions (or, under the pointer, the buttons) leave; further lines
    // about the project go below it.
    Item {
        id: nameColumn
        objectName: "nameColumn"
        anchors.left: parent.left
        anchors.leftMargin: 28 + 16
        anchors.right: rowItem.actionsShown ? buttons.left : captions.left
        anchors.rightMargin: 2 * Theme.Metrics.grid
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Item {
                width: parent.width
                height: nameEdit.height
                Ui.EditableText {
                    id: nameEdit
                    objectName: "projectName"
                    anchors.left: parent.left
                    // Renaming, the field takes the whole column.
                    width: editing ? parent.width
                                   : Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + Theme.Metrics.grid : 0))
                    text: rowItem.row ? rowItem.row.displayName : ""
                    font.family: Theme.Typography.family
                    font.pixelSize: 12
                    font.bold: true
                    Accessible.name: text
                    onRenameRequested: rowItem.renameRequested(newName)
                }
                Rectangle {
                    id: badge
                    objectName: "rowBadge"
                    anchors.left: nameEdit.right
                    anchors.leftMargin: Theme.Metrics.grid
                    anchors.verticalCenter: parent.verticalCenter
                    height: 18
                    width: badgeText.implicitWidth + 12
                    radius: 2
                    visible: rowItem.row ? (rowItem.row.crossOs || rowItem.row.foreignOs) && !rowItem.actionsShown
                                           && !nameEdit.editing : false
                    color: rowItem.row && (rowItem.row.foreignOs || rowItem.row.crossOsNeedsUpgrade) ? "#FFA841"
                                                                                                      : Theme.Palette.browserGreen
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: rowItem.row && rowItem.row.foreignOs ? qsTr("FOREIGN OS")
                              : rowItem.row && rowItem.row.crossOsNeedsUpgrade ? qsTr("UPDATE NEEDED") : qsTr("CROSS-OS")
                        textFormat: Text.PlainText
                        color: Theme.Palette.white
                        font.family: Theme.Typography.family
                        font.pixelSize: 9
                        font.bold: true
                    }
                }
            }
            // Tells apart projects of the same name. It gives way to the rename field, which
            // with it would not fit in the row.
            Text {
                id: folderLine
                objectName: "folderLine"
                visible: !nameEdit.editing
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                // A path reads left to right in every language.
                text: rowItem.row ? Js.Str.leftToRight(rowItem.row.path) : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: Theme.Palette.cardinalGray
                font.family: Theme.Typography.family
                font.pixelSize: 10
            }
        }
    }
    ListCaptions {
        id: captions
        anchors.right: parent.right
        anchors.rightMargin: trailingSpace
        anchors.verticalCenter: parent.verticalCenter
        visible: !rowItem.actionsShown
        row: rowItem.row
    }
    Row {
        id: buttons
        readonly property bool hovered: editButton.hovered || ideButton.hovered || runButton.hovered
        readonly property bool keyboardInside: editButton.visualFocus || ideButton.visualFocus || runButton.visualFocus
                                               || editOptions.visualFocus || ideOptions.visualFocus
                                               || runOptions.visualFocus
        anchors.right: kebab.left
        // Clear of the row's menu button: the last button's own options button, at its end, is
        // not taken for the row's.
        anchors.rightMargin: 3 * Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        opacity: rowItem.actionsShown ? 1 : 0
        ListButton {
            id: editButton
            objectName: "openEditorButton"
            color: rowItem.stripColor
            width: rowItem.iconOnly ? 80 : 170
            text: qsTr("Open Editor")
            icon.source: "qrc:/icons/open-editor-icon.svg"
            display: rowItem.iconOnly ? T.AbstractButton.IconOnly : T.AbstractButton.TextBesideIcon
            toolTipEnabled: !editOptions.hovered
            endSpace: editOptions.width
            onClicked: rowItem.editClicked()
            RowOptionsButton {
                id: editOptions
                objectName: "openEditorButtonOptions"
                text: qsTr("%1 Options").arg(editButton.text)
                onClicked: rowItem.editCustomClicked()
            }
        }
        ListButton {
            id: ideButton
            objectName: "openIdeButton"
            color: rowItem.stripColor
            visible: rowItem.hasIde
            width: rowItem.iconOnly ? 80 : 170
            text: qsTr("Open Code IDE")
            icon.source: "qrc:/icons/open-ide-icon.svg"
            display: rowItem.iconOnly ? T.AbstractButton.IconOnly : T.AbstractButton.TextBesideIcon
            toolTipEnabled: !ideOptions.hovered
            endSpace: ideOptions.width
            onClicked: rowItem.runIdeClicked()
            RowOptionsButton {
                id: ideOptions
                objectName: "openIdeButtonOptions"
                text: qsTr("%1 Options").arg(ideButton.text)
                onClicked: rowItem.runIdeCustomClicked()
            }
        }
        ListButton {
            id: runButton
            objectName: "runButton"
            color: rowItem.stripColor
            width: rowItem.iconOnly ? 80 : 125
            text: qsTr("Run")
            icon.source: "qrc:/icons/run-icon.svg"
            display: rowItem.iconOnly ? T.AbstractButton.IconOnly : T.AbstractButton.TextBesideIcon
            toolTipEnabled: !runOptions.hovered
            endSpace: runOptions.width
            onClicked: rowItem.runClicked()
            RowOptionsButton {
                id: runOptions
                objectName: "runButtonOptions"
                text: qsTr("%1 Options").arg(runButton.text)
                onClicked: rowItem.runCustomClicked()
            }
        }
    }
    Ui.KebabButton {
        id: kebab
        objectName: "projectMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        onClicked: rowItem.showContextMenu()
    }
}
