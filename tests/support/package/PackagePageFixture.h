#pragma once

#include <fakes/package/ServiceFixture.h>
#include <fakes/utils/NotifyService.h>

#include <QByteArray>
#include <QString>
#include <QTest>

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

// The table of a test over the card image that an installed package's manifest names: the file
// name ("name") and whether the package may keep a local picture under it ("safe").
inline void addCardImageNameRows()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("card.png") << QByteArray("card.png") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("dot") << QByteArray(".") << false;
    QTest::newRow("dot dot") << QByteArray("..") << false;
    QTest::newRow("encoded slash") << QByteArray("a%2Fb") << false;
}

} // namespace Fakes
