import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../sdk/SdkUtils.js" as SdkUtils

// The samples overview: one card for the demos and one for each samples list of the default SDK.
// A list without samples has its card disabled.
FocusScope {
    id: page

    readonly property QtObject samples: Bro.Sample || null
    // The samples packs of the default SDK follow the cards; a chosen pack covers the page.
    readonly property QtObject packs: Bro.SamplesPack || null
    readonly property var defaultSdk: Bro.Sdk ? Bro.Sdk.defaultSdk : null
    property string openedPack

    signal showDemos()
    signal showScriptSamples()
    signal showCppSamples()
    signal showCsharpSamples()
    signal showThirdPartySamples()

    function open(key) {
        switch (key) {
        case "demos": showDemos(); break
        case "script": showScriptSamples(); break
        case "cpp": showCppSamples(); break
        case "csharp": showCsharpSamples(); break
        case "thirdParty": showThirdPartySamples(); break
        }
    }
    function openPack(key) {
        openedPack = key
    }
    function popDetailView() {
        openedPack = ""
    }
    function hasSamples(model) {
        return model !== null && model !== undefined && !model.empty
    }

    Flow {
        id: cards
        visible: page.openedPack === ""
        anchors.fill: parent
        anchors.margins: 3 * Theme.Metrics.grid
        spacing: 3 * Theme.Metrics.grid

        Repeater {
            model: [
                { key: "demos", title: qsTr("Demos"), list: null },
                { key: "script", title: qsTr("Script"), list: page.samples ? page.samples.brsModel : null },
                { key: "cpp", title: qsTr("C++"), list: page.samples ? page.samples.cppModel : null },
                { key: "csharp", title: qsTr("C#"), list: page.samples ? page.samples.csModel : null },
                { key: "thirdParty", title: qsTr("3rd Party"),
                  list: page.samples ? page.samples.thirdpartyModel : null }
            ]
            delegate: Ui.Card {
                objectName: "samplesCard_" + modelData.key
                width: 240
                height: 120
                title: modelData.title
                enabled: modelData.key === "demos" || page.hasSamples(modelData.list)
                opacity: enabled ? 1 : 0.5
                onClicked: page.open(modelData.key)

                Ui.H6Text {
                    anchors.centerIn: parent
                    text: modelData.title
                }
            }
        }
        Loader {
            id: packGrid
            objectName: "samplesPackGridLoader"
            width: cards.width
            active: page.packs !== null
            source: "qrc:/qml/samples_pack/SamplesPackGrid.qml"
            onLoaded: {
                item.packChosen.connect(page.openPack)
                item.thirdPartyChosen.connect(page.showThirdPartySamples)
            }
            Binding {
                target: packGrid.item
                when: packGrid.item !== null
                property: "sdkId"
                value: SdkUtils.text(page.defaultSdk ? page.defaultSdk.id : "")
            }
            Binding {
                target: packGrid.item
                when: packGrid.item !== null
                property: "thirdPartyEnabled"
                value: page.hasSamples(page.samples ? page.samples.thirdpartyModel : null)
            }
        }
    }
    Loader {
        id: packView
        objectName: "samplesPackViewLoader"
        anchors.fill: parent
        active: page.packs !== null && page.openedPack !== ""
        source: "qrc:/qml/samples_pack/SamplesPackView.qml"
        onLoaded: {
            item.internalId = page.openedPack
            item.leave.connect(page.popDetailView)
            item.forceActiveFocus()
        }
        Binding {
            target: packView.item
            when: packView.item !== null
            property: "sdk"
            value: page.defaultSdk
        }
    }
}