/*
 * Builds the hardware and software sections as compound collectors of system leaves, giving each
 * leaf its own copy of the probes.
 */
#include "HardwareCollector.h"

#include "SystemCollectors.h"

namespace Statistics {

namespace {

template <class... Leaves>
Collectors makeLeaves(const SystemProbes &probes)
{
    Collectors leaves;
    (leaves.push_back(std::make_unique<Leaves>(probes)), ...);
    return leaves;
}

} // namespace

HardwareCollector::HardwareCollector(const SystemProbes &probes)
    : CompoundCollector(makeLeaves<CPUCollector, DisplayCollector, GPUCollector, RAMCollector>(probes))
{}

QString HardwareCollector::getName() const
{
    return QStringLiteral("hardware");
}

SoftwareCollector::SoftwareCollector(const SystemProbes &probes)
    : CompoundCollector(makeLeaves<OSCollector>(probes))
{}

QString SoftwareCollector::getName() const
{
    return QStringLiteral("software");
}

} // namespace Statistics
