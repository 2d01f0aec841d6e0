#include "SystemCollectors.h"

#include "ProgramOutput.h"

#include <QRegularExpression>

namespace Statistics {

namespace {

// The largest memory region that the detail listing shows for the device in `slot`, in
// mebibytes; -1 when it shows none.
qint64 get_memory(const QString &slot, std::chrono::milliseconds timeout)
{
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d+)([KMG])$"));
    static const QString sizeMark = QStringLiteral("[size=");
    const QString listing = programOutput(QStringLiteral("lspci"), {QStringLiteral("-v"), QStringLiteral("-s"), slot},
                                          timeout);
    qint64 largest = -1;
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("Memory")))
            continue;
        const int mark = line.indexOf(sizeMark);
        if (mark < 0)
            continue;
        const int start = mark + sizeMark.size();
        const int next = line.indexOf(sizeMark, start);
        const QString field = line.mid(start, next < 0 ? -1 : next - start);
        const QRegularExpressionMatch match = sizePattern.match(field.section(QLatin1Char(']'), 0, 0).trimmed());
        if (!match.hasMatch())
            continue;
        qint64 size = match.captured(1).toLongLong();
        switch (match.captured(2).at(0).toLatin1()) {
        case 'K':
            size /= 1024;
            break;
        case 'G':
            size <<= 10;
            break;
        default:
            break;
        }
        largest = std::max(largest, size);
    }
    return largest;
}

} // namespace

GPUCollector::GPUCollector(SystemProbes probes)
    : m_probes(std::move(probes))
{}

// The shell takes "-mm" as its own name and runs "lspci" bare, so the listing is lspci's default
// one, "slot class: name" per device, which the parsing below expects.
QVariant GPUCollector::collect()
{
    const QString listing = programOutput(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("lspci"), QStringLiteral("-mm")},
        m_probes.processTimeout);
    QVariantList result;
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("VGA")))
            continue;
        const QString slot = line.section(QLatin1Char(' '), 0, 0).trimmed();
        const QString name = line.section(QLatin1Char(':'), 2, 2).trimmed();
        result.append(QVariantMap{
            {QStringLiteral("name"), name},
            {QStringLiteral("memory_mb"), get_memory(slot, m_probes.processTimeout)},
        });
    }
    return result;
}

QString GPUCollector::getName() const
{
    return QStringLiteral("gpu");
}

} // namespace Statistics
