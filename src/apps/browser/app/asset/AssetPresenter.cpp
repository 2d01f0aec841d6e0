/*
 * Keeps the asset list model as the installed assets plus the latest catalogue, one row per id,
 * and answers links that name an asset. init lists the installed assets and starts the service.
 * Each fetch result replaces the catalogue map, trims or refreshes the rows that are not
 * installed, appends new rows, and schedules the next fetch a minute later. A link's name is
 * looked up in the registry and the catalogue; on a miss one fetch is started, and the latest name
 * asked for is retried when it ends.
 */
#include "AssetPresenter.h"

#include "private/PkAssetModel.h"

#include <browser/app/desktop/OpenOnDesktop.h>
#include <base/SoftAssert.h>
#include <browser/AppNamespace.h>
#include <browser/app/package/CatalogueMerge.h>
#include <browser/app/package/InstallError.h>
#include <browser/app/package/PackageImages.h>
#include <navigation/INavigationService.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/AssetService.h>
#include <package/Task.h>
#include <project/provider/PackageProvider.h>
#include <qtextras/Timer.h>
#include <utils/Version.h>
#include <utils/notify/INotifyService.h>

#include <QCoreApplication>

#include <chrono>
#include <utility>

namespace App {
namespace {

using namespace std::chrono_literals;

constexpr auto REFRESH_INTERVAL = 60000ms;
// Links show assets only where the selected SDK has the asset page.
const QString FIRST_SDK_WITH_ASSETS = QStringLiteral("2.15.1");

QByteArray toId(const QVariant &id)
{
    return id.toByteArray();
}

// The factory is called with an empty callback; the constructor sets the real one afterwards with
// setCallback.
std::unique_ptr<QtExtras::TimerInterface> makeRefreshTimer(const QtExtras::TimerInterface::Factory &make)
{
    if (make)
        return make({});
    return std::make_unique<QtExtras::Timer>();
}

} // namespace

// m_flow is declared after m_model, so it gets the new model. The refresh callback calls
// fetchAssets, whose continuation schedules the next call; this chain runs until deinit cancels
// the timer.
AssetPresenter::AssetPresenter(Pk::AssetService &service, Pk::AssetRegistry &registry,
                               const Pr::PackageProvider &packages, Utils::INotifyService &notify,
                               Nav::INavigationService &navigation, QObject *parent,
                               QtExtras::TimerInterface::Factory makeTimer)
    : QObject(parent)
    , m_service(service)
    , m_registry(registry)
    , m_packages(packages)
    , m_notify(notify)
    , m_navigation(navigation)
    , m_model(std::make_unique<Private::PkAssetModel>())
    , m_refresh(makeRefreshTimer(makeTimer))
    , m_flow(*this, m_service, m_registry, m_model.get())
{
    connect(&m_navigation, &Nav::INavigationService::showAssetRequested, this,
            &AssetPresenter::onShowAssetRequested);
    connect(&m_registry, &Pk::Private::RegistrySignals::added, this, &AssetPresenter::onPackageAdded);
    connect(&m_registry, &Pk::Private::RegistrySignals::removed, this, &AssetPresenter::onPackageRemoved);
    m_refresh->setCallback([this] { fetchAssets(); });
}

// Requests the provider still holds fail as it goes; their results no longer reach the page.
AssetPresenter::~AssetPresenter()
{
    m_fetches.endSession();
    m_provider.reset();
}

void AssetPresenter::init(std::unique_ptr<Pk::AssetProvider> provider)
{
    m_provider = std::move(provider);
    initModel();
    m_service.init();
}

void AssetPresenter::deinit()
{
    // The session ends before the state it would write into is cleared, and the waiting name goes
    // with it, so the next link starts a new fetch.
    m_fetches.endSession();
    m_waitingName.reset();
    m_service.deinit();
    m_model->clear();
    m_catalogue.clear();
    m_provider.reset();
    m_refresh->cancel();
}

AssetPresenter::FetchResult AssetPresenter::fetchAssets()
{
    // Without a provider the result is a null pointer, which onShowAssetRequested takes as a fetch
    // that never started.
    BASE_ASSERT(m_provider, return {});
    FetchResult fetched = m_provider->fetch();
    m_fetches.follow(this, fetched, [this](const Pk::Result<QVector<Pk::Asset>> &result) {
        onAssetResponseReceived(result);
        // This line also runs after failed fetches, since the continuation runs on any result: the
        // next attempt comes REFRESH_INTERVAL, one minute, later.
        m_refresh->callOnce(REFRESH_INTERVAL);
    });
    return fetched;
}

QAbstractItemModel *AssetPresenter::packageModel() const
{
    return m_model.get();
}

void AssetPresenter::selectSdk(const QByteArray &id)
{
    const auto sdk = m_packages.findSdkById(QString::fromLatin1(id));
    // An unknown id clears the selection, which makes isSdkAdmitted refuse every link.
    m_selectedSdk = sdk ? tl::optional<Pr::Sdk>(*sdk) : tl::nullopt;
}

void AssetPresenter::install(const QVariant &asset_id)
{
    const QByteArray id = toId(asset_id);
    const auto it = m_catalogue.constFind(id);
    // Only catalogue records can be installed; an id known only to the registry stops here.
    BASE_ASSERT(it != m_catalogue.cend(), return);
    requestInstall(m_service, m_notify, tr("Asset install error"), &*it);
}

void AssetPresenter::uninstall(const QVariant &asset_id)
{
    m_flow.uninstall(asset_id);
}

void AssetPresenter::openFolderById(const QVariant &asset_id)
{
    const auto it = m_registry.find(toId(asset_id));
    BASE_ASSERT(it != m_registry.end(), return);
    openOnDesktop(it->path, m_notify);
}

bool AssetPresenter::isInstalled(const QVariant &asset_id) const
{
    return m_flow.isInstalled(asset_id);
}

bool AssetPresenter::isBlocked(const QVariant &asset_id) const
{
    return m_flow.isBlocked(asset_id);
}

QVariant AssetPresenter::findById(const QByteArray &asset_id) const
{
    const auto installed = m_registry.find(asset_id);
    if (installed != m_registry.end())
        return QVariant::fromValue(installed->value);
    const auto listed = m_catalogue.constFind(asset_id);
    if (listed != m_catalogue.cend())
        return QVariant::fromValue(*listed);
    return {};
}

void AssetPresenter::onShowAssetRequested(QString asset_name)
{
    if (!isSdkAdmitted()) {
        notifySdkNotSupported();
        return;
    }
    if (tryShowAsset(asset_name))
        return;
    // One fetch at a time looks the name up again; a later name takes the place of a waiting one.
    const bool fetching = m_waitingName.has_value();
    m_waitingName = asset_name;
    if (fetching)
        return;
    const FetchResult fetched = fetchAssets();
    // A null result means there is no provider, so the name is dropped and the next link tries
    // again.
    if (!fetched) {
        m_waitingName.reset();
        return;
    }
    // This is attached after fetchAssets' own continuation, so the retry looks the name up in the
    // catalogue that result just produced. Example: links to "a" and then "b" before the fetch
    // ends retry only "b".
    m_fetches.follow(this, fetched, [this](const Pk::Result<QVector<Pk::Asset>> &) { retryShowAsset(); });
}

void AssetPresenter::retryShowAsset()
{
    BASE_ASSERT(m_waitingName, return);
    // The name is cleared before the lookup, so a later link starts a new fetch; a second miss is
    // dropped without notice.
    const QString name = *std::exchange(m_waitingName, tl::nullopt);
    // The SDK is checked again, because the selection can change while the fetch runs.
    if (!isSdkAdmitted()) {
        notifySdkNotSupported();
        return;
    }
    tryShowAsset(name);
}

// A failed fetch changes nothing; a later one may drop, replace and add rows that are not installed.
void AssetPresenter::onAssetResponseReceived(const Pk::Result<QVector<Pk::Asset>> &re)
{
    if (!re)
        return;
    // Example: a result [a, b, a'] with a' sharing a's id keeps a and b in m_catalogue and lists
    // each of them once; a' is ignored.
    m_catalogue.clear();
    QVector<Pk::Asset> listed;
    for (const Pk::Asset &record : *re) {
        if (m_catalogue.contains(record.id))
            continue;
        m_catalogue.insert(record.id, record);
        listed.append(record);
    }
    // Existing rows are trimmed and refreshed before new ones are appended, so the rows appended
    // here are not compared again.
    followCatalogue();
    // PkAssetModel::append skips ids that already have a row, so only newly listed assets gain
    // one.
    for (Pk::Asset &record : listed)
        addAsset(std::move(record), false);
}

// Rows that are not installed show the catalogue as it is now: those it no longer lists go, the
// others take its record; the row of an asset the service still has a task for stays, listed or
// not, since the end of that task shows itself on the row. Installed rows keep the record of their
// manifest.
void AssetPresenter::followCatalogue()
{
    // Ids are collected and removed after the scan, because removing rows inside it would shift
    // the rows still to be visited.
    QVector<QByteArray> gone;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.data(Private::PkAssetModel::InstalledRole).toBool())
            continue;
        const QByteArray id = index.data(IdRole).toByteArray();
        const auto listed = m_catalogue.constFind(id);
        if (listed == m_catalogue.cend()) {
            if (!m_service.contains(id))
                gone.append(id);
        } else if (index.data(Private::PkAssetModel::AssetRole).value<Pk::Asset>() != *listed) {
            m_model->replace(*listed);
        }
    }
    for (const QByteArray &id : std::as_const(gone))
        m_model->remove(id);
}

