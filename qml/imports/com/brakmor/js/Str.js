.pragma library

// The same text as the program's own byte-size formatting: one decimal and a unit, the unit chosen
// on the exact value and never beyond "Gb".
function bytesToString(bytes) {
    var units = ["b", "Kb", "Mb", "Gb"]
    var size = Number(bytes)
    var unit = 0
    while (size >= 1024 && unit + 1 < units.length) {
        size /= 1024
        ++unit
    }
    return size.toFixed(1) + " " + units[unit]
}

// A percentage with its sign on the side where a reader of the layout's direction expects it.
function formatPercent(value, rightToLeft) {
    return rightToLeft ? "%" + value : value + "%"
}

// The characters that change the direction of the text around them: embeddings, overrides,
// isolates and marks.
var BIDI_CONTROL = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g

// A text from outside with its direction controls made visible ("[U+202E]"): inside the isolate
// that holds it, one of its own would end the isolate early or turn the words after it around.
// Written the same in the messages of C++ (QtExtras::withVisibleBidiControls).
function withVisibleBidiControls(text) {
    var value = text === undefined || text === null ? "" : String(text)
    return value.replace(BIDI_CONTROL, function(control) {
        return "[U+" + ("000" + control.charCodeAt(0).toString(16).toUpperCase()).slice(-4) + "]"
    })
}

// A name written left to right (C++, C#) kept in its order inside a right-to-left line.
function leftToRight(text) {
    return "\u2066" + withVisibleBidiControls(text) + "\u2069"
}

// A path on lines of its own, whole and in order in every language: left to right, and broken
// onto a further line only after one of its slashes, never inside a folder's name (at its spaces
// or hyphens). A path longer than the line breaks where it must.
function wholePath(path) {
    return leftToRight(String(path).replace(/ /g, "\u00a0").replace(/-/g, "-\u2060"))
}

// What stays with the character before it: the second half of a surrogate pair, a combining mark
// of the common scripts, a joiner, a variation selector.
var STAYS_WITH_THE_ONE_BEFORE = /[\u0300-\u036f\u0483-\u0489\u0591-\u05bd\u05bf\u05c1\u05c2\u05c4\u05c5\u05c7\u0610-\u061a\u064b-\u065f\u0670\u06d6-\u06dc\u06df-\u06e4\u06e7\u06e8\u06ea-\u06ed\u0900-\u0903\u093a-\u094f\u0951-\u0957\u0962\u0963\u0e31\u0e34-\u0e3a\u0e47-\u0e4e\u1ab0-\u1aff\u1dc0-\u1dff\u200c\u200d\u20d0-\u20ff\ufe00-\ufe0f\ufe20-\ufe2f\udc00-\udfff]/

// A name from outside (a file's path, an SDK's name and version) put into a styled text as one
// left-to-right run that no line breaks: shown as it is, never read as markup, its spaces
// unbreakable (as entities: styled text takes any space character for a plain one) and a word
// joiner between its characters, which leaves the layout no place to break it. A name longer than
// the whole line still breaks where it must.
function unbrokenName(text) {
    var value = withVisibleBidiControls(text)
    var joined = ""
    for (var i = 0; i < value.length; ++i) {
        var character = value[i]
        joined += character === " " ? "&nbsp;" : escapeHtml(character)
        if (i + 1 < value.length && !STAYS_WITH_THE_ONE_BEFORE.test(value[i + 1]))
            joined += "\u2060"
    }
    return leftToRight(joined)
}

// A name from outside (a demo's title, a button's) in its own direction, whatever the line's:
// isolated, so that neither it nor the words around it change places.
function isolated(text) {
    return "\u2068" + withVisibleBidiControls(text) + "\u2069"
}

// Whether a link may be handed to the desktop's browser: only web addresses, never local files,
// scripts or other schemes that a message text could carry.
function isWebLink(link) {
    return /^https?:\/\/[^\s]+$/i.test(String(link))
}

// A text from the catalogue for styled text, without pictures: styled text loads an <img> from any
// address, local files included. Removed until none is left, so that the pieces around a removed
// tag cannot join into a new one.
function withoutImages(text) {
    var image = /<\s*img\b[^>]*(>|$)/gi
    var result = text === undefined || text === null ? "" : String(text)
    var previous
    do {
        previous = result
        result = result.replace(image, "")
    } while (result !== previous)
    return result
}

// A translated text with its places "%1" to "%n" filled with `values` in one pass. A value is
// put in as it is: a "%2" in a name stays text, where a chain of arg() calls would fill it with
// the next value.
function filled(text, values) {
    return String(text).replace(/%(\d+)/g, function(place, number) {
        var index = Number(number) - 1
        return index >= 0 && index < values.length ? String(values[index]) : place
    })
}

// Outside data (a path, a name) put into a styled text: shown as it is, never read as markup.
function escapeHtml(text) {
    var value = text === undefined || text === null ? "" : String(text)
    return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}
