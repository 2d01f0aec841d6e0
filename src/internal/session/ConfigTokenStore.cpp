#include "ConfigTokenStore.h"

namespace Cr {

namespace {

const QString authIdKey = QStringLiteral("session/authid");

} // namespace

ConfigTokenStore::ConfigTokenStore(Cf::IConfigFile &config)
    : m_config(config)
{}

tl::expected<void, QString> ConfigTokenStore::store(const QString &token)
{
    m_config.setValue(authIdKey, token);
    return {};
}

tl::expected<QString, QString> ConfigTokenStore::load()
{
    return m_config.getValue(authIdKey, QString()).toString();
}

tl::expected<void, QString> ConfigTokenStore::remove()
{
    m_config.remove(authIdKey);
    return {};
}

} // namespace Cr
