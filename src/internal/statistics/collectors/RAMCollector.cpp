/*
 * Reports physical memory in mebibytes, using the sysconf probe.
 */
#include "SystemCollectors.h"

#include <unistd.h>

namespace Statistics {

RAMCollector::RAMCollector(SystemProbes probes)
    : m_probes(std::move(probes))
{}

QVariant RAMCollector::collect()
{
    const qint64 pages = m_probes.sysconf(_SC_PHYS_PAGES);
    const qint64 pageSize = m_probes.sysconf(_SC_PAGESIZE);
    // A failed or zero probe gives 0. Otherwise the bytes shift right by 20: 4194304 pages of 4096
    // bytes give 16384.
    const quint64 memory = pages < 1 || pageSize < 1 ? 0 : quint64((pages * pageSize) >> 20);
    return QVariantMap{{QStringLiteral("memory_mb"), memory}};
}

QString RAMCollector::getName() const
{
    return QStringLiteral("ram");
}

} // namespace Statistics
