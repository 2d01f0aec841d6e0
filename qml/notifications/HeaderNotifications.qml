import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The small notifications of the window header, newest last. A click runs the notification's
// action; its producer dismisses it.
Row {
    id: header

    readonly property alias count: rows.count
    property alias model: rows

    spacing: Theme.Metrics.grid

    ListModel { id: rows }

    Bro.HeaderNotifyService.onShowNotification: {
        rows.append({ title: title, message: message, notificationId: notification_id,
                      iconPath: icon_path, type: type })
    }
    Bro.HeaderNotifyService.onDismissNotification: {
        for (var i = 0; i < rows.count; ++i) {
            if (rows.get(i).notificationId === notification_id) {
                rows.remove(i)
                return
            }
        }
        console.warn("HeaderNotifier: notificationId is not found")
    }

    Repeater {
        model: rows
        delegate: T.AbstractButton {
            id: row
            objectName: "headerRow"
            readonly property bool isError: model.type === 1
            height: Theme.Metrics.smallHeight
            width: content.implicitWidth + 2 * Theme.Metrics.grid
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: model.title
            Accessible.description: model.message
            onClicked: {
                if (model.notificationId >= 0)
                    Bro.HeaderNotifyService.invokeAction(model.notificationId)
            }
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            background: Rectangle {
                radius: height / 2
                color: row.isError ? Theme.Palette.errorBackground : Theme.Palette.lightGreen
                border.width: row.hovered ? 1 : 0
                border.color: row.isError ? Theme.Palette.redDanger : Theme.Palette.browserGreen
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -Theme.Metrics.focusRing
                    radius: height / 2
                    color: "transparent"
                    border.width: Theme.Metrics.focusRing
                    border.color: Theme.Palette.focus
                    visible: row.visualFocus
                }
            }
            contentItem: Row {
                id: content
                x: Theme.Metrics.grid
                spacing: Theme.Metrics.grid / 2
                Ui.ColorIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: model.iconPath !== "" ? model.iconPath
                          : row.isError ? "qrc:/icons/error-badge.svg" : "qrc:/icons/info-icon.svg"
                    color: row.isError ? Theme.Palette.redDanger : Theme.Palette.text
                }
                Ui.Button1Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.title
                    Accessible.ignored: true
                }
            }
            T.ToolTip.visible: hovered && model.message !== ""
            T.ToolTip.text: model.message
        }
    }
}
