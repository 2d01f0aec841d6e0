/*
 * Keeps one token in memory. While answers is false, every call fails with the same message and
 * leaves the token unchanged.
 */
#include "TokenStore.h"

namespace Fakes {

namespace {

const QString silence = QStringLiteral("the fake store does not answer");

} // namespace

tl::expected<void, QString> TokenStore::store(const QString &value)
{
    if (!answers)
        return tl::make_unexpected(silence);
    token = value;
    return {};
}

tl::expected<QString, QString> TokenStore::load()
{
    if (!answers)
        return tl::make_unexpected(silence);
    return token;
}

tl::expected<void, QString> TokenStore::remove()
{
    if (!answers)
        return tl::make_unexpected(silence);
    // Removing empties the token, which then loads as an empty string.
    token.clear();
    return {};
}

} // namespace Fakes
