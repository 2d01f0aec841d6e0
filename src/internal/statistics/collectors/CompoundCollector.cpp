/*
 * Builds a map section from child sections keyed by each child's getName(), and hands merging and
 * validation to the same children, section by section. collect, merge and validate all walk
 * m_children in construction order. The destructor resets the children in that same order instead
 * of leaving it to the vector.
 */
#include "CompoundCollector.h"

#include <base/SoftAssert.h>

namespace Statistics {

CompoundCollector::CompoundCollector(Collectors &&children)
    : m_children(std::move(children))
{}

CompoundCollector::~CompoundCollector()
{
    for (auto &child : m_children)
        child.reset();
}

QVariant CompoundCollector::collect()
{
    QVariantMap result;
    for (const auto &child : m_children) {
        QVariant value = child->collect();
        // Children that share a name overwrite each other, and the later child wins.
        result.insert(child->getName(), std::move(value));
    }
    return result;
}

QVariant CompoundCollector::merge(const QVariant &old_data, const QVariant &new_data) const
{
    // An invalid old value means nothing is stored yet. Any other type mismatch returns the new
    // data unmerged.
    BASE_ASSERT((old_data.type() == QVariant::Map || !old_data.isValid()) && new_data.type() == QVariant::Map,
                return new_data);
    const QVariantMap old_map = old_data.toMap();
    QVariantMap result = new_data.toMap();
    for (const auto &child : m_children) {
        const QString name = child->getName();
        const QVariant old_value = old_map.value(name);
        const QVariant new_value = result.value(name);
        result.insert(name, old_value.isValid() ? child->merge(old_value, new_value) : new_value);
    }
    return result;
}

QVariant CompoundCollector::validate(const QVariant &data) const
{
    // With no stored report there is nothing to clean.
    if (!data.isValid())
        return data;
    BASE_ASSERT(data.type() == QVariant::Map, return data);
    QVariantMap result = data.toMap();
    for (const auto &child : m_children) {
        const QString name = child->getName();
        result.insert(name, child->validate(result.value(name)));
    }
    return result;
}

} // namespace Statistics
