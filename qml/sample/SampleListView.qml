import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "../sdk/SdkUtils.js" as SdkUtils

// One samples list of the default SDK: a row per section, opened and closed by a click, Space or
// Return, and below an open section its samples with their buttons.
ListView {
    id: list

    readonly property QtObject presenter: Bro.Sample || null
    readonly property QtObject sdk: Bro.Sdk || null
    readonly property string sdkVersion: sdk && sdk.defaultSdk ? SdkUtils.text(sdk.defaultSdk.version) : ""

    // A newer SDK than this build supports asks about the update first.
    function checked(action) {
        NotifyUtils.checkSdkVersionSupported(list.sdkVersion, list, action)
    }

    clip: true
    spacing: Theme.Metrics.grid
    topMargin: 3 * Theme.Metrics.grid
    leftMargin: 3 * Theme.Metrics.grid
    rightMargin: 3 * Theme.Metrics.grid
    bottomMargin: 3 * Theme.Metrics.grid
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: T.ScrollBar {}

    delegate: Column {
        id: section
        objectName: "section_" + model.name
        readonly property bool open: model.checked
        readonly property var samples: model.samples
        width: list.width - list.leftMargin - list.rightMargin
        spacing: Theme.Metrics.grid

        FocusScope {
            objectName: "sectionHeader_" + model.name
            width: parent.width
            height: 64
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: model.title
            Keys.onSpacePressed: model.checked = !model.checked
            Keys.onReturnPressed: model.checked = !model.checked
            Keys.onEnterPressed: model.checked = !model.checked

            Rectangle {
                anchors.fill: parent
                radius: Theme.Metrics.radius
                color: Theme.Palette.white
                border.width: 1
                border.color: Theme.Palette.gainsboro
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: model.checked = !model.checked
            }
            Row {
                anchors.fill: parent
                anchors.margins: Theme.Metrics.grid
                spacing: 2 * Theme.Metrics.grid
                Image {
                    objectName: "sectionImage"
                    width: 80
                    height: parent.height
                    fillMode: Image.PreserveAspectFit
                    // From the SDK's folder: decoded only as a PNG of a bounded size, then brought to
                    // its place's.
                    source: Js.Pictures.checked(model.image)
                    sourceSize: Qt.size(width, height)
                    asynchronous: true
                }
                Ui.H6Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(model.title).toUpperCase()
                }
            }
            Ui.FocusRing { visible: parent.activeFocus }
        }

        Repeater {
            model: section.open ? section.samples : []
            delegate: Column {
                id: sample
                objectName: "sample_" + modelData.name
                // Indented on the side where reading starts; a column does not mirror its padding.
                readonly property real indent: 2 * Theme.Metrics.grid
                readonly property real textWidth: width - leftPadding - rightPadding
                width: section.width
                spacing: Theme.Metrics.grid
                leftPadding: LayoutMirroring.enabled ? 0 : indent
                rightPadding: LayoutMirroring.enabled ? indent : 0
                bottomPadding: Theme.Metrics.grid

                Ui.Subtitle1Text {
                    width: sample.textWidth
                    text: modelData.title
                }
                Ui.Body2Text {
                    width: sample.textWidth
                    wrapMode: Text.WordWrap
                    text: modelData.description
                }
                // As wide as the texts, so that its buttons start where they do.
                Row {
                    width: sample.textWidth
                    spacing: Theme.Metrics.grid
                    Ui.UHButton {
                        objectName: "openFolderButton"
                        type: Ui.UHButton.Grey
                        text: qsTr("Open Folder")
                        onClicked: list.presenter.openFolder(modelData)
                    }
                    Ui.UHButton {
                        objectName: "runButton"
                        text: qsTr("Run")
                        enabled: list.presenter.isRunnable(modelData)
                        onClicked: list.checked(function () { list.presenter.run(modelData) })
                    }
                    Ui.UHButton {
                        objectName: "editButton"
                        type: Ui.UHButton.Grey
                        text: modelData.type === Pr.Sample.Script ? qsTr("Edit Content") : qsTr("Edit in IDE")
                        enabled: list.presenter.isEditable(modelData)
                        onClicked: list.checked(function () { list.presenter.edit(modelData) })
                    }
                }
            }
        }
    }
}
