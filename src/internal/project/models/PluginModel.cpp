/*
 * Builds a tree model of plugin rows from the SDK metadata, with one Item per plugin holding its
 * PluginInfo and a checked flag. Both ways of building fill a root TreeItem and hand it to the
 * TreeModel constructor. create keeps only the plugins the SDK folder holds, plus the preselected
 * ones. Item answers reads for each role and accepts writes only to CheckedRole.
 * PluginSortProxyModel orders the rows by SectionOrderRole and then by IdRole.
 */
#include "PluginModel.h"

#include <base/SoftAssert.h>
#include <project/PluginRules.h>
#include <project/Rules.h>
#include <project/sdkmeta/SdkMetaProvider.h>

namespace Pr::Models {
namespace {

// Lists every metadata plugin for the version and edition; a row is checked when its name appears
// exactly in checked. The raw root is owned by the model through the delegated constructor.
QtExtras::TreeItem *buildRows(unsigned short internalVersion, Edition edition,
                              const QStringList &checked)
{
    auto *root = new QtExtras::TreeItem;
    for (const PluginInfo &plugin : SdkMetaProvider::getPlugins(internalVersion, edition))
        root->pushBack(new PluginModel::Item(plugin, checked.contains(plugin.name)));
    return root;
}

} // namespace

PluginModel::PluginModel(unsigned short internalVersion, Edition edition,
                         const QStringList &checked, QObject *parent)
    : PluginModel(buildRows(internalVersion, edition, checked), parent)
{
}

PluginModel::PluginModel(QtExtras::TreeItem *root, QObject *parent)
    : QtExtras::TreeModel(root, parent)
{
}

std::unique_ptr<PluginModel> PluginModel::create(const Sdk &sdk, AppTemplate /*appTemplate*/,
                                                 QStringList preselected)
{
    // The names are normalized in place, on the by-value copy, before the contains test below
    // compares them with the metadata names.
    for (QString &name : preselected)
        normalizePluginName(name);
    auto *root = new QtExtras::TreeItem;
    for (const PluginInfo &plugin : SdkMetaProvider::getPlugins(sdk)) {
        // A chosen plugin stays listed even when the SDK folder lacks it, so that it can be
        // seen and taken away.
        const bool chosen = preselected.contains(plugin.name);
        // A plugin the folder holds as a float build is listed unchecked unless it was
        // preselected; a preselected plugin is listed checked whether or not the folder holds it.
        if (chosen || hasBrakmorPlugin(plugin.name, sdk, Precision::Float))
            root->pushBack(new Item(plugin, chosen));
    }
    return std::make_unique<PluginModel>(root);
}

QHash<int, QByteArray> PluginModel::roleNames() const
{
    // SectionOrderRole has no name here: QML cannot read it, and only the sort proxy reads it, by
    // its role number.
    return {
        {IdRole, "id"},
        {InfoRole, "info"},
        {SectionNameRole, "sectionName"},
        {CheckedRole, "checked"},
        {RequiredPluginsRole, "requiredPlugins"},
    };
}

PluginModel::Item::Item(PluginInfo plugin, bool checked)
    : m_plugin(std::move(plugin))
    , m_checked(checked)
{
}

QVariant PluginModel::Item::data(int /*column*/, int role) const
{
    switch (role) {
    case IdRole:
        return m_plugin.name;
    case InfoRole:
        return m_plugin.link;
    case SectionNameRole:
        return m_plugin.sectionName;
    case SectionOrderRole:
        return m_plugin.section;
    case CheckedRole:
        return m_checked;
    case RequiredPluginsRole:
        return m_plugin.requiredPlugins;
    default:
        return {};
    }
}

bool PluginModel::Item::setData(int /*column*/, const QVariant &data, int role)
{
    // Only the checked flag is writable. Any other role, or a value that cannot convert to bool,
    // fails the assertion and returns false, leaving the row unchanged.
    BASE_ASSERT(role == PluginModel::CheckedRole, return false);
    BASE_ASSERT(data.canConvert<bool>(), return false);
    m_checked = data.toBool();
    return true;
}

bool PluginSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftOrder = left.data(PluginModel::SectionOrderRole).toInt();
    const int rightOrder = right.data(PluginModel::SectionOrderRole).toInt();
    if (leftOrder != rightOrder)
        return leftOrder < rightOrder;
    // QString's operator< compares UTF-16 code units, so within a section "Zeta" sorts before
    // "alpha".
    return left.data(PluginModel::IdRole).toString() < right.data(PluginModel::IdRole).toString();
}

} // namespace Pr::Models
