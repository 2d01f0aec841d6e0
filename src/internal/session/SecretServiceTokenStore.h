#pragma once

#include "ITokenStore.h"

namespace Cr {

// The token in the desktop's secret store, reached over the Secret Service API, in its default
// collection. A call blocks until the store answers, which may mean until the user has unlocked
// the collection; without a store on the session bus it fails at once.
class SecretServiceTokenStore final : public ITokenStore
{
public:
    tl::expected<void, QString> store(const QString &token) override;
    tl::expected<QString, QString> load() override;
    tl::expected<void, QString> remove() override;
};

} // namespace Cr
