#pragma once

#include "ITokenStore.h"

#include <config/IConfigFile.h>

namespace Cr {

// The token in plain text under "session/authid" of the configuration file, which only its owner
// may read. Always answers.
class ConfigTokenStore final : public ITokenStore
{
public:
    explicit ConfigTokenStore(Cf::IConfigFile &config);

    tl::expected<void, QString> store(const QString &token) override;
    tl::expected<QString, QString> load() override;
    tl::expected<void, QString> remove() override;

private:
    Cf::IConfigFile &m_config;
};

} // namespace Cr
