import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

Ui.Popup {
    id: about

    title: qsTr("About Quillory")
    implicitWidth: 520

    Column {
        width: parent.width
        spacing: 2 * Theme.Metrics.grid
        Row {
            spacing: 2 * Theme.Metrics.grid
            Image {
                width: 48
                height: 48
                sourceSize: Qt.size(48, 48)
                source: "qrc:/icons/brakmor.svg"
                Accessible.ignored: true
            }
            Ui.Subtitle1Text {
                objectName: "versionText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Quillory %1 (build %2)").arg(Bro.App.browserVersion).arg(Bro.App.buildNumber)
            }
        }
        Ui.TextWordWrap {
            objectName: "licenceText"
            width: parent.width
            color: Theme.Palette.secondaryText
            text: qsTr("The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory's own.")
        }
    }
    buttons: Ui.UHButton {
        text: qsTr("OK")
        onClicked: about.close()
    }
}
