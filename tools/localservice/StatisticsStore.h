#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <mutex>

namespace LocalService {

// One statistics document that the service accepted.
struct StatisticsBatch
{
    QJsonObject toJson() const;

    QString login; // the account of the request's "Auth-Id"
    QDateTime received; // UTC
    QJsonValue document; // the body: an object or an array
};

// Every accepted statistics document, in order of arrival, while the service runs; thread-safe.
class StatisticsStore
{
public:
    void append(StatisticsBatch batch);
    QList<StatisticsBatch> entries() const;
    void clear();
    QJsonArray toJson() const;

private:
    mutable std::mutex m_mutex;
    QList<StatisticsBatch> m_entries;
};

} // namespace LocalService
