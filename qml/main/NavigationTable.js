.pragma library
.import "NavigationRules.js" as Rules
.import com.brakmor.browser 1.0 as Bro
.import "../sdk/SdkUtils.js" as SdkUtils

// The entries of the navigation menu, in their order. Each page adds its row when it is built:
//   id        the entry's name, used by the main view's duties ("projects", "templates", "sdks",
//             "addons", "demos", "samples", "docs", "tools", ...);
//   title     the source text (context "Navigation"), or a rule giving it;
//   icon      the entry's icon;
//   page      the page's QML file, or a rule choosing a key of `pages` (see "addons");
//   pages     for a rule-chosen page, the file of each key;
//   visible, enabled   rules of NavigationRules.js (shown and enabled when absent);
//   parentId  the entry this one is a sub-entry of;
//   sharesPageWith  the entry that shows the same page in another view of the default SDK, which
//             takes the highlight over when this one is hidden;
//   leftToRight  the title is a name written left to right (C++), kept so in right-to-left languages;
//   selectSdk a function the main view calls with the default SDK's id, or "", whenever it changes;
//   entries   a rule giving an item model whose rows become entries in place of the row's own
//             (samples packs): entryKeyRole and entryTitleRole name the roles of an entry's key and
//             title, entryShown(context, entry) decides each entry, and openEntry(page, key) is
//             called on the row's page when one is chosen.
// The rules for rows still to come are ready in NavigationRules.js: Projects and Templates as the
// first page, the "Add-ons" / "Assets" entry, Demos separated or nested in "Samples", Docs, and
// Tools hidden while empty. "Samples" lists what its page shows: "Script", "C++", "C#", "3rd Party"
// and the samples packs, whichever way the SDK places its demos.
// The asset page's links look assets up for the default SDK.
function selectAssetSdk(id) {
    var asset = Bro.Asset || null
    if (asset)
        asset.selectSdk(id)
}

// The samples page follows the default SDK.
function selectSampleSdk(id) {
    var sample = Bro.Sample || null
    if (sample)
        sample.selectSdk(id)
}

// The samples packs of the default SDK are sub-entries of the samples; each opens its pack on the
// samples page.
function samplesPackEntries(context) {
    var packs = Bro.SamplesPack || null
    return packs ? packs.model : null
}

function samplesPackEntryShown(context, entry) {
    return SdkUtils.text(entry.sdkId) === (context.defaultSdkId || "")
           && (entry.isInstalled || entry.isAvailableForDownload)
}

function openSamplesPack(page, key) {
    if (typeof page.openPack === "function")
        page.openPack(key)
}

// The project dialogs list the default SDK first.
function selectProjectSdk(id) {
    var project = Bro.Project || null
    if (project)
        project.selectSdk(id)
}

var rows = [
    { id: "projects", title: QT_TRANSLATE_NOOP("Navigation", "Projects"), icon: "qrc:/icons/nav-projects.svg",
      page: "qrc:/qml/project/ProjectView.qml", selectSdk: selectProjectSdk },
    { id: "templates", title: QT_TRANSLATE_NOOP("Navigation", "Templates"), icon: "qrc:/icons/nav-templates.svg",
      page: "qrc:/qml/template/TemplateView.qml" },
    { id: "sdks", title: QT_TRANSLATE_NOOP("Navigation", "SDKs"), icon: "qrc:/icons/nav-sdks.svg",
      page: "qrc:/qml/sdk/SdkPage.qml" },
    { id: "addons", title: Rules.addonEntryTitle, icon: "qrc:/icons/nav-addons.svg",
      page: Rules.addonEntryPage,
      pages: { addon: "../addon/AddonPage.qml", asset: "../asset/AssetView.qml",
               addonStore: "../asset/AddOnsStoreView.qml" },
      selectSdk: selectAssetSdk },
    { id: "demos", title: QT_TRANSLATE_NOOP("Navigation", "Demos"), icon: "qrc:/icons/nav-demos.svg",
      page: "qrc:/qml/demo/DemoView.qml", visible: Rules.demosSeparate },
    { id: "samples", title: QT_TRANSLATE_NOOP("Navigation", "Samples"), icon: "qrc:/icons/nav-samples.svg",
      page: "../sample/SamplesPage.qml", selectSdk: selectSampleSdk },
    { id: "samplesDemos", parentId: "samples", title: QT_TRANSLATE_NOOP("Navigation", "Demos"),
      icon: "qrc:/icons/nav-demos.svg", sharesPageWith: "demos", page: "qrc:/qml/demo/DemoView.qml",
      visible: Rules.demosNested },
    { id: "scriptSamples", parentId: "samples", title: QT_TRANSLATE_NOOP("Navigation", "Script"),
      icon: "qrc:/icons/nav-samples.svg", page: "../sample/ScriptSamplesPage.qml",
      enabled: Rules.listNotEmpty("scriptSamples") },
    { id: "cppSamples", parentId: "samples", title: QT_TRANSLATE_NOOP("Navigation", "C++"),
      leftToRight: true, icon: "qrc:/icons/nav-samples.svg", page: "../sample/CppSamplesPage.qml",
      enabled: Rules.listNotEmpty("cppSamples") },
    { id: "csharpSamples", parentId: "samples", title: QT_TRANSLATE_NOOP("Navigation", "C#"),
      leftToRight: true, icon: "qrc:/icons/nav-samples.svg", page: "../sample/CsharpSamplesPage.qml",
      enabled: Rules.listNotEmpty("csharpSamples") },
    { id: "thirdPartySamples", parentId: "samples", title: QT_TRANSLATE_NOOP("Navigation", "3rd Party"),
      icon: "qrc:/icons/nav-samples.svg", page: "../sample/ThirdPartySamplesPage.qml",
      enabled: Rules.listNotEmpty("thirdPartySamples") },
    { id: "samplesPacks", parentId: "samples", title: QT_TRANSLATE_NOOP("Navigation", "Samples Packs"),
      icon: "qrc:/icons/nav-samples.svg", page: "../sample/SamplesPage.qml",
      entries: samplesPackEntries, entryKeyRole: "internalId", entryTitleRole: "title",
      entryShown: samplesPackEntryShown, openEntry: openSamplesPack },
    { id: "docs", title: QT_TRANSLATE_NOOP("Navigation", "Docs"), icon: "qrc:/icons/nav-docs.svg",
      page: "../doc/DocPage.qml" },
    { id: "tools", title: QT_TRANSLATE_NOOP("Navigation", "Tools"), icon: "qrc:/icons/nav-tools.svg",
      page: "../tools/ToolsPage.qml", visible: Rules.toolsShown },
]
