#pragma once

#include <browser/app/asset/AssetPresenter.h>

#include <fakes/package/ServiceFixture.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/utils/NotifyService.h>

#include <navigation/INavigationService.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/AssetService.h>
#include <project/provider/PackageProvider.h>
#include <rest/Types.h>

#include <QAbstractItemModel>
#include <QStringList>

#include <chrono>
#include <memory>

// An asset offered by the catalogue or installed: its name and version make its id.
struct AssetSpec
{
    QByteArray name;
    QByteArray version = "2.16.0";
    QByteArray title = {};

    QByteArray id() const { return name + version + "linux"; }
};

// The asset page over the real asset service, registry and catalogue provider, the real package
// provider, a scripted REST client, recorded messages and a fake refresh timer.
struct AssetPage
{
    AssetPage();

    // An asset folder on disk, registered: its card image and one picture under ".meta/images".
    void installed(const AssetSpec &spec, const QByteArray &cardImage = "card.png");
    // An installed SDK of that version; its id.
    QByteArray sdk(const QByteArray &version);
    void start();
    // Starts a fetch and answers it with these records.
    void fetch(const QVector<AssetSpec> &offered);
    bool reply(const QVector<AssetSpec> &offered);
    QString folderOf(const AssetSpec &spec) const;

    QAbstractItemModel &model() const { return *presenter->packageModel(); }
    // "id installed" of every row, in order.
    QStringList rows() const;
    QVariant roleOf(const QByteArray &id, int role) const;

    Fakes::ServiceFixture f;
    Pk::AssetService service{f.fs, f.config, f.rest, nullptr, std::chrono::milliseconds(10)};
    Pk::AssetRegistry registry{f.fs, f.config, QStringLiteral("asset/installed")};
    Pk::SdkRegistry sdks{f.fs, f.config, QStringLiteral("sdk/installed")};
    Pk::AddonRegistry addons{f.fs, f.config, QStringLiteral("addon/installed")};
    Pk::DemoRegistry demos{f.fs, f.config, QStringLiteral("demo/installed")};
    Pk::SamplesPackRegistry packs{f.fs, f.config, QStringLiteral("samples_pack/installed")};
    Pk::TemplateRegistry templates{f.fs, f.config, QStringLiteral("templates/installed")};
    Pr::PackageProvider packages{sdks, addons, demos, registry, packs, templates};
    Fakes::NotifyService notify;
    Nav::INavigationService navigation{nullptr};
    QtExtras::FakeTimer *timer = nullptr;
    std::unique_ptr<App::AssetPresenter> presenter;
};

Rest::Asset catalogueRecord(const AssetSpec &spec);