void AssetPresenter::initModel()
{
    const QVector<Pk::Asset> installed = getInstalledAssets();
    for (const Pk::Asset &record : installed)
        addAsset(record, true);
}

// A row that the service already has a task for starts blocked, so that its buttons do not offer
// what the service would refuse.
void AssetPresenter::addAsset(Pk::Asset record, bool installed)
{
    // Installed records reach this point from getInstalledAssets with their local pictures. Only
    // catalogue records go through replaceCardImage, which acts only when the id is also
    // installed.
    if (!installed)
        replaceCardImage(record.id);
    const bool blocked = m_service.contains(record.id);
    m_model->append(std::move(record), installed, blocked);
}

QVector<Pk::Asset> AssetPresenter::getInstalledAssets() const
{
    QVector<Pk::Asset> records;
    records.reserve(m_registry.size());
    for (const auto &element : m_registry)
        records.append(withLocalImages(element.value, element.path));
    return records;
}

// Registry records come first, and the catalogue may list the same id again; tryShowAsset depends
// on this order.
QVector<Pk::Asset> AssetPresenter::getAllAssets() const
{
    QVector<Pk::Asset> records;
    records.reserve(m_registry.size() + m_catalogue.size());
    for (const auto &element : m_registry)
        records.append(element.value);
    for (const Pk::Asset &record : m_catalogue)
        records.append(record);
    return records;
}

