import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../sdk/SdkUtils.js" as SdkUtils

// The detail view of one package: its pictures, title, version and size, the buttons of the card
// in large, and the description, features and system requirements in tabs. It asks the presenter
// once whether the package is installed or locked and then follows the presenter's signals for
// this package only.
Item {
    id: view

    // The package record (id, title, version, images, sizes and the three texts).
    property var record: ({})
    // The page's presenter: install, openFolderById, uninstall, isInstalled, isBlocked and the
    // signals installed, uninstalled, blocked and unblocked.
    property QtObject presenter: null
    // Ids reach QML as byte arrays.
    readonly property string packageId: record && record.id !== undefined ? SdkUtils.text(record.id) : ""
    property bool installed: false
    property bool blocked: false
    // Whether the page offers this package for installation at all.
    property bool installable: true
    // What INSTALL does in place of the presenter's install, given the package id; the page's own
    // checks before an install go here.
    property var installAction: null
    // Actions on an installed package that only some pages offer (run a demo, copy it as a
    // project), each called with the package id (the copy also with its title); without one its
    // button is not shown.
    property var runAction: null
    property var copyAction: null

    signal back()

    function refresh() {
        installed = presenter && packageId !== "" ? presenter.isInstalled(packageId) : false
        blocked = presenter && packageId !== "" ? presenter.isBlocked(packageId) : false
    }
    function concerns(id) {
        return SdkUtils.text(id) === packageId
    }

    implicitWidth: 944
    implicitHeight: 992
    onRecordChanged: refresh()
    onPresenterChanged: refresh()

    Connections {
        target: view.presenter
        function onInstalled(id) { if (view.concerns(id)) view.installed = true }
        function onUninstalled(id) { if (view.concerns(id)) view.installed = false }
        function onBlocked(id) { if (view.concerns(id)) view.blocked = true }
        function onUnblocked(id) { if (view.concerns(id)) view.blocked = false }
    }

    Ui.BackButton {
        id: backButton
        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        onClicked: view.back()
    }
    Column {
        id: column
        anchors.top: backButton.bottom
        anchors.topMargin: 2 * Theme.Metrics.grid
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 2 * Theme.Metrics.grid

        Ui.Gallery {
            objectName: "gallery"
            width: parent.width
            // Kept low enough that the title and the buttons show without scrolling.
            height: Math.min(Math.round(width * 9 / 16), 360)
            model: view.record && view.record.images ? view.record.images : []
        }
        Ui.H5Text {
            objectName: "detailTitle"
            width: parent.width
            text: view.record && view.record.title ? view.record.title : ""
        }
        Row {
            spacing: 4 * Theme.Metrics.grid
            Column {
                Ui.CaptionText {
                    text: qsTr("Version")
                    color: Theme.Palette.secondaryText
                }
                Ui.Body2Text {
                    objectName: "detailVersion"
                    text: view.record && view.record.version ? String(view.record.version) : ""
                }
            }
            Column {
                visible: !view.installed
                Ui.CaptionText {
                    text: qsTr("File size")
                    color: Theme.Palette.secondaryText
                }
                Ui.Body2Text {
                    objectName: "detailSize"
                    text: Js.Str.bytesToString(view.record && view.record.uncompressedSize
                                               ? view.record.uncompressedSize : 0)
                }
            }
        }
        Row {
            spacing: 2 * Theme.Metrics.grid
            Ui.UHButton {
                objectName: "detailInstallButton"
                width: 208
                visible: !view.installed
                enabled: !view.blocked && view.installable
                text: qsTr("INSTALL")
                icon.source: "qrc:/icons/install-icon.svg"
                onClicked: view.installAction ? view.installAction(view.packageId)
                                              : view.presenter.install(view.packageId)
            }
            Ui.UHButton {
                objectName: "detailRunButton"
                width: 208
                visible: view.installed && view.runAction !== null
                enabled: !view.blocked
                text: qsTr("RUN")
                icon.source: "qrc:/icons/run-icon.svg"
                onClicked: view.runAction(view.packageId)
            }
            Ui.UHButton {
                objectName: "detailOpenFolderButton"
                width: 208
                visible: view.installed
                enabled: !view.blocked
                type: Ui.UHButton.Grey
                text: qsTr("OPEN FOLDER")
                icon.source: "qrc:/icons/folder-icon.svg"
                onClicked: view.presenter.openFolderById(view.packageId)
            }
            Ui.UHButton {
                objectName: "detailUninstallButton"
                width: 208
                visible: view.installed
                enabled: !view.blocked
                type: Ui.UHButton.Grey
                text: qsTr("UNINSTALL")
                icon.source: "qrc:/icons/uninstall-icon.svg"
                onClicked: view.presenter.uninstall(view.packageId)
            }
            Ui.UHButton {
                objectName: "detailCopyButton"
                width: 208
                visible: view.installed && view.copyAction !== null
                enabled: !view.blocked
                type: Ui.UHButton.Grey
                text: qsTr("COPY AS PROJECT")
                icon.source: "qrc:/icons/copy-icon.svg"
                onClicked: view.copyAction(view.packageId, view.record.title)
            }
        }
        Ui.TabBar {
            id: tabs
            objectName: "detailTabs"
            width: Math.min(parent.width, 640)
            Ui.TabButton { text: qsTr("Description") }
            Ui.TabButton { text: qsTr("Features") }
            Ui.TabButton { text: qsTr("System Requirements") }
        }
        Ui.TextWordWrap {
            objectName: "detailText"
            width: parent.width
            text: {
                var texts = [view.record.description, view.record.features, view.record.requirements]
                return Js.Str.withoutImages(texts[tabs.currentIndex])
            }
        }
    }
}
