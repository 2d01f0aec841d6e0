#pragma once

#include <project/Enums.h>
#include <project/Sdk.h>
#include <project/sdkmeta/SdkMetaRecords.h>
#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <memory>

namespace Pr::Models {

// The engine plugins that an SDK offers, one row each, and which of them the user selected. The
// rows never change after construction; only their checked state does.
class PluginModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        InfoRole,
        SectionNameRole,
        // Only for sorting: QML groups the rows by the section title.
        SectionOrderRole,
        CheckedRole,
        RequiredPluginsRole,
    };
    Q_ENUM(Roles)

    // Every plugin of the metadata for the version and edition, whether or not an SDK folder
    // holds it; the plugins of the given names (exact) are checked.
    PluginModel(unsigned short internalVersion, Edition edition, const QStringList &checked,
                QObject *parent = nullptr);
    // Takes ownership of a tree of plugin items.
    explicit PluginModel(QtExtras::TreeItem *root, QObject *parent = nullptr);

    // The plugins of the metadata whose float build the SDK folder holds, and the preselected
    // ones of the metadata (checked) even when it does not, in the metadata's order; a
    // preselected name may carry the "Brakmor" prefix. Every template is offered the same
    // plugins.
    static std::unique_ptr<PluginModel> create(const Sdk &sdk, AppTemplate appTemplate,
                                               QStringList preselected);

    QHash<int, QByteArray> roleNames() const override;

    // One row: a plugin and whether it is selected.
    class Item : public QtExtras::TreeItem
    {
    public:
        Item(PluginInfo plugin, bool checked);

        QVariant data(int column, int role) const override;
        bool setData(int column, const QVariant &data, int role) override;

    private:
        const PluginInfo m_plugin;
        bool m_checked;
    };
};

// Orders the rows by section and then by name, capitals before lower case.
class PluginSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace Pr::Models
