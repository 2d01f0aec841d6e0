import QtQuick 2.15
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// A paragraph: wraps at the width it is given, links open only for web addresses. A paragraph
// with a link is reached by Tab like a button, and Return, Enter or Space follow its first link.
StyledText {
    id: paragraph

    // Read text, even with a link: a dialog opens with the focus on a control instead.
    readonly property bool paragraph: true
    readonly property string firstLink: {
        var found = /href="([^"]*)"/.exec(text)
        return found ? found[1] : ""
    }

    font.pixelSize: Theme.Typography.body2
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    textFormat: Text.StyledText
    activeFocusOnTab: firstLink !== ""
    Accessible.role: firstLink !== "" ? Accessible.Link : Accessible.StaticText
    Keys.onReturnPressed: linkActivated(firstLink)
    Keys.onEnterPressed: linkActivated(firstLink)
    Keys.onSpacePressed: linkActivated(firstLink)
    onLinkActivated: {
        if (Js.Str.isWebLink(link))
            Qt.openUrlExternally(link)
    }

    FocusRing { visible: paragraph.activeFocus }
}
