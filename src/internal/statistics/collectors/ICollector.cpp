/*
 * By default a section keeps the newest value and is sent unchanged.
 */
#include "ICollector.h"

namespace Statistics {

QVariant ICollector::merge(const QVariant &, const QVariant &new_data) const
{
    return new_data;
}

QVariant ICollector::validate(const QVariant &data) const
{
    return data;
}

} // namespace Statistics
