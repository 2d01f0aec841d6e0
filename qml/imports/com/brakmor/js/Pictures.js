.pragma library

// The source of a picture that a card or a page shows. A file, from the user's folders or a
// downloaded package, goes through the program's picture provider, which reads it once and decodes
// it only as a PNG of a bounded size; the program's own pictures go as they are.
function checked(source) {
    var text = String(source)
    return isFile(text) ? fromFile(text) : text
}

// The source of a picture named by a file that the program does not vouch for, such as a project
// file's: only a file, through the picture provider. Anything else is no picture, so that such a
// value never makes the program fetch an address.
function fromFile(source) {
    var text = String(source)
    return isFile(text) ? "image://picture/" + text : ""
}

function isFile(text) {
    return text.indexOf("file:") === 0
}
