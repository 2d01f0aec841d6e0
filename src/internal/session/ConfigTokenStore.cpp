/*
 * Stores the auth id as plain text in the configuration file and never reports an error.
 */
#include "ConfigTokenStore.h"

namespace Cr {

namespace {

const QString AUTH_ID_KEY = QStringLiteral("session/authid");

} // namespace

ConfigTokenStore::ConfigTokenStore(Cf::IConfigFile &config)
    : m_config(config)
{}

tl::expected<void, QString> ConfigTokenStore::store(const QString &token)
{
    m_config.setValue(AUTH_ID_KEY, token);
    return {};
}

tl::expected<QString, QString> ConfigTokenStore::load()
{
    // A missing key gives an empty text, not an error.
    return m_config.getValue(AUTH_ID_KEY, QString()).toString();
}

tl::expected<void, QString> ConfigTokenStore::remove()
{
    m_config.remove(AUTH_ID_KEY);
    return {};
}

} // namespace Cr
