#pragma once

#include "LocalServiceRunner.h"

#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>
#include <rest/RestService.h>


#include <memory>

namespace Fakes {

// The REST client of the program, signed in to a local service that runs in this process: what a
// test of a whole road through the package services talks to.
class SignedInClient
{
public:
    // A host that fails is out of service for `hostPause`; the service serves `dataDir`.
    explicit SignedInClient(const QString &login = QStringLiteral("developer"),
                            std::chrono::milliseconds hostPause = Rest::DEFAULT_HOST_PAUSE,
                            const QString &dataDir = LocalService::Server::defaultDataDir());
    ~SignedInClient();

    // False when the service could not start; errorString() tells why.
    bool isReady() const { return m_service.isRunning(); }
    QString errorString() const { return m_service.errorString(); }

    LocalServiceRunner &service() { return m_service; }
    Rest::IHostProvider &hosts() { return *m_hosts; }
    Rest::RestService &rest() { return *m_rest; }

private:
    Net::ThreadedNetworkService m_network;
    Net::ThreadedDownloadService m_downloads;
    LocalServiceRunner m_service;
    std::unique_ptr<Rest::IHostProvider> m_hosts;
    std::unique_ptr<Rest::RestService> m_rest;
};

} // namespace Fakes
