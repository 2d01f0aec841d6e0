#pragma once

#include "ICollector.h"
#include "SystemProbes.h"

namespace Statistics {

// The leaves of the machine snapshot. Each collection reads the system afresh and never fails:
// what cannot be read becomes a fixed fallback value.

// "cpu": one map with the model "name" of the first processor.
class CPUCollector final : public ICollector
{
public:
    explicit CPUCollector(SystemProbes probes = {});
    QVariant collect() override;
    QString getName() const override;

private:
    const SystemProbes m_probes;
};

// "displays": per screen its "width" and "height" in device pixels and its "scale".
class DisplayCollector final : public ICollector
{
public:
    explicit DisplayCollector(SystemProbes probes = {});
    QVariant collect() override;
    QString getName() const override;

private:
    const SystemProbes m_probes;
};

// "gpu": per graphics adapter of the PCI listing its "name" and largest "memory_mb" region.
class GPUCollector final : public ICollector
{
public:
    explicit GPUCollector(SystemProbes probes = {});
    QVariant collect() override;
    QString getName() const override;

private:
    const SystemProbes m_probes;
};

// "ram": the physical "memory_mb".
class RAMCollector final : public ICollector
{
public:
    explicit RAMCollector(SystemProbes probes = {});
    QVariant collect() override;
    QString getName() const override;

private:
    const SystemProbes m_probes;
};

// "os": the operating system's "name" and "version".
class OSCollector final : public ICollector
{
public:
    explicit OSCollector(SystemProbes probes = {});
    QVariant collect() override;
    QString getName() const override;

private:
    const SystemProbes m_probes;
};

} // namespace Statistics
