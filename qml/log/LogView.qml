import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtQuick.Layouts 1.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import com.brakmor.dev 1.0

// The developer log: the logger's entries, filtered by severity and by a text, newest at the end.
Item {
    id: root

    // The "Logger" singleton, given by the developer-tools menu.
    property QtObject logger: null
    // The list stays at its end as entries arrive, until the user scrolls away.
    property bool followEnd: true
    readonly property alias filterModel: filter

    LogSortFilterModel {
        id: filter
        sourceModel: root.logger ? root.logger.logModel : null
        searchString: searchField.text
        severityMask: (debugBox.checked ? LogModel.Debug : 0)
                      | (infoBox.checked ? LogModel.Info : 0)
                      | (warningBox.checked ? LogModel.Warning : 0)
                      | (errorBox.checked ? LogModel.Error : 0)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.Metrics.grid

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.Metrics.grid

            Ui.UTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                placeholderText: qsTr("Search")
            }
            Ui.UCheckBox {
                id: debugBox
                objectName: "debugBox"
                text: qsTr("Debug")
                checked: true
            }
            Ui.UCheckBox {
                id: infoBox
                objectName: "infoBox"
                text: qsTr("Info")
                checked: true
            }
            Ui.UCheckBox {
                id: warningBox
                objectName: "warningBox"
                text: qsTr("Warning")
                checked: true
            }
            Ui.UCheckBox {
                id: errorBox
                objectName: "errorBox"
                text: qsTr("Error")
                checked: true
            }
            Ui.UHButton {
                objectName: "clearButton"
                type: Ui.UHButton.Grey
                text: qsTr("Clear")
                onClicked: if (root.logger) root.logger.clear()
            }
        }

        ListView {
            id: list
            objectName: "entries"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: filter
            T.ScrollBar.vertical: T.ScrollBar {}

            delegate: Rectangle {
                width: ListView.view.width
                height: entryText.implicitHeight + Theme.Metrics.grid / 2
                color: model.backgroundColor

                Ui.Body2Text {
                    id: entryText
                    objectName: "entryText"
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.Metrics.grid
                    width: parent.width - 2 * Theme.Metrics.grid
                    wrapMode: Text.Wrap
                    color: model.textColor
                    text: Qt.formatTime(model.dateTime, "hh:mm:ss") + ": " + model.display
                }
            }

            onCountChanged: if (root.followEnd) positionViewAtEnd()
            onMovementStarted: root.followEnd = false
            onMovementEnded: root.followEnd = atYEnd
        }
    }

    Ui.UHButton {
        objectName: "toEndButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.Metrics.grid * 2
        visible: !root.followEnd
        type: Ui.UHButton.Grey
        text: qsTr("Go to the end")
        onClicked: {
            root.followEnd = true
            list.positionViewAtEnd()
        }
    }
}
