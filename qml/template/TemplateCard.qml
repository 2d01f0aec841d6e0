import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The card of a template: its picture with the edition labels, the title, the SDK versions that
// its known versions support, its APIs and "Create project". The menu button (or the Menu key)
// opens the version menu; a click or Return anywhere else, the information popup.
Ui.Card {
    id: card

    // The template's row of the presenter's template model.
    property var templateRow
    property Item page
    readonly property string templateName: templateRow ? templateRow.name : ""
    property var versionList: []

    // What the popups keep of the row: the delegate may go while they are open.
    function snapshot() {
        return { name: templateRow.name, title: templateRow.title, isDefault: templateRow.isDefault,
                 editions: templateRow.editions, api: templateRow.api }
    }
    function readVersions() {
        versionList = templateName !== "" ? Bro.Template.getVersionList(templateName) : []
    }
    // Below the menu button, its edge on the button's outer side.
    function menuPosition(menuWidth) {
        var below = menuButton.mapToItem(card, 0, menuButton.height)
        var rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft
        return Qt.point(rightToLeft ? below.x : below.x + menuButton.width - menuWidth, below.y)
    }
    function openMenu() {
        if (page)
            page.openVersionsMenu(card, snapshot())
    }

    objectName: "templateCard_" + templateName
    implicitWidth: 336
    implicitHeight: 412
    title: templateRow ? templateRow.title : ""
    onTemplateNameChanged: readVersions()
    Component.onCompleted: readVersions()
    onClicked: if (page) page.openInfo(snapshot())
    Keys.onPressed: {
        if (event.key === Qt.Key_Menu) {
            openMenu()
            event.accepted = true
        }
    }

    TemplatePaginationConnections {
        templateName: card.templateName
        onModelChanged: card.readVersions()
    }

    Ui.CardPicture {
        id: thumbnail
        objectName: "thumbnail"
        width: parent.width
        height: 252
        address: card.templateRow ? card.templateRow.thumbnail : ""
        fillMode: Image.PreserveAspectCrop
        clip: true

        Row {
            objectName: "editionLabels"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 8
            spacing: 4
            Repeater {
                model: card.templateRow ? card.templateRow.editions : []
                delegate: Image {
                    readonly property var sizes: ({ tessel: 68, revel: 80, gantry: 70, orrery: 34, cairn: 61 })
                    readonly property string key: String(modelData).toLowerCase()
                    objectName: "editionLabel_" + key
                    visible: sizes[key] !== undefined
                    width: visible ? sizes[key] : 0
                    height: 28
                    source: visible ? "qrc:/icons/label-" + key + ".svg" : ""
                    sourceSize: Qt.size(width, height)
                }
            }
        }
    }
    Column {
        anchors.top: thumbnail.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 4
        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, menuButton.height)
            Ui.Subtitle1Text {
                id: titleText
                objectName: "templateTitle"
                anchors.left: parent.left
                anchors.right: menuButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.bold: true
                text: card.title
            }
            Ui.KebabButton {
                id: menuButton
                objectName: "versionsMenuButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Version manager")
                onClicked: card.openMenu()
            }
        }
        Ui.CaptionText {
            objectName: "sdkVersions"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.secondaryText
            text: qsTr("SDK version: %1").arg(card.versionList.join(", "))
        }
        Ui.CaptionText {
            objectName: "templateApi"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.Palette.secondaryText
            text: card.templateRow ? card.templateRow.api : ""
        }
    }
    T.AbstractButton {
        id: createButton
        objectName: "createProjectButton"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        text: qsTr("Create project")
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: if (card.page) card.page.openCreateDialog(card.snapshot())
        background: Rectangle {
            color: createButton.hovered ? Theme.Palette.hover : Theme.Palette.white
            Rectangle { width: parent.width; height: 1; color: Theme.Palette.gainsboro }
            Ui.FocusRing { visible: createButton.visualFocus }
        }
        contentItem: Text {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: createButton.text
            color: Theme.Palette.anthracite
            font.family: Theme.Typography.family
            font.pixelSize: Theme.Typography.button
            font.bold: true
        }
    }
}
