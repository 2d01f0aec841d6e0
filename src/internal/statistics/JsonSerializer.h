#pragma once

#include "ISerializer.h"

namespace Statistics {

// Reports as indented JSON: a map becomes an object, a list or string list an array; anything
// else has no JSON form here and becomes empty bytes.
class JsonSerializer final : public ISerializer
{
public:
    QByteArray serialize(const QVariant &data) override;
    // A map for an object, a list for an array, an invalid value for anything else.
    QVariant deserialize(const QByteArray &bytes) override;

private:
    bool is_json_compatible(const QVariant::Type &type) const;
};

} // namespace Statistics
