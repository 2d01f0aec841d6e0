/*
 * Reads the processor model name from a cpuinfo-style file whose path the probes give.
 */
#include "SystemCollectors.h"

#include <QFile>

namespace Statistics {

CPUCollector::CPUCollector(SystemProbes probes)
    : m_probes(std::move(probes))
{}

QVariant CPUCollector::collect()
{
    QString name;
    QFile file(m_probes.cpuinfoPath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            // Only the first "model name" line counts and ends the scan. Its trimmed text after
            // the colon is the name; a missing colon or an unreadable file leaves the name empty.
            if (!line.startsWith(QLatin1String("model name")))
                continue;
            const int colon = line.indexOf(QLatin1Char(':'));
            if (colon >= 0)
                name = line.mid(colon + 1).trimmed();
            break;
        }
    }
    // Always a one-element list, even when the name is empty.
    return QVariantList{QVariantMap{{QStringLiteral("name"), name}}};
}

QString CPUCollector::getName() const
{
    return QStringLiteral("cpu");
}

} // namespace Statistics
