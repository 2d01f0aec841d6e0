import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "ProjectTexts.js" as Texts

// The card of a project: its picture with the state, the name to rename in place, its SDK, API and
// precision, and the editor, IDE and run buttons, each with its options; its folder in a tool tip.
BaseDelegate {
    id: card

    readonly property bool valid: row ? row.valid : false
    readonly property bool crossOsActionable: row ? valid && (row.foreignOs || row.crossOsNeedsUpgrade) : false
    // A card that moves to another cell, when a new card is put first, leaves the pointer, but Qt
    // may count it hovered until the pointer moves: its folder tip then closes, and shows again
    // only once the pointer comes back to it.
    readonly property int place: row ? row.index : -1
    property bool movedAway: false

    function startRename() {
        nameEdit.startEdit()
    }

    objectName: "projectCard"
    implicitWidth: 336
    implicitHeight: 368
    onStartRenameRequested: startRename()
    onPlaceChanged: movedAway = true
    onHoveredChanged: movedAway = false

    Image {
        id: thumbnail
        objectName: "thumbnail"
        width: parent.width
        height: 144
        // From the project's folder: decoded only as a PNG of a bounded size, then brought to the
        // card's.
        source: card.row ? Js.Pictures.checked(card.row.thumbnail) : ""
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false
        clip: true

        SamplesCaption {
            anchors.top: parent.top
            anchors.left: parent.left
            visible: card.row ? card.row.isSamplesPackBased : false
            api: card.row ? card.row.apiEnum : -1
        }
        CrossOsBadge {
            anchors.top: parent.top
            anchors.right: parent.right
            visible: card.row ? card.row.crossOs || card.row.foreignOs : false
            foreignOs: card.row ? card.row.foreignOs : false
            needsUpgrade: card.row ? card.row.crossOsNeedsUpgrade : false
        }
        Rectangle {
            objectName: "dangerOverlay"
            anchors.fill: parent
            visible: card.row ? card.row.unsupportedSdk || !card.valid : false
            color: Qt.rgba(0.776, 0.157, 0.157, 0.6)
            Ui.ColorIcon {
                anchors.left: parent.left
                anchors.leftMargin: 30
                y: 30
                source: "qrc:/icons/info-icon.svg"
                color: Theme.Palette.white
            }
            ProjectNotice {
                objectName: "dangerText"
                anchors.left: parent.left
                anchors.leftMargin: 64
                anchors.right: parent.right
                anchors.rightMargin: 32
                y: 26
                color: Theme.Palette.white
                text: card.row && card.row.unsupportedSdk ? Texts.unsupportedSdk(Bro.Links.olderProjects)
                                                          : Texts.missingFiles()
            }
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.Metrics.grid
            spacing: Theme.Metrics.grid
            Ui.UHButton {
                objectName: "upgradeButton"
                width: 124
                height: 32
                type: Ui.UHButton.Yellow
                visible: card.upgradable && card.row && !card.row.foreignOs && !card.row.crossOsNeedsUpgrade
                text: qsTr("Upgrade")
                icon.source: "qrc:/icons/upgrade-project-icon.svg"
                onClicked: card.configureClicked(true, true)
            }
            Ui.UHButton {
                objectName: "repairButton"
                width: 124
                height: 32
                type: Ui.UHButton.Yellow
                visible: !card.valid
                text: qsTr("Repair")
                icon.source: "qrc:/icons/repair-project-icon.svg"
                onClicked: card.configureClicked(true, card.upgradable)
            }
            Ui.UHButton {
                objectName: "crossOsButton"
                width: Math.max(160, implicitWidth)
                height: 32
                leftPadding: 10
                rightPadding: 10
                type: Ui.UHButton.Yellow
                visible: card.crossOsActionable
                text: card.row && card.row.foreignOs ? qsTr("Make Cross-OS") : qsTr("Upgrade Cross-OS")
                onClicked: card.crossOsUpgradeClicked()
            }
        }
    }
    Item {
        id: header
        anchors.top: thumbnail.bottom
        anchors.topMargin: 18
        anchors.left: parent.left
        anchors.leftMargin: 32
        anchors.right: parent.right
        anchors.rightMargin: 8
        height: 48
        Ui.EditableText {
            id: nameEdit
            objectName: "projectName"
            anchors.left: parent.left
            anchors.right: kebab.left
            anchors.verticalCenter: parent.verticalCenter
            text: card.row ? card.row.displayName : ""
            font.family: Theme.Typography.family
            font.pixelSize: 16
            font.bold: true
            Accessible.name: text
            onRenameRequested: card.renameRequested(newName)
        }
        Ui.KebabButton {
            id: kebab
            objectName: "projectMenuButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            onClicked: card.showContextMenu()
        }
    }
    ProjectCaptions {
        id: captions
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.leftMargin: 32
        anchors.right: parent.right
        anchors.rightMargin: 8
        row: card.row
    }
    Text {
        objectName: "problemsText"
        anchors.top: captions.bottom
        anchors.topMargin: 2
        anchors.left: captions.left
        anchors.right: captions.right
        visible: text !== ""
        text: Texts.problems(card.row)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.Palette.warning
        font.family: Theme.Typography.family
        font.pixelSize: Theme.Typography.body2
        font.bold: true
    }
    // Tells apart projects of the same name.
    T.ToolTip {
        objectName: "folderToolTip"
        visible: card.hovered && !card.movedAway && card.row !== null
        delay: 700
        // A path reads left to right in every language.
        text: card.row ? Js.Str.leftToRight(card.row.path) : ""
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 81
        color: Theme.Palette.platinum
        Row {
            id: footer
            readonly property int count: card.row && card.row.hasIde ? 3 : 2
            readonly property int buttonWidth: (width - (count - 1)) / count
            anchors.fill: parent
            spacing: 1
            FooterButton {
                objectName: "openEditorButton"
                width: footer.buttonWidth
                text: qsTr("Open Editor")
                icon.source: "qrc:/icons/open-editor-icon.svg"
                enabled: card.valid
                onClicked: card.editClicked()
                onOptionsClicked: card.editCustomClicked()
            }
            FooterButton {
                objectName: "openIdeButton"
                width: footer.buttonWidth
                visible: card.row ? card.row.hasIde : false
                text: qsTr("Open Code IDE")
                icon.source: "qrc:/icons/open-ide-icon.svg"
                enabled: card.valid
                onClicked: card.runIdeClicked()
                onOptionsClicked: card.runIdeCustomClicked()
            }
            FooterButton {
                objectName: "runButton"
                width: footer.buttonWidth
                text: qsTr("Run")
                icon.source: "qrc:/icons/run-icon.svg"
                enabled: card.valid
                onClicked: card.runClicked()
                onOptionsClicked: card.runCustomClicked()
            }
        }
    }
}
