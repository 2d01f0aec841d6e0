#pragma once

#include <QString>
#include <QVariant>

namespace Statistics {

// One section of the usage report, named by getName(): it collects the section's current value,
// merges a stored value with a newly collected one, and cleans a stored value before it is sent.
class ICollector
{
public:
    virtual ~ICollector() = default;

    virtual QVariant collect() = 0;
    // By default the new value replaces the stored one.
    virtual QVariant merge(const QVariant &old_data, const QVariant &new_data) const;
    // By default the stored value is sent as it is.
    virtual QVariant validate(const QVariant &data) const;
    virtual QString getName() const = 0;
};

} // namespace Statistics
