pragma Singleton
import QtQml 2.15

// The SDK page's answer to whether this build supports an SDK version.
QtObject {
    property var supported: ["2.22.0.2"]

    function isSdkVersionSupported(version) {
        return supported.indexOf(version) >= 0
    }
}
