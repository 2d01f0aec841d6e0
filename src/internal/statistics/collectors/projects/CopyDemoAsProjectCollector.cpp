/*
 * Queues demo names as projects are created from them, and reports each queued name once as a map
 * under "name".
 */
#include "CopyDemoAsProjectCollector.h"

#include <statistics/collectors/Merge.h>

namespace Statistics {

CopyDemoAsProjectCollector::CopyDemoAsProjectCollector(QObject *parent)
    : QObject(parent)
{}

void CopyDemoAsProjectCollector::appendDemo(const QString &name)
{
    QMutexLocker lock(&pending_mutex_);
    pending_.append(name);
}

QVariant CopyDemoAsProjectCollector::collect()
{
    QVector<QString> pending;
    {
        QMutexLocker lock(&pending_mutex_);
        // The swap happens under the lock, so appendDemo waits only briefly and each name is
        // reported by exactly one collect.
        pending.swap(pending_);
    }
    QVariantList result;
    result.reserve(pending.size());
    for (const QString &name : qAsConst(pending))
        result.append(QVariantMap{{QStringLiteral("name"), name}});
    return result;
}

QVariant CopyDemoAsProjectCollector::merge(const QVariant &old_data, const QVariant &new_data) const
{
    // Stored and new entries accumulate, and the default validate sends all of them.
    return Merge::doAppend(old_data, new_data);
}

QString CopyDemoAsProjectCollector::getName() const
{
    return QStringLiteral("copy_demo_as_project");
}

} // namespace Statistics
