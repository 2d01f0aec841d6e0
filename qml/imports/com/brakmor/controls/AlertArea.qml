import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

// The warning area of a form; shown while it has a text. Links in the text open for web addresses
// or are handed to linkActivated for the form to handle.
Rectangle {
    id: area

    property alias text: message.text
    // 1 info, 2 warning, 3 error, as the message levels.
    property int level: 2
    property url iconSource: level >= 2 ? "qrc:/icons/warning-triangle.svg" : "qrc:/icons/info-icon.svg"

    readonly property bool shown: text !== ""

    signal linkActivated(string link)

    visible: shown
    implicitWidth: 400
    implicitHeight: shown ? Math.max(message.implicitHeight, icon.height) + 2 * Theme.Metrics.grid : 0
    radius: Theme.Metrics.radius
    color: shown ? Theme.Palette.levelBackground(level) : "transparent"
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text
    Accessible.ignored: !shown

    ColorIcon {
        id: icon
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.Metrics.grid
        width: 20
        height: 18
        visible: area.shown
        source: area.iconSource
        color: Theme.Palette.levelColor(area.level)
    }
    TextWordWrap {
        id: message
        objectName: "alertText"
        anchors.left: icon.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.Metrics.grid
        anchors.rightMargin: Theme.Metrics.grid
        onLinkActivated: area.linkActivated(link)
        Accessible.ignored: true
    }
}
