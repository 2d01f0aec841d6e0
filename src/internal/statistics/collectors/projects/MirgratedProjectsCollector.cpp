/*
 * Records each project moved from one SDK to another, at most once per project id, and hands the
 * queued records out as a list of maps for the "migrated_projects" report. appendRecord checks
 * both SDK ids against the registry and queues a Record under the pending mutex. collect swaps
 * that queue out, so each record is reported once. merge appends a new report to an old one.
 */
#include "MirgratedProjectsCollector.h"

#include "SdkMap.h"

#include <statistics/collectors/Merge.h>

#include <base/SoftAssert.h>
#include <package/Registries.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>

namespace Statistics {

MirgratedProjectsCollector::MirgratedProjectsCollector(const Pk::SdkRegistry &sdk_registry, QObject *parent)
    : QObject(parent)
    , sdk_registry_(sdk_registry)
{}

void MirgratedProjectsCollector::appendRecord(const Pr::Config &config, const QString &sdk_from)
{
    // Duplicate ids return before any check, so only a project's first recorded migration counts
    // for the life of the collector.
    if (recorded_.contains(config.id))
        return;
    const QByteArray sdk_from_id = sdk_from.toLatin1();
    // An SDK id missing from the registry fails the assertion and returns before the id is marked,
    // so a later event for the same project can still be recorded.
    BASE_ASSERT(sdk_registry_.contains(sdk_from_id), return);
    BASE_ASSERT(sdk_registry_.contains(config.sdkId), return);
    recorded_.insert(config.id);
    Record record{config.id,
                  sdk_registry_.element(sdk_from_id).value,
                  sdk_registry_.element(config.sdkId).value,
                  config.appTemplates,
                  config.appApi,
                  config.precision};
    // The lock covers only the append, because collect may run on another thread and swap the list
    // away.
    QMutexLocker lock(&pending_mutex_);
    pending_.append(std::move(record));
}

QVariant MirgratedProjectsCollector::collect()
{
    QVector<Record> pending;
    {
        QMutexLocker lock(&pending_mutex_);
        // Swapping under the lock empties pending_ at once. A record appended meanwhile waits for
        // the next collect, and the maps are built without holding the lock.
        pending.swap(pending_);
    }
    QVariantList result;
    result.reserve(pending.size());
    for (const Record &record : qAsConst(pending))
        result.append(Record::toVariantMap(record));
    return result;
}

QVariant MirgratedProjectsCollector::merge(const QVariant &old_data, const QVariant &new_data) const
{
    return Merge::doAppend(old_data, new_data);
}

QString MirgratedProjectsCollector::getName() const
{
    return QStringLiteral("migrated_projects");
}

QVariantMap MirgratedProjectsCollector::Record::toVariantMap(const Record &record)
{
    return {
        {QStringLiteral("id"), record.id},
        {QStringLiteral("sdk_from"), Private::sdkMap(record.sdkFrom)},
        {QStringLiteral("sdk_to"), Private::sdkMap(record.sdkTo)},
        {QStringLiteral("app"), QVariantMap{
                                    {QStringLiteral("template"), Pr::toString(record.appTemplates)},
                                    {QStringLiteral("apiide"), Pr::toString(record.api)},
                                    {QStringLiteral("precision"), Pr::toString(record.precision)},
                                }},
    };
}

} // namespace Statistics
