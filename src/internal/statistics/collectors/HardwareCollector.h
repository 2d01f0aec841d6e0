#pragma once

#include "CompoundCollector.h"
#include "SystemProbes.h"

namespace Statistics {

// "hardware": "cpu", "displays", "gpu" and "ram", collected in that order.
class HardwareCollector final : public CompoundCollector
{
public:
    explicit HardwareCollector(const SystemProbes &probes = {});
    QString getName() const override;
};

// "software": "os".
class SoftwareCollector final : public CompoundCollector
{
public:
    explicit SoftwareCollector(const SystemProbes &probes = {});
    QString getName() const override;
};

} // namespace Statistics
