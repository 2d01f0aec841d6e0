/*
 * Holds the offered documentation packages as flat rows under the tree model's root, one row per
 * append, each row answering only the id and version roles and the same in every column.
 */
#include "DocModel.h"

#include <browser/AppNamespace.h>
#include <package/Doc.h>

namespace App::Private {
namespace {

class Item : public QtExtras::TreeItem
{
public:
    explicit Item(Pk::Doc doc)
        : m_doc(std::move(doc))
    {}

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case App::IdRole:
            return m_doc.id;
        case App::VersionRole:
            return m_doc.version;
        default:
            return {};
        }
    }

private:
    const Pk::Doc m_doc;
};

} // namespace

DocModel::DocModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{}

void DocModel::append(const Pk::Doc &doc)
{
    // Rows keep append order; a repeated id gets a second row.
    rootItem()->pushBack(new Item(doc));
}

QHash<int, QByteArray> DocModel::roleNames() const
{
    return {{App::IdRole, "docId"}, {App::VersionRole, "version"}};
}

} // namespace App::Private
