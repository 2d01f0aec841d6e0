import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// The samples packs of one SDK as cards, by name. A pack shows while it has a project or the web
// service offers it. The 3rd-party samples have their card among the samples lists' ones.
Flow {
    id: grid

    // The default SDK's id; empty shows no pack.
    property string sdkId

    signal packChosen(string internalId)

    spacing: 3 * Theme.Metrics.grid

    Repeater {
        model: Bro.SamplesPackSortModel {
            sourceModel: Bro.SdkIdFilterModel {
                sdkId: grid.sdkId
                sourceModel: Bro.SamplesPack.model
            }
        }
        delegate: Ui.Card {
            readonly property string key: String(model.internalId)
            objectName: "packCard_" + key
            visible: model.isInstalled || model.isAvailableForDownload
            width: 240
            height: 160
            title: model.title
            onClicked: grid.packChosen(key)

            Image {
                id: picture
                objectName: "packImage"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 100
                fillMode: Image.PreserveAspectCrop
                // From a downloaded pack: decoded only as a PNG of a bounded size, then brought to the
                // card's.
                source: Js.Pictures.checked(model.cardImage)
                sourceSize: Qt.size(width, height)
                asynchronous: true
            }
            Ui.H6Text {
                anchors.top: picture.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.Metrics.grid
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.title
            }
        }
    }
}
