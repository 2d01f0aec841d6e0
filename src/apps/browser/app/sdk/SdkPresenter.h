#pragma once

#include <base/Future.h>
#include <package/Error.h>
#include <package/Sdk.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <tl/optional.hpp>

#include <functional>
#include <memory>

namespace Cf {
class IConfigFile;
}
namespace Pk {
class SdkProvider;
class SdkService;
class SdkRegistry;
class Task;
} // namespace Pk
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class PkSdkModel;
}

// The text of a refused import of an SDK folder; empty for errors an import does not report.
QString mapImportSdkError(Pk::Error error);

// The SDK page ("Sdk"): the catalogue, the installed SDKs and those being installed, the default
// SDK with the page views that follow from it, and the announcement of a new SDK. Made anew for
// every signed-in session; the references belong to the composition root and outlive it.
class SdkPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)
    Q_PROPERTY(QVariant defaultSdk READ getDefaultSdk NOTIFY defaultSdkChanged)
    Q_PROPERTY(AssetView assetView READ getSupportedAssetView NOTIFY assetViewChanged)
    Q_PROPERTY(NavigationView navigationView READ getNavigationView NOTIFY navigationViewChanged)
    Q_PROPERTY(QString newSdkVersion MEMBER newSdkVersion_ NOTIFY newSdkChanged)
    Q_PROPERTY(bool newSdkHotfix READ newSdkHotfix NOTIFY newSdkChanged)
    Q_PROPERTY(bool newSdkAnnouncementPending MEMBER announcementPending_ NOTIFY newSdkChanged)

public:
    enum class AssetView { Addon = 0, Asset = 1, NotSupported = 2 };
    Q_ENUM(AssetView)
    enum class NavigationView { None = 0, DemosNestedInSamples = 1, DemosSeparatedFromSamples = 2 };
    Q_ENUM(NavigationView)
    // The related packages that go with an SDK.
    enum class Component { Demos = 1, Docs = 2, SamplesPacks = 4 };
    Q_DECLARE_FLAGS(Components, Component)
    Q_FLAG(Components)

    struct PendingRemoval {
        Components components;
        QString sdkVersion;
    };

    using FetchResult = std::shared_ptr<Base::Future<tl::expected<void, Pk::Error>>>;

    SdkPresenter(Cf::IConfigFile &config, Pk::SdkProvider &provider, Pk::SdkService &service,
                 Pk::SdkRegistry &registry, Utils::INotifyService &notify, QObject *parent = nullptr);
    ~SdkPresenter() override;

    // Each completes once the result is taken in: with the provider's error, or success.
    FetchResult fetchSdks();
    FetchResult fetchRevokedSdks();
    FetchResult fetchLatestSdk();

    QAbstractItemModel *packageModel() const;
    bool newSdkHotfix() const;
    // The newest SDK version this version of the program supports.
    static QByteArray getLastSupportedSdkVersion();

    // The project creator blocks an SDK while it makes a project with it.
    void addSdkUser(const QByteArray &id);
    void removeSdkUser(const QByteArray &id);

    Q_INVOKABLE bool isRevoked(const QByteArray &sdk_id) const;
    Q_INVOKABLE QVariant getRevokedReplacement(const QByteArray &sdk_id) const;
    // The caller owns the models made by these two.
    Q_INVOKABLE QAbstractItemModel *createEditionModel() const;
    Q_INVOKABLE QAbstractItemModel *createSdkVersionModel(const QVariant &edition_id) const;
    Q_INVOKABLE int getIndexEqualOrLastSdkVersion(const QVariant &version,
                                                  const QVariant &edition_id) const;
    Q_INVOKABLE qulonglong getDownloadSizeOfUninstalledSdk(const QByteArray &id) const;
    Q_INVOKABLE qulonglong getDiskSizeOfUninstalledSdk(const QByteArray &id) const;
    Q_INVOKABLE bool isSdkInstalled(const QVariant &id) const;
    Q_INVOKABLE QString toShortName(const QString &sdk_name) const;
    // Where an install goes when the user names no folder.
    Q_INVOKABLE QString getDefaultInstallFolder() const;
    Q_INVOKABLE QVariant findLatestSdkByEdition(const QByteArray &edition_id) const;
    Q_INVOKABLE void import(const QString &directory);
    Q_INVOKABLE void install(const QVariant &sdk_id, const QString &installation_path);
    Q_INVOKABLE void upgrade(const QVariant &sdk_id, const QVariant &target_sdk_id,
                             Components components);
    Q_INVOKABLE void upgrade(const QVariant &sdk_id, const QVariant &target_sdk_id);
    Q_INVOKABLE void uninstall(const QVariant &sdk_id, Components components);
    Q_INVOKABLE void uninstall(const QVariant &sdk_id);
    // A card's CANCEL and RESUME: they act on the install that the card of the SDK follows, the
    // upgrade's for an SDK being upgraded. A resume of a task that cannot resume does nothing.
    // CANCEL of a card whose install failed takes the card away.
    Q_INVOKABLE void cancelInstall(const QVariant &sdk_id);
    Q_INVOKABLE void resumeInstall(const QVariant &sdk_id);
    // TRY AGAIN of a card whose install failed: the package is downloaded anew into the same folder.
    Q_INVOKABLE void retryInstall(const QVariant &sdk_id);
    Q_INVOKABLE void openFolder(const QVariant &sdk_id);
    Q_INVOKABLE bool setDefaultSdk(const QVariant &sdk_id);
    Q_INVOKABLE void resetDefaultSdk();
    Q_INVOKABLE QVariant getDefaultSdk() const;
    Q_INVOKABLE QByteArray getDefaultSdkVersion() const;
    Q_INVOKABLE AssetView getSupportedAssetView() const { return assetView_; }
    Q_INVOKABLE AssetView getSupportedAssetsBySdk(const QVariant &sdk_id) const;
    Q_INVOKABLE NavigationView getNavigationView() const { return navigationView_; }
    Q_INVOKABLE int versionCompare(const QString &v1, const QString &v2) const;
    Q_INVOKABLE bool isSdkSupported(const QVariant &sdk_id) const;
    Q_INVOKABLE bool isSdkVersionSupported(const QString &sdk_version) const;
    Q_INVOKABLE bool isLastSdkOfVersion(const QByteArray &sdk_id) const;
    Q_INVOKABLE bool isSdkBeingUsed(const QByteArray &sdk_id) const;
    Q_INVOKABLE void showSdkIsBeingUsedMessage();
    Q_INVOKABLE bool isSdkBlocked(const QByteArray &sdk_id) const;
    Q_INVOKABLE void showSdkIsBlockedMessage();
    Q_INVOKABLE void markLatestSdkAsSeen();
    Q_INVOKABLE void markNewSdkAsAnnounced();
    Q_INVOKABLE void installLatestSdk();
    Q_INVOKABLE void openNewSdkWhatsNew();

