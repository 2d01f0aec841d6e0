/*
 * Lists SDKs as one SdkItem per SDK directly under the root, in the order they were appended. Each
 * item keeps its own Pr::Sdk and answers the roles from it. sizeChanged is tied to the row
 * signals, so every insertion, removal or reset raises it.
 */
#include "SdkModel.h"

#include <utility>

namespace App::Private {
namespace {

class SdkItem : public QtExtras::TreeItem
{
public:
    explicit SdkItem(Pr::Sdk sdk)
        : m_sdk(std::move(sdk))
    {}

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case App::IdRole:
            return m_sdk.id;
        case App::VersionRole:
            return m_sdk.version;
        case App::EditionRole:
            return QVariant::fromValue(m_sdk.edition);
        case App::SdkTypeRole:
            return QVariant::fromValue(m_sdk.type);
        case SdkModel::NameRole:
            // The shown name joins name and version, for example name "Core" and version "1.2"
            // give "Core (1.2)".
            return QStringLiteral("%1 (%2)").arg(m_sdk.name, m_sdk.version);
        case SdkModel::InternalVersionRole:
            // The internal version is widened to int for the QVariant that views read.
            return int(m_sdk.internalVersion);
        default:
            // Roles not listed give an empty QVariant.
            return {};
        }
    }

private:
    Pr::Sdk m_sdk;
};

} // namespace

SdkModel::SdkModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &SdkModel::sizeChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SdkModel::sizeChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &SdkModel::sizeChanged);
}

QHash<int, QByteArray> SdkModel::roleNames() const
{
    return {
        {App::IdRole, "id"},
        {App::VersionRole, "version"},
        {App::EditionRole, "edition"},
        {App::SdkTypeRole, "type"},
        {NameRole, "name"},
        {InternalVersionRole, "internalVersion"},
    };
}

int SdkModel::size() const
{
    return rootItem()->childCount();
}

bool SdkModel::empty() const
{
    return size() == 0;
}

void SdkModel::append(const Pr::Sdk &sdk)
{
    rootItem()->pushBack(new SdkItem(sdk));
}

void SdkModel::append(const QVector<Pr::Sdk> &sdks)
{
    // Each append emits its own row signals, so a batch of three SDKs raises sizeChanged three
    // times before the final one.
    for (const Pr::Sdk &sdk : sdks)
        append(sdk);
    emit sizeChanged();
}

void SdkModel::erase(const QString &id)
{
    QtExtras::TreeItem *const root = rootItem();
    // The scan stops at the first row with the id, so a duplicate id needs one erase per row.
    for (int row = 0; row < root->childCount(); ++row) {
        if (root->childAt(row)->data(0, App::IdRole).toString() == id) {
            root->erase(row);
            return;
        }
    }
}

} // namespace App::Private