bool AssetPresenter::isSdkAdmitted() const
{
    if (!m_selectedSdk)
        return false;
    // Example: SDK 2.15.0 compares below 2.15.1 and is refused, while 2.15.1 or 2.16.0 is
    // admitted; a version that versionCompare cannot order is refused too.
    const tl::optional<qint8> order = Utils::versionCompare(
        m_selectedSdk->version, FIRST_SDK_WITH_ASSETS, Utils::VersionCompareMode::WithSuffix);
    return order && *order >= 0;
}

bool AssetPresenter::tryShowAsset(const QString &name) const
{
    // With no SDK selected the version is empty, so only records with an empty version can match
    // exactly.
    const QString version = m_selectedSdk ? m_selectedSdk->version : QString();
    tl::optional<QByteArray> otherVersionId;
    const QVector<Pk::Asset> records = getAllAssets();
    for (const Pk::Asset &record : records) {
        if (record.name != name)
            continue;
        // The first exact version match wins, so an installed record beats a catalogue one;
        // otherwise the last record with the name is remembered.
        if (QString::fromLatin1(record.version) == version) {
            Q_EMIT m_navigation.showAsset(record.id);
            return true;
        }
        otherVersionId = record.id;
    }
    // Example: SDK 2.16.0 and only a record of version 2.15.1 with that name: the user is warned,
    // and then that record is shown anyway.
    if (!otherVersionId)
        return false;
    notifySdkBadVersion();
    Q_EMIT m_navigation.showAsset(*otherVersionId);
    return true;
}

void AssetPresenter::replaceCardImage(const QByteArray &id) const
{
    const auto listed = m_catalogue.constFind(id);
    const auto installed = m_registry.find(id);
    // Only an id that is both listed and installed has a card picture to pass on; otherwise
    // nothing happens.
    if (listed == m_catalogue.cend() || installed == m_registry.end())
        return;
    App::replaceCardImage(m_service, listed->cardImage, installed->path, installed->value.cardImage);
}

void AssetPresenter::notifySdkNotSupported() const
{
    m_notify.info(tr("Sdk warning"), tr("Set SDK 2.15.1+ as the default SDK to view this asset."));
}

void AssetPresenter::notifySdkBadVersion() const
{
    m_notify.info(tr("Sdk warning"), tr("This asset is not supported by the default SDK."));
}

void AssetPresenter::onPackageAdded(QByteArray id)
{
    m_model->setInstallFlag(id, true);
    replaceCardImage(id);
    Q_EMIT installed(id);
}

// A listed asset's row takes the catalogue's record back: its local pictures went with its folder.
void AssetPresenter::onPackageRemoved(QByteArray id)
{
    const auto listed = m_catalogue.constFind(id);
    if (listed != m_catalogue.cend()) {
        m_model->replace(*listed);
        m_model->setInstallFlag(id, false);
    } else {
        // An asset the catalogue never listed has no record to fall back to, so its row goes.
        m_model->remove(id);
    }
    Q_EMIT uninstalled(id);
}

void AssetPresenter::onPackageInstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    m_flow.onPackageInstalled(path);
}

void AssetPresenter::onPackageUninstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    m_flow.onPackageUninstalled(path);
}

void AssetPresenter::onServiceTaskEnqueued(const Pk::Task *task)
{
    m_flow.onTaskEnqueued(task);
}

void AssetPresenter::onServiceTaskDequeued(const Pk::Task *task)
{
    m_flow.onTaskDequeued(task);
}

} // namespace App
