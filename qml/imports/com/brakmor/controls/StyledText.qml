import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

Text {
    font.family: Theme.Typography.family
    color: Theme.Palette.text
    linkColor: Theme.Palette.link
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
