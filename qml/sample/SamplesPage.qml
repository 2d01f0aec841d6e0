import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtQml 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../sdk/SdkUtils.js" as SdkUtils

// The samples overview: one card for the demos and one for each samples list of the default SDK.
// A list without samples has its card disabled. A list's card opens the list on this page, with a
// way back. The navigation's "Samples" entry lists the same lists and packs.
T.StackView {
    id: page

    readonly property QtObject samples: Bro.Sample || null
    // The samples packs of the default SDK follow the cards; a chosen pack opens on this page.
    readonly property QtObject packs: Bro.SamplesPack || null
    readonly property var defaultSdk: Bro.Sdk ? Bro.Sdk.defaultSdk : null
    // The key of the samples pack open on this page, "" while none is.
    readonly property string shownPack: currentItem && typeof currentItem.internalId === "string"
                                        ? currentItem.internalId : ""

    // The demos are a page of their own, in the navigation in every case.
    signal showDemos()
    // A samples pack's project is being made.
    signal showProjects()

    function popDetailView() {
        pop(null, T.StackView.Immediate)
    }
    function open(key) {
        if (key === "demos") {
            showDemos()
            return
        }
        // A card opened from the keyboard hands the focus on to the list's back button.
        var focused = activeFocus
        push(listComponent, { key: key }, T.StackView.Immediate)
        if (focused)
            currentItem.forceActiveFocus()
    }
    function openPack(key) {
        if (packs === null)
            return
        pop(null, T.StackView.Immediate)
        push("qrc:/qml/samples_pack/SamplesPackView.qml", { internalId: key, sdk: Qt.binding(function () {
            return page.defaultSdk
        }) }, T.StackView.Immediate)
        currentItem.leave.connect(page.popDetailView)
        currentItem.showProjects.connect(page.showProjects)
        currentItem.forceActiveFocus()
    }
    function hasSamples(model) {
        return model !== null && model !== undefined && !model.empty
    }

    initialItem: FocusScope {
        objectName: "samplesOverview"

        // The packs' cards follow the lists' ones and may go below the window's edge.
        Flickable {
            id: overview
            objectName: "samplesOverviewFlick"
            anchors.fill: parent
            anchors.margins: 3 * Theme.Metrics.grid
            contentHeight: cards.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: T.ScrollBar {}

            Flow {
                id: cards
                width: overview.width
                spacing: 3 * Theme.Metrics.grid

                Repeater {
                    model: [
                        { key: "demos", title: qsTr("Demos"), list: null },
                        { key: "script", title: qsTr("Script"), list: page.samples ? page.samples.brsModel : null },
                        { key: "cpp", title: Js.Str.leftToRight(qsTr("C++")),
                          list: page.samples ? page.samples.cppModel : null },
                        { key: "csharp", title: Js.Str.leftToRight(qsTr("C#")),
                          list: page.samples ? page.samples.csModel : null },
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
                    onLoaded: item.packChosen.connect(page.openPack)
                    Binding {
                        target: packGrid.item
                        when: packGrid.item !== null
                        // The grid it set goes with the loader's item: there is nothing to restore.
                        restoreMode: Binding.RestoreNone
                        property: "sdkId"
                        value: SdkUtils.text(page.defaultSdk ? page.defaultSdk.id : "")
                    }
                }
            }
        }
    }

    Component {
        id: listComponent
        FocusScope {
            id: pane
            objectName: "samplesListPane_" + key
            // "script", "cpp", "csharp" or "thirdParty".
            property string key: ""
            readonly property var sources: ({
                script: "ScriptSamplesPage.qml",
                cpp: "CppSamplesPage.qml",
                csharp: "CsharpSamplesPage.qml",
                thirdParty: "ThirdPartySamplesPage.qml"
            })

            Ui.BackButton {
                id: backButton
                objectName: "backButton"
                focus: true
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: Theme.Metrics.grid
                onClicked: page.popDetailView()
            }
            Loader {
                anchors.top: backButton.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                source: pane.sources[pane.key] || ""
            }
        }
    }
}
