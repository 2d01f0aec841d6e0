#pragma once

#include <QByteArray>
#include <QVariant>

namespace Statistics {

// Turns a report into bytes and back. Serialisers are stateless values that their users create
// as locals, so none is ever deleted through this interface.
class ISerializer
{
public:
    virtual QByteArray serialize(const QVariant &data) = 0;
    // An invalid value when the bytes hold no report.
    virtual QVariant deserialize(const QByteArray &bytes) = 0;

protected:
    ~ISerializer() = default;
};

} // namespace Statistics
