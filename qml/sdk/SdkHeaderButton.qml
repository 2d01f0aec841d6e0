import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "SdkUtils.js" as SdkUtils

// The header's SDK button: names the default SDK and opens the menu of installed SDKs, whose
// choice becomes the default; with no SDK to choose, it asks for one to be added.
T.AbstractButton {
    id: button

    readonly property var defaultSdk: Bro.Sdk.defaultSdk
    readonly property alias menu: menu

    signal addSdkRequested()

    objectName: "sdkButton"
    height: Theme.Metrics.controlHeight
    width: content.implicitWidth + 2 * Theme.Metrics.grid
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    text: defaultSdk ? Js.Str.filled(qsTr("%1 %2"),
                                     [Bro.Sdk.toShortName(defaultSdk.name), SdkUtils.text(defaultSdk.version)])
                     : qsTr("Add SDK")
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: {
        if (engineSdks.rowCount() > 0)
            menu.open()
        else
            addSdkRequested()
    }

    background: Rectangle {
        radius: Theme.Metrics.radius
        color: button.down ? Theme.Palette.pressed : button.hovered ? Theme.Palette.hover : "transparent"
        border.width: 1
        border.color: Theme.Palette.gainsboro
        Ui.FocusRing { visible: button.visualFocus }
    }
    contentItem: Row {
        id: content
        x: Theme.Metrics.grid
        spacing: Theme.Metrics.grid
        Ui.ColorIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.Metrics.iconSize
            height: Theme.Metrics.iconSize
            source: "qrc:/icons/nav-sdks.svg"
        }
        Ui.Body2Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            Accessible.ignored: true
        }
        Ui.ColorIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.Metrics.smallIconSize
            height: Theme.Metrics.smallIconSize
            source: "qrc:/icons/chevron-down.svg"
        }
    }

    // The installed SDKs that hold the engine, oldest first, by their short names.
    Bro.SdkVirtualFilterModel {
        id: engineSdks
        sourceModel: Bro.Sdk.packageModel
    }
    Bro.SdkInstalledFilterModel {
        id: installedSdks
        sourceModel: engineSdks
    }
    Bro.PkSdkSortModel {
        id: sortedSdks
        sourceModel: installedSdks
    }
    Bro.SdkShortNameIdentityModel {
        id: menuSdks
        sourceModel: sortedSdks
    }

    Ui.UMenu {
        id: menu
        objectName: "sdkMenu"
        y: button.height
        Instantiator {
            model: menuSdks
            delegate: T.MenuItem {
                objectName: "sdkMenuItem"
                text: Js.Str.filled(qsTr("%1 %2"), [model.name, SdkUtils.text(model.version)])
                checkable: true
                checked: model.isDefaultSdk
                onTriggered: Bro.Sdk.setDefaultSdk(model.sdkId)
            }
            onObjectAdded: menu.insertItem(index, object)
            onObjectRemoved: menu.removeItem(object)
        }
    }
}
