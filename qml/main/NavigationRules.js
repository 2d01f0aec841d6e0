.pragma library

// The rules of the navigation menu's entries. A page's row in NavigationTable.js names the rules it
// follows; the menu evaluates them against a context that the main view keeps current:
//   assetView, navigationView: the SDK page's views of the default SDK;
//   emptyLists: names of the lists that are empty now ("projects", "tools", "scriptSamples",
//               "cppSamples", "csharpSamples", "thirdPartySamples").

// The SDK page presenter's enumerations, as QML receives them.
var AssetView = { Addon: 0, Asset: 1, NotSupported: 2 }
var NavigationView = { None: 0, DemosNestedInSamples: 1, DemosSeparatedFromSamples: 2 }

function always() {
    return true
}

function isEmpty(context, list) {
    return context.emptyLists.indexOf(list) >= 0
}

// One entry shows the add-ons, the assets or the add-on store, by what the default SDK supports.
// The add-ons and their store are spelt as the dialogs spell them.
function addonEntryTitle(context) {
    return context.assetView === AssetView.Asset ? QT_TRANSLATE_NOOP("Navigation", "Assets")
                                                 : QT_TRANSLATE_NOOP("Navigation", "Add-ons")
}

// The page of that entry: "addon", "asset" (AssetView) or "addonStore" (AddOnsStoreView).
function addonEntryPage(context) {
    switch (context.assetView) {
    case AssetView.Addon:
        return "addon"
    case AssetView.Asset:
        return "asset"
    default:
        return "addonStore"
    }
}

// Demos are an entry of their own unless the SDK nests them in the samples; an SDK without a
// navigation view gets the entry of its own too.
function demosSeparate(context) {
    return context.navigationView !== NavigationView.DemosNestedInSamples
}

function demosNested(context) {
    return context.navigationView === NavigationView.DemosNestedInSamples
}

function listNotEmpty(list) {
    return function (context) {
        return !isEmpty(context, list)
    }
}

function toolsShown(context) {
    return !isEmpty(context, "tools")
}

// The entry shown first: Projects, unless the project list is empty when the menu completes, then
// Templates; without either page, the first visible entry.
function firstEntryId(rows, context) {
    function has(id) {
        return rows.some(function (row) { return row.id === id && isVisible(row, context) })
    }
    if (has("projects") && !isEmpty(context, "projects"))
        return "projects"
    if (has("templates"))
        return "templates"
    if (has("projects"))
        return "projects"
    for (var i = 0; i < rows.length; ++i) {
        if (isVisible(rows[i], context) && !rows[i].parentId && !rows[i].entries)
            return rows[i].id
    }
    return ""
}

function isVisible(row, context) {
    return row.visible ? row.visible(context) : true
}

function isEnabled(row, context) {
    return row.enabled ? row.enabled(context) : true
}

function titleOf(row, context) {
    var title = typeof row.title === "function" ? row.title(context) : row.title
    return title || ""
}

function pageOf(row, context) {
    return typeof row.page === "function" ? row.page(context) : row.page
}
