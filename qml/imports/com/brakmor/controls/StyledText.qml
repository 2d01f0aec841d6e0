import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

// Aligned by the layout's direction rather than by the text's own, so that a Latin title in a
// mirrored page sits where the page's other texts start.
Text {
    horizontalAlignment: Text.AlignLeft
    font.family: Theme.Typography.family
    color: Theme.Palette.text
    linkColor: Theme.Palette.link
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
