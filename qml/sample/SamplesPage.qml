import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// The samples overview: one card for the demos and one for each samples list of the default SDK.
// A list without samples has its card disabled.
FocusScope {
    id: page

    readonly property QtObject samples: Bro.Sample || null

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
    function hasSamples(model) {
        return model !== null && model !== undefined && !model.empty
    }

    Flow {
        id: cards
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
    }
}
