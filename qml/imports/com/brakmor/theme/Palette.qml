pragma Singleton
import QtQuick 2.15

// Every colour of the interface. Text colours are paired with the backgrounds they are drawn on so
// that each pair keeps a contrast of at least 4.5:1 (3:1 for large text and icons).
QtObject {
    // The brand colours.
    readonly property color browserGreen: "#7CAD53"
    readonly property color lightGreen: "#DFEDD4"
    readonly property color greenTea: "#CADEBA"
    readonly property color gainsboro: "#D7D9DD"
    readonly property color cardinalGray: "#6A6D78"
    readonly property color anthracite: "#28292E"

    readonly property color redDanger: "#C62828"
    readonly property color platinum: "#E8E9EB"
    readonly property color silverMetallic: "#A9ABB2"
    readonly property color silverSand: "#BFC1C6"
    readonly property color browserBlack: "#1B1C1F"
    readonly property color white: "#FFFFFF"
    readonly property color yellow: "#F5C342"
    readonly property color background: "#F2F3F5"

    // White text on browserGreen reads at 2.6:1 only: text on green is anthracite.
    readonly property color textOnGreen: anthracite
    readonly property color text: anthracite
    readonly property color secondaryText: cardinalGray

    readonly property color focus: "#1565C0"
    readonly property color link: "#1565C0"

    // Message levels, in the order of their numbers: success, info, warning, error.
    readonly property color success: "#2E7D32"
    readonly property color info: "#1565C0"
    readonly property color warning: "#9A5B00"
    readonly property color error: redDanger
    readonly property color successBackground: lightGreen
    readonly property color infoBackground: "#DCEBFA"
    readonly property color warningBackground: "#FCEBC4"
    readonly property color errorBackground: "#F9DADA"

    readonly property color greenHover: "#93BC72"
    readonly property color greenPressed: "#8BB567"
    readonly property color yellowHover: "#F7CF66"
    readonly property color yellowPressed: "#E9B52C"
    readonly property color greyHover: "#E0E2E5"
    readonly property color greyPressed: "#CFD1D6"
    readonly property color dangerHover: "#B71C1C"
    readonly property color dangerPressed: "#A31515"
    readonly property color hover: "#EEF0F2"
    readonly property color pressed: "#E2E4E7"
    readonly property color disabled: "#EDEEF0"
    readonly property color disabledText: "#5E616B"

    function levelColor(level) {
        return [success, info, warning, error][level] || info
    }
    function levelBackground(level) {
        return [successBackground, infoBackground, warningBackground, errorBackground][level]
                || infoBackground
    }
}
