import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

// Drawn around a control that has keyboard focus; the parent decides when it shows.
Rectangle {
    anchors.fill: parent
    anchors.margins: -Theme.Metrics.focusRing
    color: "transparent"
    radius: Theme.Metrics.radius + Theme.Metrics.focusRing
    border.width: Theme.Metrics.focusRing
    border.color: Theme.Palette.focus
}
