import QtQuick 2.15
import QtTest 1.15
import com.brakmor.theme 1.0 as Theme

TestCase {
    name: "Palette"

    readonly property var p: Theme.Palette

    function luminance(c) {
        function channel(v) {
            return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        }
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    function contrast(a, b) {
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_givenColours() {
        compare(p.browserGreen, "#7cad53")
        compare(p.lightGreen, "#dfedd4")
        compare(p.greenTea, "#cadeba")
        compare(p.gainsboro, "#d7d9dd")
        compare(p.cardinalGray, "#6a6d78")
        compare(p.anthracite, "#28292e")
    }

    // Each text colour against every background it is drawn on.
    function test_contrast_data() {
        return [
            { tag: "text on green", fg: p.textOnGreen, bg: p.browserGreen, min: 4.5 },
            { tag: "text on green hover", fg: p.text, bg: p.greenHover, min: 4.5 },
            { tag: "text on green pressed", fg: p.text, bg: p.greenPressed, min: 4.5 },
            { tag: "text on yellow", fg: p.text, bg: p.yellow, min: 4.5 },
            { tag: "text on yellow pressed", fg: p.text, bg: p.yellowPressed, min: 4.5 },
            { tag: "text on grey", fg: p.text, bg: p.gainsboro, min: 4.5 },
            { tag: "text on grey pressed", fg: p.text, bg: p.greyPressed, min: 4.5 },
            { tag: "text on white", fg: p.text, bg: p.white, min: 4.5 },
            { tag: "text on background", fg: p.text, bg: p.background, min: 4.5 },
            { tag: "text on platinum", fg: p.text, bg: p.platinum, min: 4.5 },
            { tag: "text on light green", fg: p.text, bg: p.lightGreen, min: 4.5 },
            { tag: "text on green tea", fg: p.text, bg: p.greenTea, min: 4.5 },
            { tag: "secondary on white", fg: p.secondaryText, bg: p.white, min: 4.5 },
            { tag: "secondary on background", fg: p.secondaryText, bg: p.background, min: 4.5 },
            { tag: "disabled text", fg: p.disabledText, bg: p.disabled, min: 4.5 },
            { tag: "link on white", fg: p.link, bg: p.white, min: 4.5 },
            { tag: "danger on white", fg: p.redDanger, bg: p.white, min: 4.5 },
            { tag: "white on anthracite", fg: p.white, bg: p.anthracite, min: 4.5 },
            { tag: "text on success", fg: p.text, bg: p.successBackground, min: 4.5 },
            { tag: "text on info", fg: p.text, bg: p.infoBackground, min: 4.5 },
            { tag: "text on warning", fg: p.text, bg: p.warningBackground, min: 4.5 },
            { tag: "text on error", fg: p.text, bg: p.errorBackground, min: 4.5 },
            { tag: "warning icon on its area", fg: p.warning, bg: p.warningBackground, min: 3 },
            { tag: "error icon on its area", fg: p.error, bg: p.errorBackground, min: 3 },
            { tag: "focus ring on white", fg: p.focus, bg: p.white, min: 3 },
            { tag: "focus ring on background", fg: p.focus, bg: p.background, min: 3 },
        ]
    }

    function test_contrast(data) {
        var ratio = contrast(data.fg, data.bg)
        verify(ratio >= data.min, data.fg + " on " + data.bg + ": " + ratio.toFixed(2))
    }
}
