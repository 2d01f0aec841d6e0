#pragma once

#include <base/Future.h>
#include <browser/app/package/CatalogueFetches.h>
#include <browser/app/package/PackagePageFlow.h>
#include <base/tl/optional.hpp>
#include <package/Addon.h>
#include <package/Error.h>
#include <project/Sdk.h>
#include <qtextras/TimerInterface.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Nav {
class INavigationService;
}
namespace Pk {
class AssetProvider;
class AssetRegistry;
class AssetService;
class Task;
} // namespace Pk
namespace Pr {
class PackageProvider;
}
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class PkAssetModel;
}

// The asset page ("Asset"): the installed assets and every asset the catalogue offered during the
// session, one row per id. The catalogue is fetched again a minute after each result while a
// session lasts, and a link that names an asset shows it when the selected SDK takes assets. Built
// once; the references belong to the composition root and outlive it.
class AssetPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)

public:
    using FetchResult = std::shared_ptr<Base::Future<tl::expected<QVector<Pk::Asset>, Pk::Error>>>;

    AssetPresenter(Pk::AssetService &service, Pk::AssetRegistry &registry,
                   const Pr::PackageProvider &packages, Utils::INotifyService &notify,
                   Nav::INavigationService &navigation, QObject *parent = nullptr,
                   QtExtras::TimerInterface::Factory makeTimer = {});
    ~AssetPresenter() override;

    // Session start: lists the installed assets and starts the service.
    void init(std::unique_ptr<Pk::AssetProvider> provider);
    // Session end: stops the service and the refresh, forgets the rows and the catalogue.
    void deinit();
    // The provider's own future; its result is taken in before a waiter sees it.
    FetchResult fetchAssets();

    QAbstractItemModel *packageModel() const;

    // The installed SDK with that id, or none; only the links read it.
    Q_INVOKABLE void selectSdk(const QByteArray &id);
    Q_INVOKABLE void install(const QVariant &asset_id);
    Q_INVOKABLE void uninstall(const QVariant &asset_id);
    Q_INVOKABLE void openFolderById(const QVariant &asset_id);
    Q_INVOKABLE bool isInstalled(const QVariant &asset_id) const;
    Q_INVOKABLE bool isBlocked(const QVariant &asset_id) const;
    // The installed record, else the catalogue's, else undefined.
    Q_INVOKABLE QVariant findById(const QByteArray &asset_id) const;

Q_SIGNALS:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

public Q_SLOTS:
    void onShowAssetRequested(QString asset_name);
    void onAssetResponseReceived(const Pk::Result<QVector<Pk::Asset>> &re);
    void onPackageAdded(QByteArray id);
    void onPackageRemoved(QByteArray id);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);
    void onServiceTaskEnqueued(const Pk::Task *task);
    void onServiceTaskDequeued(const Pk::Task *task);

private:
    void initModel();
    void addAsset(Pk::Asset record, bool installed);
    void followCatalogue();
    QVector<Pk::Asset> getInstalledAssets() const;
    QVector<Pk::Asset> getAllAssets() const;
    bool isSdkAdmitted() const;
    bool tryShowAsset(const QString &name) const;
    void retryShowAsset();
    void replaceCardImage(const QByteArray &id) const;
    void notifySdkNotSupported() const;
    void notifySdkBadVersion() const;

    Pk::AssetService &m_service;
    Pk::AssetRegistry &m_registry;
    const Pr::PackageProvider &m_packages;
    std::unique_ptr<Pk::AssetProvider> m_provider;
    Utils::INotifyService &m_notify;
    Nav::INavigationService &m_navigation;
    std::unique_ptr<Private::PkAssetModel> m_model;
    std::unique_ptr<QtExtras::TimerInterface> m_refresh;
    // The first record of each id in the latest successful fetch.
    QHash<QByteArray, Pk::Asset> m_catalogue;
    tl::optional<Pr::Sdk> m_selectedSdk;
    CatalogueFetches m_fetches;
    // The name a link asked for that waits for the fetch its miss started.
    tl::optional<QString> m_waitingName;
    PackagePageFlow<AssetPresenter, Pk::AssetService, Pk::AssetRegistry, Private::PkAssetModel> m_flow;
};

} // namespace App
