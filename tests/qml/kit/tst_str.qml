import QtQuick 2.15
import QtTest 1.15
import com.brakmor.js 1.0 as Js

TestCase {
    name: "Str"

    function test_bytesToString_data() {
        return [
            { tag: "0", bytes: 0, text: "0.0 b" },
            { tag: "1023", bytes: 1023, text: "1023.0 b" },
            { tag: "1024", bytes: 1024, text: "1.0 Kb" },
            { tag: "1536", bytes: 1536, text: "1.5 Kb" },
            { tag: "1048575", bytes: 1048575, text: "1024.0 Kb" },
            { tag: "1048576", bytes: 1048576, text: "1.0 Mb" },
            { tag: "2 TiB", bytes: 2 * 1024 * 1024 * 1024 * 1024, text: "2048.0 Gb" },
        ]
    }

    // The same size must read the same in C++ messages and on the pages.
    function test_bytesToString(data) {
        compare(Js.Str.bytesToString(data.bytes), data.text)
        compare(Cpp.bytesToString(data.bytes), data.text)
    }

    function test_formatPercent_data() {
        return [
            { tag: "left to right", value: 42, rightToLeft: false, text: "42%" },
            { tag: "right to left", value: 42, rightToLeft: true, text: "%42" },
            { tag: "zero", value: 0, rightToLeft: false, text: "0%" },
        ]
    }

    function test_formatPercent(data) {
        compare(Js.Str.formatPercent(data.value, data.rightToLeft), data.text)
    }

    ListModel {
        id: listModel
        ListElement { key: "en"; value: "English" }
        ListElement { key: "ar"; value: "العربية" }
    }

    function test_findModelRow_data() {
        return [
            { tag: "list model", model: listModel, key: "ar", role: "key", row: 1 },
            { tag: "list model, missing", model: listModel, key: "de", role: "key", row: -1 },
            { tag: "array", model: [{ id: 3 }, { id: 7 }], key: 7, role: "id", row: 1 },
            { tag: "no model", model: null, key: 7, role: "id", row: -1 },
        ]
    }

    function test_findModelRow(data) {
        compare(Js.ModelView.findModelRow(data.model, data.key, data.role), data.row)
    }

    function test_isWebLink_data() {
        return [
            { tag: "https", link: "https://example.org/notes", web: true },
            { tag: "http", link: "http://example.org", web: true },
            { tag: "capitals", link: "HTTPS://EXAMPLE.ORG", web: true },
            { tag: "local file", link: "file:///etc/passwd", web: false },
            { tag: "script", link: "javascript:alert(1)", web: false },
            { tag: "other scheme", link: "ftp://example.org", web: false },
            { tag: "no host", link: "https://", web: false },
            { tag: "leading blank", link: " https://example.org", web: false },
            { tag: "relative", link: "notes.html", web: false },
        ]
    }

    function test_isWebLink(data) {
        compare(Js.Str.isWebLink(data.link), data.web)
    }

    // A name with direction controls of its own, set apart as the messages set it apart: the
    // isolate holds the whole name, its controls show and act on nothing, and the messages of C++
    // write it the same.
    function test_bidiControlsInAName_data() {
        var hostile = "lib/\u2069\u202eos.live"
        var shown = "lib/[U+2069][U+202E]os.live"
        return [
            { tag: "left to right", wrap: Js.Str.leftToRight, cpp: "leftToRight", name: hostile, shown: shown },
            { tag: "isolated", wrap: Js.Str.isolated, cpp: "isolated", name: hostile, shown: shown },
            { tag: "whole path", wrap: Js.Str.wholePath, name: hostile, shown: shown },
            { tag: "unbroken name", wrap: Js.Str.unbrokenName, name: hostile, shown: shown },
            { tag: "every control", wrap: Js.Str.leftToRight, cpp: "leftToRight",
              name: "a\u202ab\u202bc\u202cd\u202de\u2066f\u2067g\u2068h\u200ei\u200fj\u061ck",
              shown: "a[U+202A]b[U+202B]c[U+202C]d[U+202D]e[U+2066]f[U+2067]g[U+2068]h[U+200E]i[U+200F]j[U+061C]k" },
            { tag: "none", wrap: Js.Str.isolated, cpp: "isolated", name: "\u0644\u0639\u0628\u0629",
              shown: "\u0644\u0639\u0628\u0629" },
        ]
    }

    function test_bidiControlsInAName(data) {
        var text = data.wrap(data.name)
        var inside = text.slice(1, -1)
        verify(/^[\u2066\u2068]$/.test(text[0]), "opens an isolate")
        compare(text[text.length - 1], "\u2069")
        verify(!/[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/.test(inside), "a control inside: " + escape(inside))
        compare(inside.replace(/\u2060/g, ""), data.shown)
        if (data.cpp)
            compare(Cpp[data.cpp](data.name), text)
    }

    function test_filled_data() {
        return [
            { tag: "in order", text: "%1 of %2", values: ["a", "b"], shown: "a of b" },
            { tag: "out of order", text: "%2, %1", values: ["a", "b"], shown: "b, a" },
            { tag: "a place in a value stays", text: "<b>%1</b> %2", values: ["100%2 %1", "x"], shown: "<b>100%2 %1</b> x" },
            { tag: "a place without a value stays", text: "%1 %3", values: ["a"], shown: "a %3" },
            { tag: "a number", text: "%1 MB", values: [12], shown: "12 MB" },
        ]
    }
    // A translated sentence filled in one pass: a value is never read for places.
    function test_filled(data) {
        compare(Js.Str.filled(data.text, data.values), data.shown)
    }

    function test_escapeHtml_data() {
        return [
            { tag: "markup", text: "<b>x</b>", escaped: "&lt;b&gt;x&lt;/b&gt;" },
            { tag: "entity", text: "a&lt;b", escaped: "a&amp;lt;b" },
            { tag: "plain", text: "/home/user/Game_backup", escaped: "/home/user/Game_backup" },
            { tag: "nothing", text: undefined, escaped: "" },
        ]
    }

    function test_escapeHtml(data) {
        compare(Js.Str.escapeHtml(data.text), data.escaped)
    }

    // A paragraph as the dialogs show one: styled text, wrapped.
    Text {
        id: paragraph
        property real firstLine: 0
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        onLineLaidOut: {
            if (line.number === 0)
                firstLine = line.implicitWidth
        }
    }
    Text {
        id: measure
        textFormat: Text.StyledText
        font.pixelSize: 14
    }

    function widthOf(text) {
        measure.text = text
        return measure.implicitWidth
    }

    function test_unbrokenName_data() {
        return [
            { tag: "a library with its version", name: "bin/libgdal.so.20.1.0", before: "such as " },
            { tag: "a path", name: "bin/platforms/libqxcb.so", before: "such as " },
            { tag: "an SDK", name: "BRAKMOR 2 Gantry Pro 2.19.0", before: "from its SDK, " },
            { tag: "in a right-to-left sentence", name: "BRAKMOR 2 Gantry Pro 2.19.0",
              before: "\u062a\u0623\u062a\u064a \u0645\u0646 \u062d\u0632\u0645\u0629 SDK\u060c " },
            { tag: "markup and marks", name: "Proje\u0301ct <b>&amp; n\u0303-2.0", before: "such as " },
        ]
    }
    // A name is one run, left to right: too long for what is left of a line, it moves to the next
    // line whole; it shows as it is, and a mark stays on its letter.
    function test_unbrokenName(data) {
        var shown = Js.Str.unbrokenName(data.name)
        verify(!/\u2060[\u0300-\u036f]/.test(shown), "a joiner before a mark")
        measure.text = shown
        compare(measure.text.length > 0, true)
        var plain = shown.replace(/[\u2060\u2066\u2069]/g, "").replace(/&nbsp;/g, " ").replace(/&lt;/g, "<")
                         .replace(/&gt;/g, ">").replace(/&amp;/g, "&")
        compare(plain, data.name)
        var before = widthOf(data.before)
        var name = widthOf("<b>" + shown + "</b>")
        // The name fits a line, but not after the words before it.
        paragraph.width = Math.max(name + 2, before + 0.6 * name)
        paragraph.text = data.before + "<b>" + shown + "</b>, more words after it"
        compare(paragraph.lineCount > 1, true)
        verify(paragraph.firstLine <= before + 1, "a part of the name on the first line: " + paragraph.firstLine
               + " wide, the words before it " + before)
    }
}
