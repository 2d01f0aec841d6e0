import QtQuick 2.15
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// The application's own notice about a project, with links that open only for web addresses.
Text {
    id: notice

    wrapMode: Text.Wrap
    textFormat: Text.StyledText
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.caption
    linkColor: color
    onLinkActivated: {
        if (Js.Str.isWebLink(link))
            Qt.openUrlExternally(link)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: notice.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
