import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Shown in place of the asset page for SDKs that get their assets from the add-on store: where
// assets come from now, and the way to the store. The gaps shrink on a low page; the picture shows
// only while it fits beside the texts.
Item {
    id: page

    readonly property int naturalHeight: 82 + firstText.height + 54 + secondText.height + 54 + storeButton.height
    // Each gap gives up a third of what the page lacks.
    readonly property int shrink: Math.max(0, Math.ceil((naturalHeight + 32 - height) / 3))
    readonly property int topGap: Math.max(16, 82 - shrink)
    readonly property int textGap: Math.max(16, 54 - shrink)

    Row {
        id: texts
        // Anchored, not placed by x, so that a right-to-left layout mirrors the page.
        anchors.left: parent.left
        anchors.leftMargin: 64
        y: page.topGap
        spacing: 3 * Theme.Metrics.grid

        Image {
            objectName: "warningIcon"
            y: 18
            width: 40
            height: 36
            source: "qrc:/icons/warning-triangle.svg"
            sourceSize: Qt.size(40, 36)
        }
        Column {
            // Narrower, down to the button's width, where that lets the picture show.
            width: Math.max(storeButton.width, Math.min(560, page.width - 64 - 40 - 3 * Theme.Metrics.grid
                                                             - 4 * Theme.Metrics.grid - picture.width - 32))
            Ui.TextWordWrap {
                id: firstText
                objectName: "firstText"
                width: parent.width
                font.pixelSize: 28
                lineHeight: 40
                lineHeightMode: Text.FixedHeight
                textFormat: Text.StyledText
                text: qsTr("Since 2.17 assets are downloaded <b>directly from the Add-On Store.</b>")
            }
            Item { width: 1; height: page.textGap }
            Ui.TextWordWrap {
                id: secondText
                objectName: "secondText"
                width: parent.width
                font.pixelSize: 28
                lineHeight: 40
                lineHeightMode: Text.FixedHeight
                text: qsTr("You can open and unpack downloaded asset packages right in the Editor.")
            }
            Item { width: 1; height: page.textGap }
            Ui.UHButton {
                id: storeButton
                objectName: "addonStoreButton"
                // At the texts' start, on the right in a right-to-left layout.
                anchors.left: parent.left
                width: 356
                height: 64
                fontPixelSize: 24
                iconAfterText: true
                mirrorIcon: storeButton.mirrored
                text: qsTr("GO TO ADD-ON STORE")
                icon.source: "qrc:/icons/arrow-right.svg"
                icon.width: Theme.Metrics.iconSize
                icon.height: Theme.Metrics.iconSize
                onClicked: Qt.openUrlExternally(Bro.Links.addonStore)
            }
        }
    }
    Image {
        id: picture
        objectName: "addonStorePicture"
        anchors.left: texts.right
        anchors.leftMargin: 4 * Theme.Metrics.grid
        y: page.topGap
        width: 336
        height: 496
        source: "qrc:/icons/addon-store.png"
        visible: x >= 0 && x + width <= page.width && y + height <= page.height
        layer.enabled: visible
        layer.effect: DropShadow {
            verticalOffset: 4
            radius: 12
            samples: 25
            color: "#1a000000"
        }
    }
}
