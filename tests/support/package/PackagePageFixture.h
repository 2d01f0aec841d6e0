#pragma once

#include <fakes/package/ServiceFixture.h>
#include <fakes/utils/NotifyService.h>

#include <QString>

#include <chrono>

namespace Fakes {

// A package page over the real service and registry of its kind, with a scripted REST client and
// recorded messages; the registry keeps its entries under `registryKey` of the configuration.
template <class Service, class Registry, class Presenter>
struct PackagePageFixture
{
    explicit PackagePageFixture(const QString &registryKey)
        : registry(f.fs, f.config, registryKey)
    {}

    ServiceFixture f;
    Service service{f.fs, f.config, f.rest, nullptr, std::chrono::milliseconds(10)};
    Registry registry;
    NotifyService notify;
    Presenter presenter{service, registry, notify};
};

} // namespace Fakes
