#include "SecretServiceTokenStore.h"

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <memory>

namespace Cr {

namespace {

const SecretSchema &authIdSchema()
{
    static const SecretSchema schema = {
        "com.brakmor.browser.AuthId",
        SECRET_SCHEMA_NONE,
        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return schema;
}

const char *const applicationName = "Quillory";
const char *const label = "Quillory sign-in";

struct ErrorDeleter
{
    void operator()(GError *error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

struct SecretDeleter
{
    void operator()(gchar *secret) const { secret_password_free(secret); }
};
using SecretPtr = std::unique_ptr<gchar, SecretDeleter>;

QString reason(const ErrorPtr &error)
{
    return QString::fromUtf8(error->message);
}

} // namespace

tl::expected<void, QString> SecretServiceTokenStore::store(const QString &token)
{
    GError *raw = nullptr;
    const QByteArray secret = token.toUtf8();
    secret_password_store_sync(&authIdSchema(), SECRET_COLLECTION_DEFAULT, label, secret.constData(), nullptr,
                               &raw, "application", applicationName, nullptr);
    const ErrorPtr error(raw);
    if (error)
        return tl::make_unexpected(reason(error));
    return {};
}

tl::expected<QString, QString> SecretServiceTokenStore::load()
{
    GError *raw = nullptr;
    const SecretPtr secret(
        secret_password_lookup_sync(&authIdSchema(), nullptr, &raw, "application", applicationName, nullptr));
    const ErrorPtr error(raw);
    if (error)
        return tl::make_unexpected(reason(error));
    return secret ? QString::fromUtf8(secret.get()) : QString();
}

tl::expected<void, QString> SecretServiceTokenStore::remove()
{
    GError *raw = nullptr;
    // False without an error when there was nothing to remove.
    secret_password_clear_sync(&authIdSchema(), nullptr, &raw, "application", applicationName, nullptr);
    const ErrorPtr error(raw);
    if (error)
        return tl::make_unexpected(reason(error));
    return {};
}

} // namespace Cr
