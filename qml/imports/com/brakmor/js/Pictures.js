.pragma library

// The source of a picture that a card or a page shows. A file, from the user's folders or a
// downloaded package, goes through the program's picture provider, which reads it once and decodes
// it only as a PNG of a bounded size; the program's own pictures go as they are.
function checked(source) {
    var text = String(source)
    return text.indexOf("file:") === 0 ? "image://picture/" + text : text
}
