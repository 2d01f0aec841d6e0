#pragma once

#include <qtextras/modelview/TreeModel.h>

#include <browser/AppNamespace.h>

namespace Pk {
struct Tool;
}

namespace App::Private {

// The tool cards, one per tool; rebuilt as a whole whenever anything changes. QML reads `size`
// and `empty` to show the page's menu entry only while there is a tool.
class ToolsModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY updated)
    Q_PROPERTY(bool empty READ empty NOTIFY updated)

public:
    enum Roles {
        TitleRole = App::UserRole + 1,
        DescriptionRole,
        DocumentationUrlRole,
        CardImageRole,
        InstalledRole,
        BlockedRole,
    };

    explicit ToolsModel(QObject *parent = nullptr);

    void append(const Pk::Tool &record, bool installed, bool blocked);
    void clear();

    int size() const { return rowCount(); }
    bool empty() const { return rowCount() == 0; }

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void updated();
};

} // namespace App::Private