Q_SIGNALS:
    void defaultSdkChanged(QByteArray id);
    void assetViewChanged();
    void navigationViewChanged();
    void requestDemosRemoval(QString sdk_version);
    void requestDocsRemoval(QString sdk_version);
    void requestSamplesRemoval(QString sdk_id);
    void newSdkChanged();
    void showAddSdkPopup(QVariant sdk);

private Q_SLOTS:
    void onPackageAdded(QByteArray id);
    void onPackageRemoved(QByteArray id);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray reported, QString path);
    void onPackageUpgraded(QByteArray id, QByteArray target_id);
    void onPackageEnqueued(const Pk::Task *task);
    void onPackageDequeued(const Pk::Task *task);

private:
    template <typename T, typename Take>
    FetchResult takeIn(const std::shared_ptr<Base::Future<tl::expected<T, Pk::Error>>> &fetched,
                       Take take);
    const Pk::Sdk *findAvailSdk(const QByteArray &id) const;
    QByteArray installingId(const QByteArray &id) const;
    // Gives a row to each queued install of a catalogue SDK that has none yet.
    void adoptQueuedInstalls();
    // Drops the queued upgrades whose source is not installed or whose target, from the
    // catalogue, may not replace it.
    void dropLinksThatReplaceNothing();
    // Whether the target may replace the installed SDK `id`.
    bool mayReplace(const QByteArray &id, const Pk::Sdk &target) const;
    // Removes the card of the SDK's failed install; its record, or none when there was no such card.
    tl::optional<Pk::Sdk> dropFailedCard(const QByteArray &id);
    // Runs `judge` of a link now, or once the revoked list has come.
    void whenRevokedKnown(std::function<void()> judge);
    // The card of the SDK `id` just installed: the card of the SDK `source` that it replaces, or
    // one of its own.
    void showAdded(const QByteArray &id, QByteArray source);
    // Uninstalls the SDK `id` that the installed SDK `target_id` replaces.
    void finishUpgrade(const QByteArray &id, const QByteArray &target_id);
    QVector<Pk::Sdk> installedSdks() const;
    QVector<Pk::Sdk> getUninstalledSdksByEdition(const QByteArray &edition_id) const;
    bool selectDefaultSdk();
    void restoreDefaultSdk();
    void update_views(const QByteArray &id);
    void evaluateUpgradablePackages();
    void update_new_sdk_state();
    void mark_sdk_as_seen(const Pk::Sdk &sdk);
    QString read_stored_version(const QString &key) const;
    void store_version_if_higher(const QString &key, const QString &version);
    void handleUpgradeTaskEnqueued(const Pk::Task *task);
    void emit_pending_removals(const QByteArray &id);
    void showInstallError(Pk::Error error, const Pk::Sdk &sdk);

    Cf::IConfigFile &config_;
    Pk::SdkProvider &provider_;
    Pk::SdkService &service_;
    Pk::SdkRegistry &registry_;
    Utils::INotifyService &notify_;
    QHash<QByteArray, QByteArray> upgrades_;
    QByteArray latestVersion_;
    QUrl whatsNewUrl_;
    QString newSdkVersion_;
    bool announcementPending_ = false;
    QHash<QByteArray, QByteArray> revoked_;
    // Whether the revoked list's answer came; until then the links' judgments wait in order.
    bool revokedKnown_ = false;
    QVector<std::function<void()>> awaitingRevoked_;
    QHash<QByteArray, PendingRemoval> pendingRemovals_;
    // The folder each failed install went to, for its TRY AGAIN.
    QHash<QByteArray, QString> failedRoots_;
    QVector<Pk::Sdk> sdks_;
    std::unique_ptr<Private::PkSdkModel> model_;
    AssetView assetView_ = AssetView::NotSupported;
    NavigationView navigationView_ = NavigationView::None;
    // Fetches whose futures a destroyed presenter still has to complete.
    QHash<quint64, Base::Promise<tl::expected<void, Pk::Error>>> outstanding_;
    quint64 nextFetch_ = 0;
};

} // namespace App

Q_DECLARE_OPERATORS_FOR_FLAGS(App::SdkPresenter::Components)
