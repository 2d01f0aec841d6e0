import QtQuick 2.15

// A page as the main view sees one: it records the hooks the view calls and can raise the
// requests of pages.
Rectangle {
    property int detailPops: 0
    property var shownAssets: []
    property var shownProjects: []
    property var openedPacks: []
    property string shownPack

    signal manageInstalledAddons()
    signal manageInstalledAssets()
    signal showTemplates()

    color: "#F2F3F5"
    function popDetailView() { ++detailPops }
    function showAsset(id) { shownAssets = shownAssets.concat([id]) }
    function showProject(id) { shownProjects = shownProjects.concat([id]) }
    function openPack(id) { openedPacks = openedPacks.concat([id]) }
}
