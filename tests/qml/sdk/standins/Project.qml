pragma Singleton
import QtQml 2.15

// The project list as the SDK removal dialog asks it: the SDKs whose sample projects were asked
// for are recorded, and the test answers with sampleProjectsFound, as the presenter does once it
// has read the folders.
QtObject {
    property var asked: []

    signal sampleProjectsFound(string sdk_id, var projects)

    function findSampleProjects(sdkId) {
        asked = asked.concat([sdkId])
    }
    function reset() {
        asked = []
    }
}
