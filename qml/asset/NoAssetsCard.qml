import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// What the asset page shows while the default SDK's version has no asset: where to get some.
Ui.Card {
    overlayType: Ui.Card.OverlayNone
    implicitWidth: 336
    implicitHeight: 368
    title: qsTr("NO ASSETS")

    Column {
        anchors.fill: parent
        anchors.margins: 3 * Theme.Metrics.grid
        spacing: 2 * Theme.Metrics.grid
        Ui.H6Text {
            text: qsTr("NO ASSETS")
        }
        Ui.Body2Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.weight: Font.Bold
            text: qsTr("You don't have any assets yet.")
        }
        Ui.TextWordWrap {
            objectName: "storeLink"
            width: parent.width
            text: qsTr("You can get new assets in <a href=\"%1\">Asset Store</a>: click the GET button on the "
                       + "Asset Store website and the selected asset will be available in this tab for "
                       + "download and use.").arg(Bro.Links.assetStore)
        }
    }
}
