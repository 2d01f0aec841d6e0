/*
 * Keeps package cards as flat rows under the tree model's root, each row holding a whole record
 * plus its installed and blocked flags. Rows are found by a linear scan of the id role, and every
 * change by id touches only the first matching row and does nothing when the id has no row. Flags
 * and the uncompressed size change through the base model's setData; the rest of a record changes
 * only through replace, which emits dataChanged itself.
 */
#pragma once

#include <browser/AppNamespace.h>
#include <qtextras/modelview/TreeModel.h>

#include <QByteArray>
#include <QHash>
#include <QVariant>

namespace App::Private {

// The cards of a package page: one row per package record, with whether it is installed and
// whether a task of the package service holds it. The roles are those of every package page; the
// page names the id role and the role of the whole record.
template <class Record>
class PackageListModel : public QtExtras::TreeModel
{
public:
    // Numbered from App::UserRole + 1 upward; IdRole and VersionRole are App's own and not in this
    // enum.
    enum Roles {
        RecordRole = App::UserRole + 1,
        TitleRole,
        DescriptionRole,
        FeaturesRole,
        RequirementsRole,
        CardImageRole,
        UncompressedSizeRole,
        InstalledRole,
        BlockedRole,
    };

    // The page's names for IdRole and RecordRole; every other role keeps the fixed name that
    // roleNames() gives it.
    PackageListModel(QByteArray idRoleName, QByteArray recordRoleName, QObject *parent = nullptr)
        : QtExtras::TreeModel(parent)
        , m_idRoleName(std::move(idRoleName))
        , m_recordRoleName(std::move(recordRoleName))
    {}

    // Adds a row at the end without looking for an existing row of the same id.
    void append(Record record, bool installed, bool blocked)
    {
        rootItem()->pushBack(new Item(std::move(record), installed, blocked));
    }

    // The first row of the id; -1 when there is none.
    int indexOf(const QByteArray &id) const
    {
        for (int row = 0; row < rootItem()->childCount(); ++row) {
            // Reads through the item's data() on column 0; a row with no valid id is passed over.
            const QVariant value = rootItem()->childAt(row)->data(0, App::IdRole);
            if (value.isValid() && value.toByteArray() == id)
                return row;
        }
        return -1;
    }

    QtExtras::TreeItem *find(const QByteArray &id) const
    {
        const int row = indexOf(id);
        return row < 0 ? nullptr : rootItem()->childAt(row);
    }

    // The first row of the record's id shows this record; its flags stay.
    void replace(Record record)
    {
        // append creates every row as an Item, and the cast relies on that to reach setRecord.
        auto *item = static_cast<Item *>(find(record.id));
        if (!item)
            return;
        // The installed and blocked flags are members outside the record, so they are kept.
        item->setRecord(std::move(record));
        const QModelIndex index = indexForItem(item);
        // Emitted for column 0 only, the one column data() answers.
        Q_EMIT this->dataChanged(index, index);
    }

    void remove(const QByteArray &id)
    {
        if (QtExtras::TreeItem *item = find(id))
            rootItem()->erase(item);
    }

    void setInstallFlag(const QByteArray &id, bool installed) { write(id, installed, InstalledRole); }
    void setBlockFlag(const QByteArray &id, bool blocked) { write(id, blocked, BlockedRole); }
    void setUncompressedSize(const QByteArray &id, unsigned long long size)
    {
        // Stored as qulonglong, the type data() hands back for this role.
        write(id, QVariant::fromValue<qulonglong>(size), UncompressedSizeRole);
    }

    // Qt::DisplayRole has no name here, though data() answers it with the title.
    QHash<int, QByteArray> roleNames() const override
    {
        return {{App::IdRole, m_idRoleName},
                {App::VersionRole, "version"},
                {RecordRole, m_recordRoleName},
                {TitleRole, "title"},
                {DescriptionRole, "description"},
                {FeaturesRole, "features"},
                {RequirementsRole, "requirements"},
                {CardImageRole, "cardImage"},
                {UncompressedSizeRole, "uncompressedSize"},
                {InstalledRole, "isInstalled"},
                {BlockedRole, "isBlocked"}};
    }

private:
    class Item : public QtExtras::TreeItem
    {
    public:
        Item(Record record, bool installed, bool blocked)
            : m_record(std::move(record))
            , m_installed(installed)
            , m_blocked(blocked)
        {}

        void setRecord(Record record) { m_record = std::move(record); }

        QVariant data(int column, int role) const override
        {
            // Only column 0 carries data.
            if (column > 0)
                return {};
            switch (role) {
            case App::IdRole:
                return m_record.id;
            case App::VersionRole:
                return m_record.version;
            case RecordRole:
                // fromValue needs Record to be known to Qt's meta-type system.
                return QVariant::fromValue(m_record);
            case Qt::DisplayRole:
            case TitleRole:
                return m_record.title;
            case DescriptionRole:
                return m_record.description;
            case FeaturesRole:
                return m_record.features;
            case RequirementsRole:
                return m_record.requirements;
            case CardImageRole:
                return m_record.cardImage;
            case UncompressedSizeRole:
                return QVariant::fromValue<qulonglong>(m_record.uncompressedSize);
            case InstalledRole:
                return m_installed;
            case BlockedRole:
                return m_blocked;
            default:
                return {};
            }
        }

        // Only the size and the two flags can be written; any other role returns false and leaves
        // the item unchanged.
        bool setData(int column, const QVariant &value, int role) override
        {
            if (column > 0)
                return false;
            switch (role) {
            case UncompressedSizeRole:
                // toULongLong gives 0 for a value that does not convert.
                m_record.uncompressedSize = value.toULongLong();
                return true;
            case InstalledRole:
                m_installed = value.toBool();
                return true;
            case BlockedRole:
                m_blocked = value.toBool();
                return true;
            default:
                return false;
            }
        }

    private:
        Record m_record;
        bool m_installed;
        bool m_blocked;
    };

    // Goes through the model's setData with the row's index; an unknown id writes nothing.
    void write(const QByteArray &id, const QVariant &value, int role)
    {
        if (const QtExtras::TreeItem *item = find(id))
            setData(indexForItem(item), value, role);
    }

    const QByteArray m_idRoleName;
    const QByteArray m_recordRoleName;
};

} // namespace App::Private
