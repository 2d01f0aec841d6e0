#pragma once

#include <session/ITokenStore.h>

namespace Fakes {

// A token store in memory that answers, or does not, as the test says.
class TokenStore final : public Cr::ITokenStore
{
public:
    tl::expected<void, QString> store(const QString &token) override;
    tl::expected<QString, QString> load() override;
    tl::expected<void, QString> remove() override;

    bool answers = true;
    QString token; // what the store keeps; empty for nothing
};

} // namespace Fakes
