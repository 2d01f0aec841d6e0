/*
 * Returns the first three fields of /proc/loadavg: "0.52 0.58 0.59 1/467 12345" gives "0.52 0.58
 * 0.59".
 */
#include "LoadAverage.h"

#include <QFile>

namespace Bench {

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    return QString::fromLatin1(fields.mid(0, 3).join(' '));
}

} // namespace Bench
