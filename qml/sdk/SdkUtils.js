.pragma library
.import com.brakmor.browser 1.0 as Bro

// Ids and versions of SDKs reach QML as byte arrays: their text, for comparing and for showing.
function text(value) {
    if (value instanceof ArrayBuffer) {
        var bytes = new Uint8Array(value)
        var result = ""
        for (var i = 0; i < bytes.length; ++i)
            result += String.fromCharCode(bytes[i])
        return result
    }
    return value === undefined || value === null ? "" : String(value)
}

// The index of the entry whose value is `key` in a combo box over a key/value model; -1 if none.
function indexOfKey(comboBox, key) {
    var wanted = text(key)
    for (var i = 0; i < comboBox.count; ++i) {
        if (text(comboBox.valueAt(i)) === wanted)
            return i
    }
    return -1
}

// The components removed with an SDK when the user keeps the box checked.
function demosAndDocs(checked) {
    return checked ? (Bro.SdkPresenter.Demos | Bro.SdkPresenter.Docs) : 0
}

// Whether the installed SDK `sdkId` may be upgraded now; when not, the SDK page presenter
// `presenter` tells the user why. Every page that offers an upgrade asks this first.
function mayUpgrade(presenter, sdkId) {
    if (presenter.isSdkBeingUsed(sdkId)) {
        presenter.showSdkIsBeingUsedMessage()
        return false
    }
    if (presenter.isSdkBlocked(sdkId)) {
        presenter.showSdkIsBlockedMessage()
        return false
    }
    return true
}
