.import com.brakmor.browser 1.0 as Bro

// Runs onAccepted at once when the SDK version is supported or no newer build of the program is
// offered; otherwise asks through the version-not-supported popup, which runs onAccepted or
// onCanceled. Without a popup to ask with, the action goes on.
function checkSdkVersionSupported(sdkVersion, parent, onAccepted, onCanceled) {
    var sdk = Bro.Sdk || null
    if (!Bro.Browser.hasUpdate || (sdk && sdk.isSdkVersionSupported(sdkVersion))) {
        onAccepted()
        return null
    }
    var component = Qt.createComponent(Qt.resolvedUrl("VersionNotSupportedPopup.qml"))
    var popup = component.createObject(parent)
    if (popup === null) {
        console.warn("The version-not-supported popup cannot be made:", component.errorString())
        onAccepted()
        return null
    }
    popup.accepted.connect(onAccepted)
    if (onCanceled)
        popup.canceled.connect(onCanceled)
    popup.closed.connect(function () { popup.destroy() })
    popup.open()
    return popup
}
