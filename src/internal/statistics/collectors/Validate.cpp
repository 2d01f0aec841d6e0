/*
 * Stamps report entries with an expiry moment, then later checks that moment against a clock and
 * strips it.
 */
#include "Validate.h"

#include <QDateTime>

namespace Statistics {

qint64 systemClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

namespace Validate {

namespace {

const QString &expiresAt()
{
    // Built once, on first use, and shared by both functions.
    static const QString EXPIRES_AT = QStringLiteral("expires_at");
    return EXPIRES_AT;
}

} // namespace

QVariant addTimestamp(const QVariant &data, long long timestamp)
{
    QVariantMap map = data.toMap();
    map.insert(expiresAt(), qint64(timestamp));
    return map;
}

bool validateByTimestamp(QVariant &data, const Clock &now)
{
    QVariantMap map = data.toMap();
    bool converts = false;
    // A missing or non-numeric value becomes 0, so the entry counts as expired. With now at 1000,
    // an expiry of 1000 is also expired, because the comparison is strict.
    qint64 expiry = map.value(expiresAt()).toLongLong(&converts);
    if (!converts)
        expiry = 0;
    map.remove(expiresAt());
    data = map;
    return now() < expiry;
}

} // namespace Validate
} // namespace Statistics
