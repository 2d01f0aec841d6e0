.pragma library

// The checks of the sign-up form. A letter is any character outside ASCII and Latin-1 symbols.
var MAX_NAME = 50
var MAX_EMAIL = 159
var MIN_PASSWORD = 6
var MAX_PASSWORD = 4096

function isNameCharacter(c) {
    if (/[0-9A-Za-z._\- ]/.test(c))
        return true
    var code = c.charCodeAt(0)
    return code >= 0xC0 && code !== 0xD7 && code !== 0xF7 && !/\s/.test(c)
}

function isValidName(name) {
    if (name.length < 1 || name.length > MAX_NAME)
        return false
    for (var i = 0; i < name.length; ++i) {
        if (!isNameCharacter(name.charAt(i)))
            return false
    }
    return true
}

function isValidEmail(email) {
    return email.length <= MAX_EMAIL && /^[\w\-.+]+@([\w-]+\.)+[\w-]{2,4}$/.test(email)
}

function isValidPassword(password) {
    return password.length >= MIN_PASSWORD && password.length <= MAX_PASSWORD
}
