/*
 * Keeps each accepted statistics document, in order of arrival, behind one mutex. It renders them
 * as a JSON array of login, time of receipt with milliseconds, and document.
 */
#include "StatisticsStore.h"

namespace LocalService {

QJsonObject StatisticsBatch::toJson() const
{
    return {{QStringLiteral("login"), login},
            {QStringLiteral("received"), received.toString(Qt::ISODateWithMs)},
            {QStringLiteral("document"), document}};
}

void StatisticsStore::append(StatisticsBatch batch)
{
    std::lock_guard lock(m_mutex);
    m_entries.append(std::move(batch));
}

QList<StatisticsBatch> StatisticsStore::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

void StatisticsStore::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

QJsonArray StatisticsStore::toJson() const
{
    QJsonArray batches;
    // Works on the copy that entries() returns, so the lock is not held while the JSON is built.
    for (const StatisticsBatch &batch : entries())
        batches.append(batch.toJson());
    return batches;
}

} // namespace LocalService
