/*
 * Ties three sources of SDK state to one list model of SDK cards: a catalogue fetched from the
 * provider, the registry of installed SDKs, and the service's queue of download, unpack, upgrade
 * and uninstall tasks. Service and registry signals add, replace, block, fail or remove cards, and
 * every change is followed by recomputing the upgradable flags. An upgrade is tracked in
 * upgrades_, which maps a target id to the id of the SDK it replaces. Because the revoked list
 * decides whether such a link holds, whenRevokedKnown holds each judgement back until
 * fetchRevokedSdks has completed. The default SDK and the highest seen and announced versions live
 * in the config file. They drive the asset and navigation views and the new-SDK notice.
 */
#include "SdkPresenter.h"

#include "EditionOrder.h"
#include "private/PkSdkModel.h"

#include <browser/app/desktop/OpenOnDesktop.h>
#include <browser/app/queue/PackageTaskAdapter.h>
#include <base/SoftAssert.h>
#include <browser/AppNamespace.h>
#include <browser/app/session/Links.h>
#include <config/IConfigFile.h>
#include <fs/Utils.h>
#include <package/DownloadTask.h>
#include <package/ErrorText.h>
#include <package/Logging.h>
#include <package/PackageSize.h>
#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/SdkService.h>
#include <package/Task.h>
#include <package/private/Names.h>
#include <package/private/Tasks/UnzipTask.h>
#include <package/private/Tasks/UpgradeTask.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <utils/Version.h>
#include <utils/notify/INotifyService.h>

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace App {
namespace {

// Config key for the id of the default SDK. setDefaultSdk writes it, resetDefaultSdk removes it,
// and getDefaultSdk and restoreDefaultSdk read it.
const QString DEFAULT_SDK_KEY = QStringLiteral("sdk/default");
// These two keys hold the highest version seen and the highest announced. store_version_if_higher
// only ever raises them.
const QString LAST_SEEN_VERSION_KEY = QStringLiteral("sdk/last_seen_version");
const QString LAST_ANNOUNCED_VERSION_KEY = QStringLiteral("sdk/last_announced_version");

QByteArray toId(const QVariant &id)
{
    return id.toByteArray();
}

QString text(const QByteArray &version)
{
    return QString::fromLatin1(version);
}

// An empty result means the two texts could not be ordered. isGreater and the callers that test
// for 0 treat that as neither greater nor equal.
tl::optional<qint8> compare(const QByteArray &lhs, const QByteArray &rhs)
{
    return Utils::versionCompare(text(lhs), text(rhs), Utils::VersionCompareMode::WithSuffix);
}

bool isGreater(const QByteArray &lhs, const QByteArray &rhs)
{
    const tl::optional<qint8> order = compare(lhs, rhs);
    return order && *order > 0;
}

bool versionLess(const QByteArray &lhs, const QByteArray &rhs)
{
    return Utils::versionLess(text(lhs), text(rhs));
}

// Edition id to the id of the newest SDK of that edition in the list. A record without a valid
// version never stands for an edition that has one, whatever the order of the list.
QHash<QByteArray, QByteArray> getLatestSdkToEditionDict(const QVector<Pk::Sdk> &sdks)
{
    // The map points into sdks, so it lives only inside this call. operator[] starts each edition
    // at null, which the first record of that edition fills.
    QHash<QByteArray, const Pk::Sdk *> latest;
    for (const Pk::Sdk &sdk : sdks) {
        const Pk::Sdk *&entry = latest[sdk.editionId];
        // Strict less, so a later record replaces the held one only when its version is higher.
        // For 2.2 then 2.3 in one edition, the 2.3 record wins, and an equal version keeps the
        // earlier record.
        if (!entry || versionLess(entry->version, sdk.version))
            entry = &sdk;
    }
    QHash<QByteArray, QByteArray> ids;
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
        ids.insert(it.key(), it.value()->id);
    return ids;
}

SdkPresenter::AssetView get_supported_assets_view(const Pk::Sdk &sdk)
{
    // An internalVersion above 53 has no asset view. At or below it, a version from 2.15.1 up gets
    // Asset, and an earlier or unorderable one gets Addon. For example, internalVersion 50 with
    // version 2.16.0 gives Asset.
    if (sdk.internalVersion > 53)
        return SdkPresenter::AssetView::NotSupported;
    const tl::optional<qint8> order = compare(sdk.version, "2.15.1");
    if (order && *order >= 0)
        return SdkPresenter::AssetView::Asset;
    return SdkPresenter::AssetView::Addon;
}

SdkPresenter::NavigationView get_navigation_view(const Pk::Sdk &sdk)
{
    // An internalVersion of 57 or more separates demos from samples, and 56 or below nests them.
    return sdk.internalVersion > 56 ? SdkPresenter::NavigationView::DemosSeparatedFromSamples
                                    : SdkPresenter::NavigationView::DemosNestedInSamples;
}

// Only a web address with a host may be opened from what the service announces.
bool isWebPage(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
           && !url.host().isEmpty();
}

// Why a download or an unpacking of an SDK failed, for its card.
QString installFailureText(const Pk::Task &task)
{
    // An unpacking failure gets one fixed text whatever its error code. A download error with its
    // own text wins over the service's message. Any other error falls through to that message, or
    // to a generic text when the message is empty.
    if (task.type() == Pk::Task::Type::Unzip)
        return QObject::tr("The downloaded package could not be unpacked.");
    switch (task.error()) {
    case Pk::Task::Error::TooLarge:
        return QObject::tr("The download is larger than the package's size.");
    case Pk::Task::Error::NoDiskSpace:
        return QObject::tr("Not enough disk space.");
    case Pk::Task::Error::None:
        break;
    }
    if (!task.errorMessage().isEmpty())
        return QObject::tr("The service refused the download: %1").arg(task.errorMessage());
    return QObject::tr("The download failed.");
}

// The folder an install went to: its archive lies in that folder's ".tmp".
QString storageRootOf(const Pk::Task &task)
{
    // The only caller is onPackageDequeued, and only for Download and Unzip tasks, so the cast
    // picks the right type. The two getPath steps go from the archive to its .tmp folder and then
    // to the folder that holds it.
    const QString archive = task.type() == Pk::Task::Type::Download
                                ? static_cast<const Pk::Private::DownloadTask &>(task).archivePath()
                                : static_cast<const Pk::Private::UnzipTask &>(task).archivePath();
    return Fs::getPath(Fs::getPath(archive));
}

} // namespace

// Error codes without a text here give an empty message, which the callers pass to the notice as
// it is.
QString mapImportSdkError(Pk::Error error)
{
    switch (error) {
    case Pk::Error::AlreadyExists:
        return QCoreApplication::translate("App::SdkPresenter", "This SDK is already added.");
    case Pk::Error::ManifestNotFound:
    case Pk::Error::InvalidPackage:
        return QCoreApplication::translate("App::SdkPresenter", "The SDK folder is invalid.");
    case Pk::Error::WrongOs:
        return QCoreApplication::translate("App::SdkPresenter", "This SDK is intended for another OS.");
    default:
        return {};
    }
}

SdkPresenter::SdkPresenter(Cf::IConfigFile &config, Pk::SdkProvider &provider,
                           Pk::SdkService &service, Pk::SdkRegistry &registry,
                           Utils::INotifyService &notify, QObject *parent)
    : QObject(parent)
    , config_(config)
    , provider_(provider)
    , service_(service)
    , registry_(registry)
    , notify_(notify)
    , model_(std::make_unique<Private::PkSdkModel>())
{
    // Service signals drive the cards of queued work. Registry signals drive the cards of
    // installed SDKs.
    connect(&service_, &Pk::SdkService::installed, this, &SdkPresenter::onPackageInstalled);
    connect(&service_, &Pk::SdkService::uninstalled, this, &SdkPresenter::onPackageUninstalled);
    connect(&service_, &Pk::SdkService::upgraded, this, &SdkPresenter::onPackageUpgraded);
    connect(&service_, &Pk::SdkService::enqueued, this, &SdkPresenter::onPackageEnqueued);
    connect(&service_, &Pk::SdkService::dequeued, this, &SdkPresenter::onPackageDequeued);
    connect(&registry_, &Pk::Private::RegistrySignals::added, this, &SdkPresenter::onPackageAdded);
    connect(&registry_, &Pk::Private::RegistrySignals::removed, this, &SdkPresenter::onPackageRemoved);
    // Every default change, including a reset to an empty id, recomputes the asset and navigation
    // views.
    connect(this, &SdkPresenter::defaultSdkChanged, this, &SdkPresenter::update_views);

    // Rows are appended before restoreDefaultSdk, which may emit defaultSdkChanged and so run
    // update_views through the connection above.
    const QVector<Pk::Sdk> installed = installedSdks();
    for (const Pk::Sdk &sdk : installed)
        model_->append(sdk);
    restoreDefaultSdk();
    // Installed SDKs count as seen, so the new-SDK notice concerns only versions above the highest
    // installed one.
    for (const Pk::Sdk &sdk : installed)
        mark_sdk_as_seen(sdk);
}

// A session start that waits on a fetch must not wait for ever on a presenter that is gone.
SdkPresenter::~SdkPresenter()
{
    // Only fetches whose continuation has not yet run are still here, because takeIn removes the
    // key before it settles the promise.
    for (const auto &promise : std::as_const(outstanding_))
        promise.setValue(tl::make_unexpected(Pk::Error::FetchFailed));
}

template <typename T, typename Take>
SdkPresenter::FetchResult SdkPresenter::takeIn(
    const std::shared_ptr<Base::Future<tl::expected<T, Pk::Error>>> &fetched, Take take)
{
    // Each call takes a fresh key, so several fetches can be outstanding at once. Each fetch is
    // settled exactly once, either by its continuation or by the destructor.
    auto [future, promise] = Base::makeFuture<tl::expected<void, Pk::Error>>();
    const quint64 key = nextFetch_++;
    outstanding_.insert(key, promise);
    fetched->thenFuncImpl(this, [this, take, key, promise = promise](const tl::expected<T, Pk::Error> &result) {
        // take runs before the future settles, so whoever waits on the returned future sees the
        // presenter's state already updated.
        take(result);
        outstanding_.remove(key);
        if (result)
            promise.setValue({});
        else
            promise.setValue(tl::make_unexpected(result.error()));
    });
    return future;
}

SdkPresenter::FetchResult SdkPresenter::fetchSdks()
{
    // A failed fetch empties the catalogue instead of keeping the last one, which also clears
    // every upgradable flag below.
    return takeIn(provider_.fetch(), [this](const Pk::Result<QVector<Pk::Sdk>> &result) {
        sdks_ = result ? *result : QVector<Pk::Sdk>();
        // Saved links are judged once the revoked list is known. Queued installs restored before
        // the catalogue came get rows now, and the upgradable flags are recomputed against the new
        // catalogue.
        whenRevokedKnown([this] { dropLinksThatReplaceNothing(); });
        adoptQueuedInstalls();
        evaluateUpgradablePackages();
    });
}

SdkPresenter::FetchResult SdkPresenter::fetchRevokedSdks()
{
    return takeIn(provider_.fetchRevoked(),
                  [this](const Pk::Result<QHash<QByteArray, QByteArray>> &result) {
                      if (result)
                          revoked_ = *result;
                      // A list that could not be had leaves the links to be judged without it:
                      // the SDKs they name then stay.
                      revokedKnown_ = true;
                      // std::exchange empties the queue before the callbacks run. A callback that
                      // calls whenRevokedKnown then runs at once instead of touching the list
                      // being iterated, and a second fetch finds nothing left to run.
                      for (const auto &judge : std::exchange(awaitingRevoked_, {}))
                          judge();
                  });
}

SdkPresenter::FetchResult SdkPresenter::fetchLatestSdk()
{
    // On failure, the last known latest version and release link stay as they were.
    return takeIn(provider_.fetchLatest(), [this](const Pk::Result<Pk::LatestSdk> &result) {
        if (!result)
            return;
        latestVersion_ = result->version;
        whatsNewUrl_ = result->devlogUrl;
        update_new_sdk_state();
    });
}

QAbstractItemModel *SdkPresenter::packageModel() const
{
    return model_.get();
}

bool SdkPresenter::newSdkHotfix() const
{
    return Utils::isHotfixVersion(newSdkVersion_);
}

// isSdkVersionSupported accepts versions at or below this one.
QByteArray SdkPresenter::getLastSupportedSdkVersion()
{
    return QByteArrayLiteral("2.22.0.2");
}

void SdkPresenter::addSdkUser(const QByteArray &id)
{
    model_->addSdkUser(id);
}

void SdkPresenter::removeSdkUser(const QByteArray &id)
{
    model_->removeSdkUser(id);
}

bool SdkPresenter::isRevoked(const QByteArray &sdk_id) const
{
    return revoked_.contains(sdk_id);
}

// An id that is not revoked, an empty replacement and a replacement missing from the catalogue all
// give an invalid QVariant.
QVariant SdkPresenter::getRevokedReplacement(const QByteArray &sdk_id) const
{
    const QByteArray replacement = revoked_.value(sdk_id);
    if (replacement.isEmpty())
        return {};
    const Pk::Sdk *sdk = findAvailSdk(replacement);
    return sdk ? QVariant::fromValue(*sdk) : QVariant();
}

QAbstractItemModel *SdkPresenter::createEditionModel() const
{
    // Keeps one entry per edition, named after the first catalogue SDK of that edition.
    QVector<std::pair<QByteArray, QString>> editions;
    for (const Pk::Sdk &sdk : sdks_) {
        const bool known = std::any_of(editions.cbegin(), editions.cend(),
                                       [&](const auto &edition) { return edition.first == sdk.editionId; });
        if (!known)
            editions.append({sdk.editionId, sdk.name});
    }
    // Unlisted editions compare equal, so the stable sort keeps them in catalogue order, ahead of
    // every listed edition.
    std::stable_sort(editions.begin(), editions.end(), [](const auto &lhs, const auto &rhs) {
        return editionLessThan(lhs.first, rhs.first) < 0;
    });
    return new QtExtras::KeyValueModel<QByteArray, QString>(editions);
}

QAbstractItemModel *SdkPresenter::createSdkVersionModel(const QVariant &edition_id) const
{
    QVector<std::pair<QByteArray, QString>> versions;
    // Keys are SDK ids and values are version texts, oldest first, as getUninstalledSdksByEdition
    // sorts them.
    for (const Pk::Sdk &sdk : getUninstalledSdksByEdition(toId(edition_id)))
        versions.append({sdk.id, text(sdk.version)});
    return new QtExtras::KeyValueModel<QByteArray, QString>(versions);
}

int SdkPresenter::getIndexEqualOrLastSdkVersion(const QVariant &version,
                                                const QVariant &edition_id) const
{
    // Returns the first uninstalled SDK whose version compares equal, or else the last and newest
    // index. With versions 2.1, 2.3 and 2.5, a wanted 2.4 gives 2, and an edition with no
    // uninstalled SDKs gives -1.
    const QVector<Pk::Sdk> sdks = getUninstalledSdksByEdition(toId(edition_id));
    const QByteArray wanted = version.toString().toLatin1();
    for (int i = 0; i < sdks.size(); ++i) {
        if (compare(sdks[i].version, wanted) == tl::optional<qint8>(0))
            return i;
    }
    return int(sdks.size()) - 1;
}

qulonglong SdkPresenter::getDownloadSizeOfUninstalledSdk(const QByteArray &id) const
{
    // Gives 0 for an id the catalogue does not list, and so does the disk-size query below.
    const Pk::Sdk *sdk = findAvailSdk(id);
    return sdk ? sdk->size : 0;
}

qulonglong SdkPresenter::getDiskSizeOfUninstalledSdk(const QByteArray &id) const
{
    const Pk::Sdk *sdk = findAvailSdk(id);
    return sdk ? sdk->uncompressed_size : 0;
}

bool SdkPresenter::isSdkInstalled(const QVariant &id) const
{
    return registry_.contains(toId(id));
}

QString SdkPresenter::toShortName(const QString &sdk_name) const
{
    return Pk::Private::computeShortSdkName(sdk_name);
}

QString SdkPresenter::getDefaultInstallFolder() const
{
    return service_.defaultRoot();
}

QVariant SdkPresenter::findLatestSdkByEdition(const QByteArray &edition_id) const
{
    // An edition absent from the catalogue gives an empty id, which trips the assertion and
    // returns an invalid QVariant.
    const QByteArray id = getLatestSdkToEditionDict(sdks_).value(edition_id);
    BASE_ASSERT(!id.isEmpty(), return {});
    const Pk::Sdk *sdk = findAvailSdk(id);
    return sdk ? QVariant::fromValue(*sdk) : QVariant();
}

void SdkPresenter::import(const QString &directory)
{
    // Only failures are reported here, and a code without a mapped text gives a notice with an
    // empty message.
    const Pk::Result<QByteArray> imported = registry_.import(directory);
    if (!imported)
        notify_.error(QObject::tr("Import SDK"), mapImportSdkError(imported.error()));
}

void SdkPresenter::install(const QVariant &sdk_id, const QString &installation_path)
{
    const Pk::Sdk *sdk = findAvailSdk(toId(sdk_id));
    BASE_ASSERT(sdk, return);
    const Pk::Sdk record = *sdk;
    const Pk::Result<void> queued = service_.install(record, installation_path);
    if (!queued)
        showInstallError(queued.error(), record);
}

void SdkPresenter::upgrade(const QVariant &sdk_id, const QVariant &target_sdk_id,
                           Components components)
{
    const QByteArray id = toId(sdk_id);
    const Pk::Sdk *found = findAvailSdk(toId(target_sdk_id));
    BASE_ASSERT(found, return);
    const Pk::Sdk target = *found;
    // A refusal of a second request for a running upgrade must leave that upgrade's entry, or
    // its target would later be added as an SDK of its own beside the source.
    const QByteArray running = upgrades_.value(target.id);
    // The link is set before the request, so an enqueued signal raised during service_.upgrade
    // already finds it.
    upgrades_.insert(target.id, id);
    const Pk::Result<void> queued = service_.upgrade(id, target);
    if (!queued) {
        if (running.isEmpty())
            upgrades_.remove(target.id);
        else
            upgrades_.insert(target.id, running);
        showInstallError(queued.error(), target);
        return;
    }
    // Components are recorded only once the request is queued, under the source's installed
    // version. They are acted on when the service reports the source's folder uninstalled.
    if (components)
        pendingRemovals_.insert(id, {components, text(registry_.element(id).value.version)});
}

void SdkPresenter::upgrade(const QVariant &sdk_id, const QVariant &target_sdk_id)
{
    upgrade(sdk_id, target_sdk_id, {});
}

void SdkPresenter::uninstall(const QVariant &sdk_id, Components components)
{
    const QByteArray id = toId(sdk_id);
    // A stale entry is dropped when the SDK is unknown or the service refuses. Otherwise a later
    // uninstall of the same id would remove components for a request that never ran.
    const auto it = registry_.find(id);
    if (it == registry_.end()) {
        pendingRemovals_.remove(id);
        return;
    }
    const Pk::Sdk sdk = it->value;
    if (!service_.uninstall(sdk, it->path)) {
        pendingRemovals_.remove(id);
        return;
    }
    if (components)
        pendingRemovals_.insert(id, {components, text(sdk.version)});
}

void SdkPresenter::uninstall(const QVariant &sdk_id)
{
    uninstall(sdk_id, {});
}

void SdkPresenter::cancelInstall(const QVariant &sdk_id)
{
    const QByteArray id = toId(sdk_id);
    // The card of a failed install goes: nothing of it is left to cancel.
    if (dropFailedCard(id))
        return;
    // For an SDK that an upgrade replaces, this cancels the install of its target.
    service_.cancel(installingId(id));
}

void SdkPresenter::retryInstall(const QVariant &sdk_id)
{
    const QByteArray id = toId(sdk_id);
    const Pk::Sdk *failed = model_->failedSdk(id);
    if (!failed)
        return;
    // The card stays until the new download takes its place.
    const Pk::Sdk record = *failed;
    // Retries into the folder the failed install used. With none recorded, value() gives an empty
    // path.
    const Pk::Result<void> queued = service_.install(record, failedRoots_.value(id));
    if (!queued)
        showInstallError(queued.error(), record);
}

void SdkPresenter::resumeInstall(const QVariant &sdk_id)
{
    // Only the first download or unpack task with that id is looked at. It is resumed only when
    // the adapter offers Resume for its type and state.
    const QByteArray id = installingId(toId(sdk_id));
    for (Pk::Task *task : service_.tasks()) {
        const bool installing = task->type() == Pk::Task::Type::Download || task->type() == Pk::Task::Type::Unzip;
        if (installing && task->id() == id) {
            if (PackageTaskAdapter::actionsOf(task->type(), task->state()).testFlag(ITaskAdapter::Action::Resume))
                task->resume();
            return;
        }
    }
}

// The card of an SDK that an upgrade replaces follows the install of the SDK that replaces it.
QByteArray SdkPresenter::installingId(const QByteArray &id) const
{
    // A reverse lookup by source id. QHash::key gives an empty id when no link names this SDK.
    const QByteArray target = upgrades_.key(id);
    return target.isEmpty() ? id : target;
}

void SdkPresenter::openFolder(const QVariant &sdk_id)
{
    const auto it = registry_.find(toId(sdk_id));
    BASE_ASSERT(it != registry_.end(), return);
    openOnDesktop(it->path, notify_);
}

bool SdkPresenter::setDefaultSdk(const QVariant &sdk_id)
{
    const QByteArray id = toId(sdk_id);
    // Every row's flag is cleared first, so only the chosen row keeps it. The method always
    // returns true, which selectDefaultSdk passes on.
    model_->resetDefaultFlag();
    model_->markAsDefault(id);
    config_.setValue(DEFAULT_SDK_KEY, sdk_id);
    Q_EMIT defaultSdkChanged(id);
    return true;
}

void SdkPresenter::resetDefaultSdk()
{
    model_->resetDefaultFlag();
    config_.remove(DEFAULT_SDK_KEY);
    Q_EMIT defaultSdkChanged({});
}

QVariant SdkPresenter::getDefaultSdk() const
{
    // A stored id whose SDK is no longer registered reads as no default.
    const QVariant stored = config_.getValue(DEFAULT_SDK_KEY);
    if (!stored.isValid())
        return {};
    const auto it = registry_.find(stored.toByteArray());
    return it == registry_.end() ? QVariant() : QVariant::fromValue(it->value);
}

QByteArray SdkPresenter::getDefaultSdkVersion() const
{
    const QVariant sdk = getDefaultSdk();
    return sdk.isValid() ? sdk.value<Pk::Sdk>().version : QByteArray();
}

SdkPresenter::AssetView SdkPresenter::getSupportedAssetsBySdk(const QVariant &sdk_id) const
{
    return get_supported_assets_view(registry_.element(toId(sdk_id)).value);
}

int SdkPresenter::versionCompare(const QString &v1, const QString &v2) const
{
    // Versions that cannot be ordered compare as equal and give 0.
    return Utils::versionCompare(v1, v2, Utils::VersionCompareMode::WithSuffix).value_or(0);
}

bool SdkPresenter::isSdkSupported(const QVariant &sdk_id) const
{
    const QByteArray id = toId(sdk_id);
    const auto it = registry_.find(id);
    // A registered SDK is judged by its installed version and any other by the catalogue. An id in
    // neither trips the assertion and gives false.
    if (it != registry_.end())
        return isSdkVersionSupported(text(it->value.version));
    const Pk::Sdk *sdk = findAvailSdk(id);
    const int index = sdk ? 0 : -1;
    BASE_ASSERT(index >= 0, return false);
    return isSdkVersionSupported(text(sdk->version));
}

bool SdkPresenter::isSdkVersionSupported(const QString &sdk_version) const
{
    const tl::optional<qint8> order = compare(sdk_version.toLatin1(), getLastSupportedSdkVersion());
    return order && *order <= 0;
}

bool SdkPresenter::isLastSdkOfVersion(const QByteArray &sdk_id) const
{
    // An unregistered or versionless SDK is never the last. Virtual packages and the SDK itself
    // are skipped, and any other SDK whose version compares equal in NumbersOnly mode makes the
    // result false.
    const auto it = registry_.find(sdk_id);
    if (it == registry_.end() || it->value.version.isEmpty())
        return false;
    const QString version = text(it->value.version);
    for (auto other = registry_.begin(); other != registry_.end(); ++other) {
        if (other.key() == sdk_id || Pk::isVirtualPackage(other->value))
            continue;
        const tl::optional<qint8> order = Utils::versionCompare(
            version, text(other->value.version), Utils::VersionCompareMode::NumbersOnly);
        if (order && *order == 0)
            return false;
    }
    return true;
}

bool SdkPresenter::isSdkBeingUsed(const QByteArray &sdk_id) const
{
    return model_->isSdkBeingUsed(sdk_id);
}

void SdkPresenter::showSdkIsBeingUsedMessage()
{
    notify_.info(QObject::tr("SDK"),
                 QObject::tr("The SDK is currently in use by one or more projects and cannot be "
                             "upgraded or uninstalled."));
}

bool SdkPresenter::isSdkBlocked(const QByteArray &sdk_id) const
{
    return model_->isSdkBlocked(sdk_id);
}

void SdkPresenter::showSdkIsBlockedMessage()
{
    notify_.info(QObject::tr("SDK"),
                 QObject::tr("The SDK is currently being installed, upgraded or uninstalled. "
                             "Please wait until the operation finishes."));
}

void SdkPresenter::markLatestSdkAsSeen()
{
    // Raising the seen version to the latest means update_new_sdk_state no longer finds the latest
    // above it, so the candidate clears.
    if (!latestVersion_.isEmpty())
        store_version_if_higher(LAST_SEEN_VERSION_KEY, text(latestVersion_));
    update_new_sdk_state();
}

void SdkPresenter::markNewSdkAsAnnounced()
{
    // The candidate stays, but announcementPending_ turns false once the announced version reaches
    // it.
    if (!newSdkVersion_.isEmpty())
        store_version_if_higher(LAST_ANNOUNCED_VERSION_KEY, newSdkVersion_);
    update_new_sdk_state();
}

void SdkPresenter::installLatestSdk()
{
    // Looks only at non-virtual catalogue SDKs that are neither installed nor queued and whose
    // version equals the latest. Among them it takes the one whose edition stands latest in
    // SORTED_EDITIONS, and a tie keeps the first in catalogue order.
    const Pk::Sdk *pick = nullptr;
    for (const Pk::Sdk &sdk : sdks_) {
        if (Pk::isVirtualPackage(sdk) || registry_.contains(sdk.id) || service_.contains(sdk.id)
            || compare(sdk.version, latestVersion_) != tl::optional<qint8>(0))
            continue;
        if (!pick || editionLessThan(sdk.editionId, pick->editionId) > 0)
            pick = &sdk;
    }
    Q_EMIT showAddSdkPopup(pick ? QVariant::fromValue(*pick) : QVariant());
}

void SdkPresenter::openNewSdkWhatsNew()
{
    // Falls back to the fixed release-notes link when the announced address is not an http or
    // https page with a host.
    openOnDesktop(isWebPage(whatsNewUrl_) ? whatsNewUrl_.toString() : Links::SDK_RELEASE_NOTES, notify_);
}

void SdkPresenter::onPackageAdded(QByteArray id)
{
    // take removes the link because the target has now been added. A plain add is shown at once,
    // while an upgrade's result waits for the revoked list, which mayReplace reads.
    const QByteArray source = upgrades_.take(id);
    if (source.isEmpty())
        showAdded(id, {});
    else
        whenRevokedKnown([this, id, source] { showAdded(id, source); });
}

void SdkPresenter::showAdded(const QByteArray &id, QByteArray source)
{
    // The SDK may have gone while its link waited for the revoked list.
    if (!registry_.contains(id))
        return;
    const Pk::Sdk sdk = registry_.element(id).value;
    mark_sdk_as_seen(sdk);
    // An SDK now installed has nothing left to try again: a card of a failed install beside its
    // card would take what is meant for the installed one.
    dropFailedCard(id);
    // The service drops the link of an SDK that the new one may not replace; that SDK keeps its card.
    if (!source.isEmpty() && !mayReplace(source, sdk)) {
        service_.dropUpgrade(source);
        source.clear();
    }
    // With a valid link, the source's card is replaced by the new SDK instead of a second card
    // being added.
    if (!source.isEmpty())
        model_->replace(source, sdk);
    else
        model_->append(sdk);
    // Whenever no registered default exists, the first non-virtual SDK added becomes the default.
    if (!getDefaultSdk().isValid() && !Pk::isVirtualPackage(sdk))
        setDefaultSdk(id);
    evaluateUpgradablePackages();
    update_new_sdk_state();
}

void SdkPresenter::onPackageRemoved(QByteArray id)
{
    // When the removed SDK was the default, another is picked by edition and version. With no
    // candidate left, the stored default is cleared.
    model_->remove(id);
    if (config_.getValue(DEFAULT_SDK_KEY).toByteArray() == id && !selectDefaultSdk())
        resetDefaultSdk();
    evaluateUpgradablePackages();
}

void SdkPresenter::onPackageInstalled(QByteArray id, QString path)
{
    // The install row goes whether or not importing the folder then succeeds.
    model_->removeInstall(id);
    const Pk::Result<QByteArray> imported = registry_.import(path);
    if (!imported)
        notify_.error(QObject::tr("Install SDK"), mapImportSdkError(imported.error()));
}

// The folder names the SDK; the service reports only folders it took from the registry.
void SdkPresenter::onPackageUninstalled(QByteArray reported, QString path)
{
    Q_UNUSED(reported)
    const auto it = registry_.findByPath(path);
    // A folder the registry does not know yields an empty id, which the assertion then rejects.
    const QByteArray id = it == registry_.end() ? QByteArray() : it.key();
    BASE_ASSERT(registry_.contains(id), return);
    // Component removals recorded for this SDK are emitted while it is still registered, before
    // the registry drops it.
    emit_pending_removals(id);
    registry_.remove(id);
}

void SdkPresenter::onPackageUpgraded(QByteArray id, QByteArray target_id)
{
    if (revokedKnown_) {
        finishUpgrade(id, target_id);
        return;
    }
    // The service has let go of the link: until the list comes, it is kept again, or a session
    // that ends meanwhile would leave the SDK beside the one that replaces it.
    service_.keepEndedLink(id, target_id);
    whenRevokedKnown([this, id, target_id] {
        service_.forgetEndedLink(id);
        finishUpgrade(id, target_id);
    });
}

void SdkPresenter::finishUpgrade(const QByteArray &id, const QByteArray &target_id)
{
    // A missing target, or one that may not replace the source, keeps the source and forgets its
    // pending removals. The warning is logged only when both SDKs are still registered.
    const auto target = registry_.find(target_id);
    if (target == registry_.end() || !mayReplace(id, target->value)) {
        if (target != registry_.end() && registry_.contains(id))
            qCWarning(Pk::log_cat).noquote() << QStringLiteral("Upgrade refused - %1 cannot replace %2")
                                                .arg(QString::fromUtf8(target_id), QString::fromUtf8(id));
        pendingRemovals_.remove(id);
        return;
    }
    // The plain uninstall records no components, so the removals recorded by upgrade stay and are
    // emitted when this uninstall is reported.
    uninstall(id);
}

void SdkPresenter::onPackageEnqueued(const Pk::Task *task)
{
    const QByteArray &id = task->id();
    // A new download of an SDK whose install failed takes the place of the failed card, with its
    // record: the catalogue fetched since may no longer list the SDK.
    const tl::optional<Pk::Sdk> failed =
        task->type() == Pk::Task::Type::Download ? dropFailedCard(id) : tl::nullopt;
    const Pk::Sdk *available = failed ? &*failed : findAvailSdk(id);
    // The card of an install follows it to its unpacking whatever the catalogue lists meanwhile.
    const bool shown = task->type() == Pk::Task::Type::Unzip && model_->find(id);
    // Tasks for SDKs that are not in the catalogue, not registered and not on the page are
    // ignored. adoptQueuedInstalls gives restored installs a row once the catalogue comes.
    if (!available && !registry_.contains(id) && !shown)
        return;
    // A task for an upgrade's target updates the source's card and gets no card or block of its
    // own.
    if (upgrades_.contains(id)) {
        model_->updateTask(upgrades_.value(id), task);
        return;
    }
    // Every other task blocks its SDK until onPackageDequeued. An uninstall needs nothing beyond
    // that block.
    model_->block(id);
    switch (task->type()) {
    case Pk::Task::Type::Download:
        model_->append(available ? *available : registry_.element(id).value, task);
        break;
    case Pk::Task::Type::Unzip:
        model_->updateTask(id, task);
        break;
    case Pk::Task::Type::Upgrade:
        handleUpgradeTaskEnqueued(task);
        break;
    case Pk::Task::Type::Uninstall:
        break;
    }
}

void SdkPresenter::onPackageDequeued(const Pk::Task *task)
{
    const QByteArray &id = task->id();
    // Unblocked on every outcome. Only a task that did not complete has its bookkeeping undone
    // below.
    model_->unblock(id);
    if (task->state() == Pk::Task::State::Completed)
        return;
    switch (task->type()) {
    case Pk::Task::Type::Uninstall:
        // A failed or cancelled uninstall drops the component removals recorded for it.
        pendingRemovals_.remove(id);
        break;
    case Pk::Task::Type::Download:
    case Pk::Task::Type::Unzip:
        // A failed install keeps its card, which says why and offers to try again; a cancelled
        // one goes.
        if (task->state() == Pk::Task::State::Failed && !upgrades_.contains(id)
            && model_->fail(id, installFailureText(*task)))
            failedRoots_.insert(id, storageRootOf(*task));
        else
            model_->removeInstall(id);
        // Only a plain install keeps a failed card, and only if the model accepts it, with its
        // folder kept for retryInstall. For an upgrade target, the source's pending removals and
        // the link go, since the upgrade cannot finish.
        pendingRemovals_.remove(upgrades_.value(id));
        upgrades_.remove(id);
        break;
    case Pk::Task::Type::Upgrade: {
        // A link dropped while its target is still being installed: the install becomes one of
        // its own, with a card of its own.
        model_->updateTask(id, nullptr);
        // The link is found by source id, because this task's id is that of the SDK being
        // replaced.
        const QByteArray target = upgrades_.key(id);
        if (!target.isEmpty()) {
            upgrades_.remove(target);
            pendingRemovals_.remove(id);
            // With the link gone, the target's install, if still queued, gets a card of its own
            // here.
            adoptQueuedInstalls();
        }
        break;
    }
    }
}

// The tasks that the service restored at the session's start were announced before the catalogue
// came, when no row could be made for an SDK that is not installed yet.
void SdkPresenter::adoptQueuedInstalls()
{
    for (const Pk::Task *task : service_.tasks()) {
        const QByteArray &id = task->id();
        const bool installing = task->type() == Pk::Task::Type::Download || task->type() == Pk::Task::Type::Unzip;
        const Pk::Sdk *available = findAvailSdk(id);
        // An upgrade's target has the card of the SDK it replaces.
        if (!installing || !available || registry_.contains(id) || model_->find(id) || upgrades_.contains(id))
            continue;
        model_->append(*available, task);
        // Blocked like any install announced through onPackageEnqueued.
        model_->block(id);
    }
}

tl::optional<Pk::Sdk> SdkPresenter::dropFailedCard(const QByteArray &id)
{
    // The record is copied before removeFailed, which may leave the pointer into the model
    // dangling. It is returned so onPackageEnqueued can reuse it, and nullopt means no failed card
    // existed.
    const Pk::Sdk *failed = model_->failedSdk(id);
    if (!failed)
        return tl::nullopt;
    const Pk::Sdk record = *failed;
    model_->removeFailed(id);
    failedRoots_.remove(id);
    return record;
}

// A link from a revoked SDK to the SDK that the service names in its place replaces it, whatever
// their versions: no link is judged before the revoked list has come, or such a link, saved by the
// last session, would read as one that replaces nothing.
void SdkPresenter::whenRevokedKnown(std::function<void()> judge)
{
    // Queued callbacks run in order once fetchRevokedSdks completes, whether or not that fetch
    // succeeded.
    if (revokedKnown_)
        judge();
    else
        awaitingRevoked_.append(std::move(judge));
}

// A link saved by an earlier session is the user's request only where its target may replace the
// SDK it names; any other would remove an SDK that nothing replaces.
void SdkPresenter::dropLinksThatReplaceNothing()
{
    // A link is dropped when its source is no longer registered, or when its target is in the
    // catalogue and may not replace the source. A target missing from the catalogue leaves the
    // link.
    for (const Pk::Task *task : service_.tasks()) {
        if (task->type() != Pk::Task::Type::Upgrade)
            continue;
        const Pk::Sdk *target = findAvailSdk(static_cast<const Pk::Private::UpgradeTask *>(task)->targetId());
        if (!registry_.contains(task->id()) || (target && !mayReplace(task->id(), *target)))
            service_.dropUpgrade(task->id());
    }
}

// The rule of the upgrades the page offers: a newer release of the installed SDK's edition, or
// the SDK that the service names in place of a revoked one.
bool SdkPresenter::mayReplace(const QByteArray &id, const Pk::Sdk &target) const
{
    const auto it = registry_.find(id);
    // An SDK never replaces itself: its upgrade would remove the very SDK it installed.
    if (it == registry_.end() || Pk::isVirtualPackage(it->value) || target.id == id)
        return false;
    // If the revoked list maps a to b, then b replaces a even when it is older or of another
    // edition. Otherwise 2.3 replaces 2.2 of the same edition, while an equal or unorderable
    // version does not.
    if (revoked_.contains(id) && revoked_.value(id) == target.id)
        return true;
    return it->value.editionId == target.editionId && isGreater(target.version, it->value.version);
}

const Pk::Sdk *SdkPresenter::findAvailSdk(const QByteArray &id) const
{
    // The first match wins. The pointer is into sdks_, so it becomes invalid when fetchSdks
    // replaces the catalogue.
    const auto it = std::find_if(sdks_.cbegin(), sdks_.cend(),
                                 [&](const Pk::Sdk &sdk) { return sdk.id == id; });
    return it == sdks_.cend() ? nullptr : &*it;
}

QVector<Pk::Sdk> SdkPresenter::installedSdks() const
{
    QVector<Pk::Sdk> sdks;
    for (auto it = registry_.begin(); it != registry_.end(); ++it)
        sdks.append(it->value);
    return sdks;
}

QVector<Pk::Sdk> SdkPresenter::getUninstalledSdksByEdition(const QByteArray &edition_id) const
{
    QVector<Pk::Sdk> sdks;
    for (const Pk::Sdk &sdk : sdks_) {
        // SDKs already installed or queued in the service are left out, so a version picker never
        // offers them twice.
        if (sdk.editionId == edition_id && !registry_.contains(sdk.id) && !service_.contains(sdk.id))
            sdks.append(sdk);
    }
    std::stable_sort(sdks.begin(), sdks.end(),
                     [](const Pk::Sdk &lhs, const Pk::Sdk &rhs) { return versionLess(lhs.version, rhs.version); });
    return sdks;
}

bool SdkPresenter::selectDefaultSdk()
{
    // Virtual packages never become the default, so an install holding only those has none.
    QVector<Pk::Sdk> sdks = installedSdks();
    sdks.erase(std::remove_if(sdks.begin(), sdks.end(), &Pk::isVirtualPackage), sdks.end());
    if (sdks.isEmpty())
        return false;
    QByteArray edition = sdks.first().editionId;
    for (const Pk::Sdk &sdk : std::as_const(sdks)) {
        if (editionLessThan(sdk.editionId, edition) > 0)
            edition = sdk.editionId;
    }
    // For SDKs ranked 6 and 11 in SORTED_EDITIONS, the edition at 11 wins, and within it 2.3 is
    // picked over 2.1. Unorderable versions never displace the first one held.
    const Pk::Sdk *pick = nullptr;
    for (const Pk::Sdk &sdk : std::as_const(sdks)) {
        if (sdk.editionId == edition && (!pick || isGreater(sdk.version, pick->version)))
            pick = &sdk;
    }
    // pick is set here because the edition was taken from one of the SDKs in the list.
    return setDefaultSdk(pick->id);
}

void SdkPresenter::restoreDefaultSdk()
{
    // A stored id that is registered and not virtual is kept. Otherwise, including when nothing is
    // stored, a new default is chosen, and with no candidate the key is removed.
    const QByteArray stored = config_.getValue(DEFAULT_SDK_KEY).toByteArray();
    const auto it = registry_.find(stored);
    if (it != registry_.end() && !Pk::isVirtualPackage(it->value))
        setDefaultSdk(stored);
    else if (!selectDefaultSdk())
        resetDefaultSdk();
}

void SdkPresenter::update_views(const QByteArray &id)
{
    // An id the registry lacks, including the empty id from resetDefaultSdk, gives NotSupported
    // and None.
    AssetView assetView = AssetView::NotSupported;
    NavigationView navigationView = NavigationView::None;
    const auto it = registry_.find(id);
    if (it != registry_.end()) {
        assetView = get_supported_assets_view(it->value);
        navigationView = get_navigation_view(it->value);
    }
    // Each signal fires only when its own view actually changed.
    const bool assetChanged = assetView != assetView_;
    const bool navigationChanged = navigationView != navigationView_;
    assetView_ = assetView;
    navigationView_ = navigationView;
    if (assetChanged)
        Q_EMIT assetViewChanged();
    if (navigationChanged)
        Q_EMIT navigationViewChanged();
}

void SdkPresenter::evaluateUpgradablePackages()
{
    // An edition is flagged when its newest installed non-virtual SDK is older than its newest
    // catalogue SDK, for example 2.1 installed against 2.3 offered. Editions missing from the
    // catalogue and unorderable versions are not flagged.
    model_->resetUpgradableFlags();
    QVector<Pk::Sdk> installed = installedSdks();
    installed.erase(std::remove_if(installed.begin(), installed.end(), &Pk::isVirtualPackage),
                    installed.end());
    const QHash<QByteArray, QByteArray> available = getLatestSdkToEditionDict(sdks_);
    const QHash<QByteArray, QByteArray> latestInstalled = getLatestSdkToEditionDict(installed);
    for (auto it = latestInstalled.cbegin(); it != latestInstalled.cend(); ++it) {
        const Pk::Sdk *offered = findAvailSdk(available.value(it.key()));
        if (!offered)
            continue;
        const tl::optional<qint8> order = compare(registry_.element(it.value()).value.version,
                                                  offered->version);
        if (order && *order < 0)
            model_->markEditionAsUpgradable(it.key());
    }
}

void SdkPresenter::update_new_sdk_state()
{
    // The candidate is the latest version when it is valid and above the highest seen. It is
    // pending when it is above the highest announced. With latest 2.5, seen 2.4 and announced 2.5,
    // the candidate is 2.5 but not pending.
    const QString latest = text(latestVersion_);
    const QString lastSeen = read_stored_version(LAST_SEEN_VERSION_KEY);
    QString candidate;
    if (Utils::isValidVersion(latest)
        && (lastSeen.isEmpty() || isGreater(latestVersion_, lastSeen.toLatin1())))
        candidate = latest;
    const QString lastAnnounced = read_stored_version(LAST_ANNOUNCED_VERSION_KEY);
    bool pending = false;
    if (!candidate.isEmpty())
        pending = lastAnnounced.isEmpty() || isGreater(candidate.toLatin1(), lastAnnounced.toLatin1());
    // newSdkChanged fires only when the candidate or the pending state changed.
    if (candidate == newSdkVersion_ && pending == announcementPending_)
        return;
    newSdkVersion_ = candidate;
    announcementPending_ = pending;
    Q_EMIT newSdkChanged();
}

void SdkPresenter::mark_sdk_as_seen(const Pk::Sdk &sdk)
{
    // Virtual packages never raise the seen version.
    if (!Pk::isVirtualPackage(sdk))
        store_version_if_higher(LAST_SEEN_VERSION_KEY, text(sdk.version));
}

QString SdkPresenter::read_stored_version(const QString &key) const
{
    // Invalid stored text reads as empty, as if nothing were stored.
    const QString version = config_.getValue(key).toString();
    return Utils::isValidVersion(version) ? version : QString();
}

void SdkPresenter::store_version_if_higher(const QString &key, const QString &version)
{
    // Invalid versions are never stored, so the stored value only grows.
    if (!Utils::isValidVersion(version))
        return;
    const QString stored = read_stored_version(key);
    if (stored.isEmpty() || isGreater(version.toLatin1(), stored.toLatin1()))
        config_.setValue(key, version);
}

void SdkPresenter::handleUpgradeTaskEnqueued(const Pk::Task *task)
{
    // Finds the queued install of the upgrade's target. The link maps target to source, the
    // target's own row goes, and the source's card follows the target's task. The method returns
    // early if the task is no upgrade or its target is not queued.
    const auto *upgradeTask = qobject_cast<const Pk::Private::UpgradeTask *>(task);
    BASE_ASSERT(upgradeTask, return);
    const QVector<Pk::Task *> queue = service_.tasks();
    const auto target = std::find_if(queue.cbegin(), queue.cend(), [&](const Pk::Task *queued) {
        return queued->id() == upgradeTask->targetId();
    });
    BASE_ASSERT(target != queue.cend(), return);
    upgrades_.insert((*target)->id(), task->id());
    model_->removeInstall((*target)->id());
    model_->updateTask(task->id(), *target);
}

void SdkPresenter::emit_pending_removals(const QByteArray &id)
{
    // Each entry is consumed once, so a repeated report of the same folder emits nothing more.
    const auto it = pendingRemovals_.find(id);
    if (it == pendingRemovals_.end())
        return;
    const PendingRemoval removal = it.value();
    pendingRemovals_.erase(it);
    // Without a version, every demo and manual would count as belonging to the SDK.
    if (!removal.sdkVersion.isEmpty()) {
        if (removal.components.testFlag(Component::Demos))
            Q_EMIT requestDemosRemoval(removal.sdkVersion);
        if (removal.components.testFlag(Component::Docs))
            Q_EMIT requestDocsRemoval(removal.sdkVersion);
    }
    // Samples are matched by SDK id, so they are removed even when the version was empty.
    if (removal.components.testFlag(Component::SamplesPacks))
        Q_EMIT requestSamplesRemoval(QString::fromLatin1(id));
}

void SdkPresenter::showInstallError(Pk::Error error, const Pk::Sdk &sdk)
{
    // The message gets the download and unpacked sizes added together and rounded up.
    notify_.warning(QObject::tr("SDK install error"),
                    Pk::mapInstallPackageError(
                        error, Pk::roundUpPackageSize(Pk::addPackageSizes(sdk.size, sdk.uncompressed_size))));
}

} // namespace App
