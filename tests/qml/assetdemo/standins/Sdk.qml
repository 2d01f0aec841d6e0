pragma Singleton
import QtQml 2.15

// The SDK page as the asset and demo pages see it: the default SDK, the revoked SDKs with their
// replacements, and the upgrades asked for.
QtObject {
    property var defaultSdk: undefined
    // Revoked SDK id to the record of its replacement.
    property var revoked: ({})
    property var upgrades: []
    property bool supported: true

    function isRevoked(id) {
        return revoked[id] !== undefined
    }
    function getRevokedReplacement(id) {
        return revoked[id]
    }
    function upgrade(id, targetId) {
        upgrades = upgrades.concat([id + " -> " + targetId])
    }
    function toShortName(name) {
        return name.replace(/^BRAKMOR 2\s+/, "")
    }
    function isSdkVersionSupported(version) {
        return supported
    }
    function reset() {
        defaultSdk = undefined
        revoked = {}
        upgrades = []
        supported = true
    }
}
