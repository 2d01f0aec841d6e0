/*
 * Keeps the remembered auth id across two token stores, preferring the secret store and falling
 * back to the configuration file only while the secret store fails. Both stores come in by
 * reference and must outlive the storage; m_warned limits the fallback warning to once per
 * storage.
 */
#include "AuthIdStorage.h"

#include "Logging.h"

namespace Cr {

AuthIdStorage::AuthIdStorage(ITokenStore &secretStore, ITokenStore &fileStore)
    : m_secretStore(secretStore)
    , m_fileStore(fileStore)
{}

void AuthIdStorage::store(const QString &authId)
{
    const auto stored = m_secretStore.store(authId);
    if (stored) {
        // Removing the file copy matters because load treats any id still in the file as the newer
        // one.
        m_fileStore.remove();
        return;
    }
    warnOnce(stored.error());
    m_fileStore.store(authId);
}

QString AuthIdStorage::load()
{
    // A failing file store reads as having no id.
    const QString inFile = m_fileStore.load().value_or(QString());
    const auto inSecretStore = m_secretStore.load();
    // If the secret store fails, the file's id is returned, possibly empty; if the file is empty,
    // the secret store's id is returned.
    if (!inSecretStore || inFile.isEmpty())
        return inSecretStore.value_or(inFile);
    // The file's auth id was written while the secret store did not answer, so it is the newer one.
    if (m_secretStore.store(inFile))
        m_fileStore.remove();
    return inFile;
}

void AuthIdStorage::reset()
{
    // Failures of either removal are ignored.
    m_secretStore.remove();
    m_fileStore.remove();
}

void AuthIdStorage::warnOnce(const QString &reason)
{
    if (m_warned)
        return;
    m_warned = true;
    qCWarning(log_cat).noquote() << "No secret store answers (" + reason
                                        + "); the auth id is kept in the configuration file instead";
}

} // namespace Cr
