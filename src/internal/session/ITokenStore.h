#pragma once

#include <tl/expected.hpp>

#include <QString>

namespace Cr {

// A place that keeps one secret token between runs. Each operation fails, with the reason, when
// the store does not answer. GUI thread only.
class ITokenStore
{
public:
    virtual ~ITokenStore() = default;

    virtual tl::expected<void, QString> store(const QString &token) = 0;
    // An empty text when the store keeps no token.
    virtual tl::expected<QString, QString> load() = 0;
    virtual tl::expected<void, QString> remove() = 0;
};

} // namespace Cr
