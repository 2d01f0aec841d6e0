#pragma once

#include "ICollector.h"

#include <memory>
#include <vector>

namespace Statistics {

using Collectors = std::vector<std::unique_ptr<ICollector>>;

// A section made of the sections of its children, each under the child's name. The children
// are visited in the order given and destroyed first to last.
class CompoundCollector : public ICollector
{
public:
    explicit CompoundCollector(Collectors &&children);
    ~CompoundCollector() override;

    QVariant collect() override;
    // Each child merges its own section; a section missing from `old_data` is taken new, and
    // keys that no child claims come from `new_data` alone.
    QVariant merge(const QVariant &old_data, const QVariant &new_data) const override;
    // Each child cleans its own section; keys that no child claims pass unchanged.
    QVariant validate(const QVariant &data) const override;

private:
    Collectors m_children;
};

} // namespace Statistics
