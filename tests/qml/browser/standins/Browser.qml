pragma Singleton
import QtQml 2.15

// The self-update page as QML sees it, recording the installs asked for.
QtObject {
    property bool hasUpdate: false
    property bool isUpdateBlocked: false
    property int installs: 0

    signal showUpdateDialog()

    function installBrowser() {
        ++installs
    }
    function reset() {
        hasUpdate = false
        isUpdateBlocked = false
        installs = 0
    }
}
