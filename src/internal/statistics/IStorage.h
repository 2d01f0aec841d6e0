#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Statistics {

// The batches of one user: one current batch that every flush rewrites, and older batches that
// wait to be sent. A batch id is a bare name, never a path.
class IStorage
{
public:
    virtual ~IStorage() = default;

    virtual QString getCurrentId() const = 0;
    // Empty when the current batch is missing or unreadable.
    virtual QByteArray loadCurrent() = 0;
    // A failed write keeps the previous content.
    virtual void saveCurrent(const QByteArray &data) = 0;
    // As found when the storage was made: the current id first, then the older batches, oldest
    // first.
    virtual QVector<QString> getIds() const = 0;
    // Empty when the batch is missing or unreadable.
    virtual QByteArray load(const QString &id) = 0;
    virtual bool remove(const QString &id) = 0;
};

} // namespace Statistics
