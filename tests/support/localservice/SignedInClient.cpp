/*
 * Starts a local service, registers its URL as the only host, and builds the program's REST client
 * on the member network and download services. It then signs in when the service runs.
 */
#include "SignedInClient.h"

#include <base/Version.h>

namespace Fakes {

SignedInClient::SignedInClient(const QString &login, std::chrono::milliseconds hostPause,
                               const QString &dataDir)
    : m_service(dataDir)
    , m_hosts(Rest::IHostProvider::create(hostPause))
{
    m_hosts->addHost(m_service.url(), 0);
    m_rest = std::make_unique<Rest::RestService>(m_network, m_downloads, *m_hosts, "MACHINE",
                                                 Base::Version::text);
    m_rest->setMirrorId("local");
    // When the service did not start, no session is set, and `isReady` reports false.
    if (m_service.isRunning())
        m_rest->setAuthId(m_service.signIn(login));
}

SignedInClient::~SignedInClient() = default;

} // namespace Fakes
