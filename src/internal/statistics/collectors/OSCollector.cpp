/*
 * Reports the OS name from QSysInfo and its version from the probes.
 */
#include "SystemCollectors.h"

#include "ProgramOutput.h"

#include <QSysInfo>

namespace Statistics {

OSCollector::OSCollector(SystemProbes probes)
    : m_probes(std::move(probes))
{}

QVariant OSCollector::collect()
{
    QString version = m_probes.productVersion();
    // When the probe says "unknown", the output of "uname -r" stands in; it is empty if uname
    // cannot start.
    if (version == QLatin1String("unknown"))
        version = programOutput(QStringLiteral("uname"), {QStringLiteral("-r")}, m_probes.processTimeout);
    return QVariantMap{
        {QStringLiteral("name"), QSysInfo::productType()},
        {QStringLiteral("version"), version},
    };
}

QString OSCollector::getName() const
{
    return QStringLiteral("os");
}

} // namespace Statistics
