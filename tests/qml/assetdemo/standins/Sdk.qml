pragma Singleton
import QtQml 2.15
import QtQml.Models 2.15

// The SDK page as the asset and demo pages see it: the default SDK, the revoked SDKs with their
// replacements, the upgrades asked for, the SDKs installed, in use or blocked, and the messages
// shown about them. An upgrade blocks its SDK, and the list's rows announce the change as the page's
// own list does.
QtObject {
    property var defaultSdk: undefined
    // Revoked SDK id to the record of its replacement.
    property var revoked: ({})
    property var upgrades: []
    property bool supported: true
    // What a project's add-on or asset button offers (the page's AssetView: 0 add-ons, 1 assets).
    property int assetView: 0
    property var installedIds: []
    property var used: []
    property var blockedIds: []
    property var messages: []
    property ListModel packageModel: ListModel {}

    function isRevoked(id) {
        return revoked[id] !== undefined
    }
    function getRevokedReplacement(id) {
        return revoked[id]
    }
    function upgrade(id, targetId) {
        upgrades = upgrades.concat([id + " -> " + targetId])
        blockedIds = blockedIds.concat([id])
        packageModel.append({ sdkId: id })
    }
    function isSdkInstalled(id) {
        return installedIds.indexOf(id) >= 0
    }
    function isSdkBeingUsed(id) {
        return used.indexOf(id) >= 0
    }
    function isSdkBlocked(id) {
        return blockedIds.indexOf(id) >= 0
    }
    function showSdkIsBeingUsedMessage() {
        messages = messages.concat(["in use"])
    }
    function showSdkIsBlockedMessage() {
        messages = messages.concat(["blocked"])
    }
    function toShortName(name) {
        return name.replace(/^BRAKMOR 2\s+/, "")
    }
    function isSdkVersionSupported(version) {
        return supported
    }
    function getSupportedAssetsBySdk(id) {
        return assetView
    }
    function reset() {
        defaultSdk = undefined
        revoked = {}
        upgrades = []
        supported = true
        assetView = 0
        installedIds = []
        used = []
        blockedIds = []
        messages = []
        packageModel.clear()
    }
}
