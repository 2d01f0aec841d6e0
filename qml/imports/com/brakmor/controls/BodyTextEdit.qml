import QtQuick 2.15
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// Long read-only text that the user can select and copy.
TextEdit {
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.body2
    color: Theme.Palette.text
    selectionColor: Theme.Palette.greenTea
    selectedTextColor: Theme.Palette.text
    activeFocusOnPress: false
    Accessible.role: Accessible.StaticText
    Accessible.name: getText(0, length)
    onLinkActivated: {
        if (Js.Str.isWebLink(link))
            Qt.openUrlExternally(link)
    }
}
