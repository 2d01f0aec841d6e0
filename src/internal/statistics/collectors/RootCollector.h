#pragma once

#include "CompoundCollector.h"

namespace Statistics {

// The whole usage report: the sections of its children and the report's format "version".
class RootCollector final : public CompoundCollector
{
public:
    explicit RootCollector(Collectors &&children);

    QVariant collect() override;
    QString getName() const override;
};

} // namespace Statistics
