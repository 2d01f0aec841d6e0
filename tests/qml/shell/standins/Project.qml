pragma Singleton
import QtQml 2.15

// The projects page's presenter as the shell sees it: no SDK to make projects with, and the
// signals the shell and the page listen to.
QtObject {
    property QtObject sdkModel: QtObject { readonly property bool empty: true }
    property var selectedSdks: []
    readonly property bool loading: false

    signal foreignOsDetected(string project_id, string foreign_os)
    signal crossOsNeedsUpgrade(string project_id)
    signal crossOsOtherOsStale(string project_id)
    signal migrationProblemsFound(bool failed, var errors, int omitted_error_count, var logs, var backup)

    function areTemplatesSupported(sdk_id) {
        return false
    }
    function selectSdk(sdk_id) {
        selectedSdks = selectedSdks.concat([sdk_id])
    }
}
