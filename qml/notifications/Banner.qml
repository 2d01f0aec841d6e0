import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// One message across the window, coloured by its level; a click runs its action. The window lets
// it show only while the application is ready.
Rectangle {
    id: banner

    property bool allowed: true
    property int level: 1
    property string text

    visible: allowed && text !== ""
    implicitHeight: Math.max(Theme.Metrics.controlHeight, label.implicitHeight + Theme.Metrics.grid * 2)
    color: Theme.Palette.levelBackground(level)
    activeFocusOnTab: visible
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: invoke()
    Keys.onEnterPressed: invoke()
    Keys.onSpacePressed: invoke()

    function invoke() {
        Bro.BannerNotifyService.invokeAction()
    }

    Bro.BannerNotifyService.onShowNotification: {
        banner.level = level
        banner.text = message
    }
    Bro.BannerNotifyService.onDismissNotification: banner.text = ""

    Rectangle {
        anchors.left: parent.left
        width: 4
        height: parent.height
        color: Theme.Palette.levelColor(banner.level)
    }
    Ui.Body2Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 3 * Theme.Metrics.grid
        anchors.rightMargin: 3 * Theme.Metrics.grid
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        text: banner.text
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: banner.invoke()
    }
    Ui.FocusRing { visible: banner.activeFocus }
}
