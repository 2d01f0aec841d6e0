import QtQuick 2.15
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// A paragraph: wraps at the width it is given, links open only for web addresses.
StyledText {
    font.pixelSize: Theme.Typography.body2
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    textFormat: Text.StyledText
    onLinkActivated: {
        if (Js.Str.isWebLink(link))
            Qt.openUrlExternally(link)
    }
}
