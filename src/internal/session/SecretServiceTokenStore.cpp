/*
 * Wraps libsecret's blocking password calls, each given to `ask` as a lambda that returns either
 * its value or the GError's message. All three operations address the item through the same schema
 * and its single "application" attribute, so load and remove look up the item that store wrote.
 * GErrors and returned secrets are held in unique pointers that free them with the matching GLib
 * or libsecret function on every return path.
 */
#include "SecretServiceTokenStore.h"

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <tl/optional.hpp>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Cr {

namespace {

const SecretSchema &authIdSchema()
{
    // Function-local static, built once on first use, so every call passes the same address; the
    // null-named entry ends the attribute list.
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

SecretServiceTokenStore::SecretServiceTokenStore(std::chrono::milliseconds answerTime)
    : m_answerTime(answerTime)
{}

template <class T, class Call>
tl::expected<T, QString> SecretServiceTokenStore::ask(Call call)
{
    // Once a wait has timed out the store is never asked again, so a hung service costs the full
    // wait only once.
    if (m_silent)
        return tl::make_unexpected(QStringLiteral("the secret store did not answer before"));
    // Shared with the call's thread, which may outlive the wait and this store.
    struct Answer
    {
        std::mutex mutex;
        std::condition_variable arrived;
        tl::optional<tl::expected<T, QString>> value;
    };
    // Owned jointly by the waiter and the thread, so whichever finishes last frees it, and a late
    // answer still has somewhere to land.
    const auto answer = std::make_shared<Answer>();
    // The thread gets its own copies of `call` and of the shared pointer and never sees `this`, so
    // it may end after the store is destroyed.
    std::thread([answer, call] {
        tl::expected<T, QString> value = call();
        const std::lock_guard lock(answer->mutex);
        answer->value = std::move(value);
        answer->arrived.notify_one();
    }).detach();

    std::unique_lock lock(answer->mutex);
    // The predicate covers spurious wakeups and an answer that arrived before the wait began.
    if (!answer->arrived.wait_for(lock, m_answerTime, [&answer] { return answer->value.has_value(); })) {
        m_silent = true;
        return tl::make_unexpected(
            QStringLiteral("the secret store did not answer within %1 ms").arg(m_answerTime.count()));
    }
    // The thread has already written the value and never touches it again, so moving it out under
    // the lock is enough.
    return std::move(*answer->value);
}

tl::expected<void, QString> SecretServiceTokenStore::store(const QString &token)
{
    // The token is turned into UTF-8 bytes inside the init-capture, so the thread works on its own
    // bytes and never on the caller's QString.
    return ask<void>([secret = token.toUtf8()]() -> tl::expected<void, QString> {
        GError *raw = nullptr;
        secret_password_store_sync(&authIdSchema(), SECRET_COLLECTION_DEFAULT, label, secret.constData(),
                                   nullptr, &raw, "application", applicationName, nullptr);
        const ErrorPtr error(raw);
        if (error)
            return tl::make_unexpected(reason(error));
        return {};
    });
}

tl::expected<QString, QString> SecretServiceTokenStore::load()
{
    return ask<QString>([]() -> tl::expected<QString, QString> {
        GError *raw = nullptr;
        const SecretPtr secret(
            secret_password_lookup_sync(&authIdSchema(), nullptr, &raw, "application", applicationName, nullptr));
        const ErrorPtr error(raw);
        if (error)
            return tl::make_unexpected(reason(error));
        // A null secret without an error means no item matches; it reads back as an empty text, as
        // ITokenStore asks.
        return secret ? QString::fromUtf8(secret.get()) : QString();
    });
}

tl::expected<void, QString> SecretServiceTokenStore::remove()
{
    return ask<void>([]() -> tl::expected<void, QString> {
        GError *raw = nullptr;
        // False without an error when there was nothing to remove.
        secret_password_clear_sync(&authIdSchema(), nullptr, &raw, "application", applicationName, nullptr);
        const ErrorPtr error(raw);
        if (error)
            return tl::make_unexpected(reason(error));
        return {};
    });
}

} // namespace Cr
