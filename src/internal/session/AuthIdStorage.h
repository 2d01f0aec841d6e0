#pragma once

#include "ITokenStore.h"

namespace Cr {

// Keeps the remembered auth id in the secret store whenever that answers. Only where it does not
// is the auth id written to the configuration file, with one warning in the log per storage. An
// auth id found in the file while the secret store answers moves into the store and leaves the
// file.
class AuthIdStorage
{
public:
    AuthIdStorage(ITokenStore &secretStore, ITokenStore &fileStore);

    void store(const QString &authId);
    // An empty text when neither store keeps one.
    QString load();
    void reset();

private:
    void warnOnce(const QString &reason);

    ITokenStore &m_secretStore;
    ITokenStore &m_fileStore;
    bool m_warned = false;
};

} // namespace Cr
