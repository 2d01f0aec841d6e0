import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../notifications"
import "../sdk"

// The top of the main view: logo, the current page's own header items, the header notifications,
// the connection-lost mark, options and the user.
Rectangle {
    id: header

    // Items a page puts in the header (the SDK page's SDK button, for example).
    property alias pageItems: pageSlot.data
    property bool connectionLost: false
    readonly property alias notifications: notifications

    signal optionsRequested()
    signal aboutRequested()
    signal addSdkRequested()

    implicitHeight: Theme.Metrics.headerHeight
    color: Theme.Palette.white

    readonly property bool signedInOnline: Bro.Session.state === Bro.SessionPresenter.AuthorizedOnline
    readonly property var user: Bro.Session.user

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.Palette.gainsboro
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 3 * Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.Metrics.grid
        Image {
            width: 32
            height: 32
            sourceSize: Qt.size(32, 32)
            source: "qrc:/icons/brakmor.svg"
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        Ui.H6Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Quillory"
        }
        SdkHeaderButton {
            anchors.verticalCenter: parent.verticalCenter
            onAddSdkRequested: header.addSdkRequested()
        }
        Row {
            id: pageSlot
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.Metrics.grid
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 3 * Theme.Metrics.grid
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.Metrics.grid

        HeaderNotifications {
            id: notifications
            anchors.verticalCenter: parent.verticalCenter
        }
        Ui.ColorIcon {
            objectName: "connectionLostMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.connectionLost && header.signedInOnline
            source: "qrc:/icons/offline-icon.svg"
            color: Theme.Palette.redDanger
            T.ToolTip.visible: lostArea.containsMouse
            T.ToolTip.text: qsTr("Connection lost")
            MouseArea {
                id: lostArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }
        Ui.IconButton {
            objectName: "optionsButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Options")
            icon.source: "qrc:/icons/gear-icon.svg"
            onClicked: header.optionsRequested()
        }
        T.AbstractButton {
            id: userButton
            objectName: "userButton"
            anchors.verticalCenter: parent.verticalCenter
            height: Theme.Metrics.controlHeight
            width: userRow.implicitWidth + 2 * Theme.Metrics.grid
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            text: header.signedInOnline && header.user
                  ? (header.user.firstName + " " + header.user.lastName).trim()
                  : qsTr("Sign In")
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                if (header.signedInOnline)
                    userMenu.open()
                else
                    Bro.Session.logout()
            }
            background: Rectangle {
                radius: Theme.Metrics.radius
                color: userButton.down ? Theme.Palette.pressed
                     : userButton.hovered ? Theme.Palette.hover : "transparent"
                Ui.FocusRing { visible: userButton.visualFocus }
            }
            contentItem: Row {
                id: userRow
                x: Theme.Metrics.grid
                spacing: Theme.Metrics.grid
                Item {
                    width: 32
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    Image {
                        id: avatar
                        anchors.fill: parent
                        sourceSize: Qt.size(32, 32)
                        fillMode: Image.PreserveAspectCrop
                        visible: status === Image.Ready
                        source: header.signedInOnline && header.user && header.user.avatarUrl
                                ? header.user.avatarUrl : ""
                    }
                    Ui.ColorIcon {
                        anchors.fill: parent
                        visible: !avatar.visible
                        source: "qrc:/icons/user-icon.svg"
                    }
                }
                Ui.Body2Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: userButton.text
                    Accessible.ignored: true
                }
            }
            Ui.UMenu {
                id: userMenu
                objectName: "userMenu"
                y: userButton.height
                T.MenuItem {
                    objectName: "userMenuOptions"
                    text: qsTr("Options")
                    onTriggered: header.optionsRequested()
                }
                T.MenuItem {
                    objectName: "userMenuAbout"
                    text: qsTr("About Quillory")
                    onTriggered: header.aboutRequested()
                }
                T.MenuItem {
                    objectName: "userMenuSignOut"
                    text: qsTr("Sign Out")
                    onTriggered: Bro.Session.logout()
                }
            }
        }
    }
}
