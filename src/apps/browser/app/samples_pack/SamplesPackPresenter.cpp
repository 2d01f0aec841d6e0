/*
 * Manages samples packs for the installed SDKs: a model of the packs each SDK's samples folder
 * describes, the catalogue fetched for download, and installations that wait for a pack and then
 * create a project. install records an InstallData (pack, SDK, folder, new project id) in
 * install_data_, which is persisted in the config, queues the download when needed and asks the
 * project creator for the project at once. creations_ maps the project ids of running requests to
 * internal ids "sdk/pack". Signals from the service, the registries, the project manager and the
 * creator, connected in init and cut in deinit, drive the rest; deinit stores the waiting list for
 * the next init.
 */
#include "SamplesPackPresenter.h"

#include "private/PackManifest.h"
#include "private/SamplesPackModel.h"

#include <browser/AppNamespace.h>
#include <browser/app/package/InstallError.h>
#include <browser/app/package/UnpackedFolder.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include <base/SoftAssert.h>
#include <config/IConfigFile.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <package/Parse.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/SamplesPackService.h>
#include <package/Task.h>
#include <project/pipelines/IProjectTaskManager.h>
#include <project/registry/ProjectManager.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <utils/ByteSize.h>
#include <utils/notify/INotifyService.h>

#include <QDir>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace App {
namespace {

// Upper bound on the bytes read from one pack manifest: 4 MiB.
constexpr qint64 MAX_PACK_MANIFEST_SIZE = 4 * 1024 * 1024;

// Internal ids have the form "sdk/pack" (see makeInternalId). This returns the part before the
// first slash, or the whole id when there is none: "s1/p1" gives "s1".
QByteArray sdkIdOf(const QByteArray &internal_id)
{
    const int slash = internal_id.indexOf('/');
    return slash < 0 ? internal_id : internal_id.left(slash);
}

// Returns the part between the first and second slash, or empty when there is no slash: "s1/p1"
// gives "p1", "s1/p1/x" gives "p1", and "s1" gives "".
QByteArray packIdOf(const QByteArray &internal_id)
{
    const int slash = internal_id.indexOf('/');
    if (slash < 0)
        return {};
    const int next = internal_id.indexOf('/', slash + 1);
    return internal_id.mid(slash + 1, next < 0 ? -1 : next - slash - 1);
}

// An SDK carries a pack of its own version or of a build of it ("2.19.1_b" for "2.19.1").
bool isCompatible(const QByteArray &sdk_version, const QByteArray &pack_version)
{
    // The character after the prefix must be '_' or nothing: "2.19.10" is not compatible with
    // "2.19.1", because the next character is '1'.
    return sdk_version.startsWith(pack_version)
           && (sdk_version.size() == pack_version.size() || sdk_version.at(pack_version.size()) == '_');
}

} // namespace

SamplesPackPresenter::SamplesPackPresenter(Pk::SamplesPackRegistry &registry,
                                           Pk::SamplesPackService &service, Pk::SdkRegistry &sdks,
                                           Pr::ProjectManager &projects,
                                           const Pr::ProjectRunner &runner,
                                           Pr::IProjectTaskManager &tasks, ProjectCreator &creator,
                                           Utils::INotifyService &notify,
                                           Nav::INavigationService &navigation,
                                           Sttgs::Settings &settings, Cf::IConfigFile &config,
                                           Fs::IFileSystem &fs, QObject *parent)
    : QObject(parent)
    , registry_(registry)
    , service_(service)
    , sdks_(sdks)
    , projects_(projects)
    , runner_(runner)
    , tasks_(tasks)
    , creator_(creator)
    , notify_(notify)
    , navigation_(navigation)
    , settings_(settings)
    , config_(config)
    , fs_(fs)
    , model_(std::make_unique<SamplesPack::SamplesPackModel>())
    , download_model_(std::make_unique<SamplesPack::SamplesPackAvailableForDownloadModel>())
{}

// Fetches still waiting end with the provider; their results no longer reach the rows.
SamplesPackPresenter::~SamplesPackPresenter()
{
    fetches_.endSession();
    provider_.reset();
}

void SamplesPackPresenter::init(std::unique_ptr<Pk::SamplesPackProvider> provider)
{
    provider_ = std::move(provider);
    // The waiting list is read before anything else, so restore_projects and the signal handlers
    // find it in place.
    install_data_ = readWaitingInstallations(config_);
    init_projects();
    fill_samples_pack_model();
    connect_signals();
    // The restored downloads are there to be followed by the projects' requests.
    service_.init();
    // Which projects exist is known once the project list has loaded: until then a linked project
    // would stay unlinked, and a waiting installation whose project was made would make another.
    if (projects_.getState() != Pr::State::Loading) {
        restore_projects();
        return;
    }
    // The connection is held in a shared_ptr so that the lambda can cut itself after the first
    // state that is no longer Loading.
    auto loaded = std::make_shared<QMetaObject::Connection>();
    *loaded = connect(&projects_, &Pr::ProjectManager::stateChanged, this, [this, loaded] {
        if (projects_.getState() == Pr::State::Loading)
            return;
        disconnect(*loaded);
        restore_projects();
    });
    // Appended only after connect_signals has assigned the list, so deinit also cuts this
    // connection when loading never ends.
    connections_.append(*loaded);
}

void SamplesPackPresenter::restore_projects()
{
    // The restore changes the list many times: it is stored once, as checked and as it ends.
    restoring_ = true;
    link_listed_projects();
    // Every waiting installation is concerned here, whatever its pack or SDK; one whose SDK is not
    // installed is skipped inside and keeps waiting.
    make_waiting_projects([](const InstallData &) { return true; });
    restoring_ = false;
    store_waiting_installations();
}

void SamplesPackPresenter::store_waiting_installations()
{
    // While restoring_ is set nothing is written; restore_projects calls this again after clearing
    // the flag.
    if (!restoring_)
        writeWaitingInstallations(config_, install_data_);
}

void SamplesPackPresenter::deinit()
{
    // The service and the signals are stopped first, so no handler runs while the state below is
    // emptied.
    service_.deinit();
    for (const QMetaObject::Connection &connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    linked_internal_ids_.clear();
    // The model is cleared before its connections to the presenter are cut, so any signal the
    // clear emits still reaches the pack view.
    model_->clear();
    disconnect(model_.get(), nullptr, this, nullptr);
    deinit_projects();
    // The waiting installations are written before install_data_ is emptied, so they are restored
    // at the next init.
    store_waiting_installations();
    install_data_.clear();
    download_model_->clear();
    samples_packs_.clear();
    described_packs_.clear();
    fetches_.endSession();
    provider_.reset();
    reinstall_data_.clear();
    creations_.clear();
}

void SamplesPackPresenter::connect_signals()
{
    // Assignment replaces any connections already in the list, which is why init appends its
    // loading connection only after this call.
    connections_ = {
        connect(&service_, &Pk::SamplesPackService::installed, this,
                &SamplesPackPresenter::on_installed),
        connect(&service_, &Pk::SamplesPackService::dequeued, this,
                &SamplesPackPresenter::on_dequeued),
        connect(&registry_, &Pk::Private::RegistrySignals::added, this,
                &SamplesPackPresenter::on_pack_added),
        connect(&projects_, &Pr::ProjectManager::added, this,
                &SamplesPackPresenter::on_project_added),
        connect(&projects_, &Pr::ProjectManager::removed, this,
                &SamplesPackPresenter::on_project_removed),
        connect(&creator_, &ProjectCreator::taskFinished, this,
                &SamplesPackPresenter::on_creation_finished),
        connect(&creator_, &ProjectCreator::taskCancelled, this,
                &SamplesPackPresenter::on_creation_cancelled),
        connect(&creator_, &ProjectCreator::taskFailed, this,
                &SamplesPackPresenter::on_creation_failed),
        connect(&tasks_, &Pr::IProjectTaskManager::taskIncomplete, this,
                &SamplesPackPresenter::on_task_incomplete),
        connect(&sdks_, &Pk::Private::RegistrySignals::added, this,
                &SamplesPackPresenter::on_sdk_added),
        connect(&sdks_, &Pk::Private::RegistrySignals::removed, this,
                &SamplesPackPresenter::on_sdk_removed),
    };
}

// ---- Catalogue and rows ----

SamplesPackPresenter::FetchResult SamplesPackPresenter::fetchSamplesPacks()
{
    // Without a provider, an already settled future holding FetchFailed is returned, so a caller
    // always has a future to wait on.
    if (!provider_) {
        BASE_ASSERT(provider_, );
        auto [future, promise] = Base::makeFuture<tl::expected<void, Pk::Error>>();
        promise.setValue(tl::make_unexpected(Pk::Error::FetchFailed));
        return future;
    }
    // The relay hands the result to on_fetched and returns the future that the caller waits on.
    return fetches_.relay(this, provider_->fetch(),
                          [this](const Pk::Result<QVector<Pk::SamplesPack>> &result) {
                              on_fetched(result);
                          });
}

void SamplesPackPresenter::on_fetched(const Pk::Result<QVector<Pk::SamplesPack>> &result)
{
    // Both lists are emptied first, so a failed fetch leaves nothing offered for download.
    samples_packs_.clear();
    download_model_->clear();
    if (!result)
        return;
    for (const Pk::SamplesPack &pack : *result)
        samples_packs_.insert(pack.id, pack);
    // Model rows are marked and download rows appended in the order of the fetched result.
    for (const Pk::SamplesPack &pack : *result) {
        model_->markResourceAsAvailableForDownload(pack.id);
        download_model_->append(pack.id, QString::fromUtf8(pack.version), pack.name, pack.title,
                                pack.description, pack.size, pack.uncompressedSize);
    }
}

void SamplesPackPresenter::fill_samples_pack_model()
{
    // The pack view reads its row again, and leaves when it went.
    connect(model_.get(), &QAbstractItemModel::dataChanged, this, &SamplesPackPresenter::dataChanged);
    connect(model_.get(), &QAbstractItemModel::rowsRemoved, this, &SamplesPackPresenter::dataChanged);
    connect(model_.get(), &QAbstractItemModel::modelReset, this, &SamplesPackPresenter::dataChanged);
    // Each installed SDK adds the packs its samples folder describes.
    for (auto it = sdks_.begin(); it != sdks_.end(); ++it)
        fill_samples_pack_model(it.key());
}

void SamplesPackPresenter::link_listed_projects()
{
    const auto projects = projects_.projects();
    if (!projects)
        return;
    for (const Pr::IdProjectPair &pair : *projects) {
        // Only projects recorded in linked_projects_ are linked again; other projects are left
        // alone.
        if (linked_projects_.contains(pair.id))
            on_project_added(pair.id);
    }
}

void SamplesPackPresenter::fill_samples_pack_model(const QByteArray &sdk_id)
{
    const auto element = sdks_.find(sdk_id);
    if (element == sdks_.end())
        return;
    // Named by the SDK's own manifest, which came with its download or folder like any other.
    const QString &samples_meta = element->value.samplesMetaPath;
    // An SDK that names no samples folder adds no packs.
    if (samples_meta.isEmpty())
        return;
    if (!Fs::staysBelow(samples_meta)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Samples folder outside the SDK folder, no samples packs read (%1: %2)")
                   .arg(QString::fromUtf8(sdk_id), samples_meta);
        return;
    }
    // Each "*.sample" manifest in the SDK's samples folder becomes one row.
    const QString folder = Fs::join(element->path, samples_meta);
    const QStringList names = find_samples_packs(folder);
    for (const QString &name : names)
        fill_samples_pack_model(Fs::join(folder, name), element->path, sdk_id);
}

void SamplesPackPresenter::fill_samples_pack_model(const QString &manifest_path,
                                                   const QString &folder,
                                                   const QByteArray &sdk_id)
{
    const auto manifest = read_manifest(manifest_path, folder);
    if (!manifest)
        return;
    // The description is kept even when no row is added, so projectFolder and waiting
    // installations can use it before any download.
    described_packs_.insert(manifest->record.id, manifest->record);
    const QByteArray internal_id = makeInternalId(sdk_id, manifest->id);
    // A pack already linked to a project, or already shown, gets no second row; refilling after an
    // SDK is added again adds only new packs.
    if (linked_internal_ids_.contains(internal_id) || model_->find(internal_id, SamplesPack::SamplesPackModel::InternalIdRole))
        return;

    // The category and sample models take the presenter as their parent.
    auto *categories = new SamplesPack::CategoryModel(this);
    for (const SamplesPack::ManifestCategory &category : manifest->categories) {
        auto *samples = new SamplesPack::SampleModel(this);
        for (const SamplesPack::ManifestSample &sample : category.samples) {
            // A sample offers its sources only when its folder is named and exists at the time of
            // reading.
            const bool has_sources = !sample.sourcesFolder.isEmpty() && fs_.isDir(sample.sourcesFolder);
            samples->append(sample.id, sample.title, sample.description, sample.docsLink,
                            sample.tags, sample.defaultWorld, sample.contentPath, sample.runArgs,
                            sample.editArgs, has_sources);
        }
        categories->append(category.id, category.name, category.thumbnail, samples);
    }
    // The row starts marked as available for download when the fetched catalogue already lists the
    // pack.
    model_->append(manifest->id, manifest->version, internal_id, QString::fromUtf8(manifest->name),
                   manifest->title, manifest->cardImage, manifest->description,
                   manifest->repository, sdk_id, samples_packs_.contains(manifest->id), categories, 0);
    Q_EMIT dataChanged();
}

tl::optional<SamplesPack::PackManifest> SamplesPackPresenter::read_manifest(const QString &manifest_path,
                                                                         const QString &folder) const
{
    const auto bytes = fs_.readFile(manifest_path, MAX_PACK_MANIFEST_SIZE);
    // A failed read is treated as bad XML, so both cases are warned about through manifestWarning.
    auto manifest = bytes ? SamplesPack::readPackManifest(*bytes, folder)
                          : tl::make_unexpected(SamplesPack::ManifestError::BadXml);
    if (!manifest) {
        qCWarning(log_cat).noquote() << SamplesPack::manifestWarning(manifest.error(), manifest_path);
        return tl::nullopt;
    }
    // Parts the reader left out are warned about one line at a time, but they do not reject the
    // manifest.
    for (const QString &line : manifest->leftOut)
        qCWarning(log_cat).noquote() << QStringLiteral("%1 (%2)").arg(line, manifest_path);
    return std::move(*manifest);
}

// Only regular files: a link could lead anywhere.
QStringList SamplesPackPresenter::find_samples_packs(const QString &folder) const
{
    const QDir dir(folder);
    BASE_ASSERT(dir.exists(), return {});
    QStringList names;
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.sample")}, QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        // The suffix is compared again, case-sensitively, after the name filter has run.
        if (entry.suffix() == QLatin1String("sample"))
            names.append(entry.fileName());
    }
    return names;
}

QSet<QByteArray> SamplesPackPresenter::get_sdks_in_use_by_samples_pack(const QByteArray &samples_pack_id) const
{
    // An SDK is in use for the pack when it has a waiting installation, a running creation or a
    // linked project of that pack; the picker offers only the others.
    QSet<QByteArray> in_use;
    for (const InstallData &data : install_data_) {
        if (data.packId == samples_pack_id)
            in_use.insert(data.sdkId);
    }
    const auto take = [&](const QByteArray &internal_id) {
        if (packIdOf(internal_id) == samples_pack_id)
            in_use.insert(sdkIdOf(internal_id));
    };
    for (const QByteArray &internal_id : creations_)
        take(internal_id);
    for (const QByteArray &internal_id : linked_internal_ids_)
        take(internal_id);
    return in_use;
}

QAbstractItemModel *SamplesPackPresenter::getSdkModel(const QByteArray &samples_pack_id) const
{
    const auto it = samples_packs_.constFind(samples_pack_id);
    BASE_ASSERT(it != samples_packs_.end(), return nullptr);
    const QSet<QByteArray> in_use = get_sdks_in_use_by_samples_pack(samples_pack_id);
    QVector<Pk::Sdk> offered;
    for (const auto &element : sdks_) {
        if (isCompatible(element.value.version, it->version) && !in_use.contains(element.value.id))
            offered.append(element.value);
    }
    // The registry's order is a hash's: the id orders SDKs of one edition.
    std::sort(offered.begin(), offered.end(), [](const Pk::Sdk &left, const Pk::Sdk &right) {
        if (left.edition != right.edition)
            return left.edition > right.edition;
        return left.id < right.id;
    });
    QVector<std::pair<QByteArray, QString>> rows;
    for (const Pk::Sdk &sdk : std::as_const(offered))
        rows.append({sdk.id, QStringLiteral("%1 (%2)").arg(sdk.name, QString::fromUtf8(sdk.version))});
    // Created with new and no parent; the presenter keeps no pointer to it.
    return new QtExtras::KeyValueModel<QByteArray, QString>(rows);
}

QAbstractItemModel *SamplesPackPresenter::getModel() const
{
    return model_.get();
}

QAbstractItemModel *SamplesPackPresenter::getAvailableForDownloadSamplesPacks() const
{
    return download_model_.get();
}

QString SamplesPackPresenter::loadDefaultInstallationPath() const
{
    // The folder that record stored at the last install.
    return config_.getValue(QStringLiteral("samples_pack/default_installation_path")).toString();
}

QString SamplesPackPresenter::projectFolder(const QByteArray &samples_pack_id, const QByteArray &sdk_id,
                                            const QString &installation_path) const
{
    // Named as the installation's request will name it.
    const auto described = described_packs_.constFind(samples_pack_id);
    const auto listed = samples_packs_.constFind(samples_pack_id);
    const auto sdk = sdks_.find(sdk_id);
    // An unknown SDK or an empty installation path gives an empty string.
    if (sdk == sdks_.end() || installation_path.isEmpty())
        return QString();
    Pk::SamplesPack pack;
    // The pack comes from the downloaded registry first, then from an SDK's description, then from
    // the fetched catalogue; a pack found in none gives an empty string.
    if (registry_.contains(samples_pack_id))
        pack = registry_.element(samples_pack_id).value;
    else if (described != described_packs_.cend())
        pack = *described;
    else if (listed != samples_packs_.cend())
        pack = *listed;
    else
        return QString();
    return Fs::join(installation_path,
                    make_project_name(pack, make_edition(sdk->value), installation_path, NamePlace::Below));
}

QByteArray SamplesPackPresenter::makeInternalId(const QByteArray &sdk_id,
                                                const QByteArray &resource_id) const
{
    // Example: SDK "s1" and pack "p1" give "s1/p1", which sdkIdOf and packIdOf split again.
    return sdk_id + '/' + resource_id;
}

QByteArray SamplesPackPresenter::lookupSamplesPackInternalId(const QByteArray &sdk_id,
                                                             const QString &name) const
{
    return model_->lookupSamplesPackInternalId(sdk_id, name);
}

void SamplesPackPresenter::samplesPackOpened(const QByteArray &internal_id)
{
    model_->samplesPackOpened(internal_id, true);
}

QByteArray SamplesPackPresenter::getResourceId(const QByteArray &internal_id) const
{
    return model_->getResourceId(internal_id);
}

QString SamplesPackPresenter::getVersion(const QByteArray &internal_id) const
{
    return model_->getVersion(internal_id);
}

QString SamplesPackPresenter::getName(const QByteArray &internal_id) const
{
    return model_->getName(internal_id);
}

QString SamplesPackPresenter::getGithubUrl(const QByteArray &internal_id) const
{
    return model_->getGithubUrl(internal_id);
}

QAbstractItemModel *SamplesPackPresenter::getCategories(const QByteArray &internal_id) const
{
    return model_->getCategories(internal_id);
}

bool SamplesPackPresenter::isInstalled(const QByteArray &internal_id) const
{
    return model_->isInstalled(internal_id);
}

bool SamplesPackPresenter::isAvailableForDownload(const QByteArray &internal_id) const
{
    return model_->isAvailableForDownload(internal_id);
}

bool SamplesPackPresenter::isWaiting(const QByteArray &samples_pack_id) const
{
    const bool downloaded = registry_.contains(samples_pack_id);
    // Before the download every installation of the pack counts as waiting; after it, only one
    // whose project request is not running.
    return std::any_of(install_data_.cbegin(), install_data_.cend(), [&](const InstallData &data) {
        return data.packId == samples_pack_id && (!downloaded || !creations_.contains(data.projectId));
    });
}

bool SamplesPackPresenter::isBeingMade(const QByteArray &samples_pack_id) const
{
    // True while any running creation carries the pack in its internal id.
    return std::any_of(creations_.cbegin(), creations_.cend(),
                       [&](const QByteArray &internal_id) { return packIdOf(internal_id) == samples_pack_id; });
}

// ---- Installation ----

// The project's request is made at once, so that the projects page follows the pack's download.
bool SamplesPackPresenter::install(const QByteArray &id, const QByteArray &sdk_id,
                                   const QString &installation_path)
{
    // A pack already linked to a project for this SDK is not installed a second time.
    if (linked_internal_ids_.contains(makeInternalId(sdk_id, id)))
        return false;
    // Each install gets a new project id, so two installs of one pack wait separately.
    const InstallData data{id, sdk_id, installation_path, Pr::Project::generateProjectId(), QString()};
    // A download is queued only when neither the registry nor the service holds the pack; a
    // refused queue has already been reported, and nothing is recorded.
    if (!registry_.contains(id) && !service_.contains(id) && !queue_download(data))
        return false;
    // Recorded before the projects are made, because make_waiting_projects makes only ids that are
    // still in install_data_.
    record(data);
    make_waiting_projects([&](const InstallData &waiting) { return waiting.projectId == data.projectId; });
    return true;
}

bool SamplesPackPresenter::queue_download(const InstallData &data)
{
    const auto listed = samples_packs_.constFind(data.packId);
    // When the catalogue lacks the pack, a pack holding only the id and the cross-platform OS type
    // is queued, and the error message gets its default sizes.
    Pk::SamplesPack pack;
    if (listed != samples_packs_.cend()) {
        pack = *listed;
    } else {
        pack.id = data.packId;
        pack.osType = Utils::OsType::Cross;
    }
    const Pk::Result<void> queued = service_.install(pack, data.installationPath);
    if (!queued)
        showInstallError(notify_, tr("Samples Installation Error"), queued.error(), pack.size,
                         pack.uncompressedSize);
    return queued.has_value();
}

void SamplesPackPresenter::record(const InstallData &data)
{
    install_data_.append(data);
    store_waiting_installations();
    // The folder becomes the default offered for the next install.
    config_.setValue(QStringLiteral("samples_pack/default_installation_path"), data.installationPath);
}

bool SamplesPackPresenter::has_waiting_installation(const QByteArray &samples_pack_id) const
{
    return std::any_of(install_data_.cbegin(), install_data_.cend(),
                       [&](const InstallData &data) { return data.packId == samples_pack_id; });
}

void SamplesPackPresenter::drop_waiting_installation(const QString &project_id)
{
    const auto before = install_data_.size();
    install_data_.erase(std::remove_if(install_data_.begin(), install_data_.end(),
                                       [&](const InstallData &data) { return data.projectId == project_id; }),
                        install_data_.end());
    // Writes only when an entry was actually removed.
    if (install_data_.size() != before)
        store_waiting_installations();
}

// Only the pack asked for is taken: under another id it would serve no waiting installation.
void SamplesPackPresenter::on_installed(const QByteArray &id, const QString &folder)
{
    const QByteArray given = downloaded_pack_id(folder);
    // An empty id, from a manifest that cannot be read, is passed on to the registry import, which
    // reports its own error.
    if (!given.isEmpty() && given != id) {
        qCWarning(log_cat).noquote() << "The download of the samples pack" << QString::fromUtf8(id)
                                     << "brought the samples pack" << QString::fromUtf8(given) << "in" << folder;
        discard_download(id, folder,
                         tr("The downloaded samples pack is %1, not %2 as asked for.")
                             .arg(QString::fromUtf8(given).toHtmlEscaped(), QString::fromUtf8(id).toHtmlEscaped()));
        return;
    }
    const Pk::Result<QByteArray> imported = registry_.import(folder);
    if (!imported)
        discard_download(id, folder,
                         map_import_error(imported.error(), std::numeric_limits<unsigned long long>::max()));
}

QByteArray SamplesPackPresenter::downloaded_pack_id(const QString &folder) const
{
    const auto bytes = fs_.readFile(Fs::join(folder, QStringLiteral("manifest")), MAX_PACK_MANIFEST_SIZE);
    pugi::xml_document document;
    // A missing, oversized or malformed manifest, or one that is not a samples pack, gives an
    // empty id.
    if (!bytes || !document.load_buffer(bytes->constData(), static_cast<size_t>(bytes->size())))
        return {};
    const Pk::Result<Pk::SamplesPack> pack = Pk::Private::toSamplesPack(document);
    return pack ? pack->id : QByteArray();
}

// The projects' requests would wait for the pack for ever: they end without a word of their own,
// the reason being this one.
void SamplesPackPresenter::discard_download(const QByteArray &samples_pack_id, const QString &folder,
                                            const QString &reason)
{
    // The project ids are collected before end_waiting_installations removes their entries, which
    // the collection needs.
    discardUnpackedFolder(fs_, folder, service_.subdirName());
    QStringList requests;
    for (const InstallData &data : std::as_const(install_data_)) {
        if (data.packId == samples_pack_id && creations_.contains(data.projectId))
            requests << data.projectId;
    }
    // with_requests ends even the installations whose project request is running; those requests
    // are then cancelled one by one.
    end_waiting_installations(samples_pack_id, true);
    for (const QString &project_id : std::as_const(requests))
        creator_.cancel(project_id);
    notify_.error(tr("Installing Samples"), reason);
}

// Every waiting installation of the pack waited for this one download: a stop ends them, and so
// does an unpacking that failed, of which no pack can come. A project's request follows the
// download itself and says so.
void SamplesPackPresenter::on_dequeued(const Pk::Task *task)
{
    if (!task)
        return;
    if (task->state() == Pk::Task::State::Stopped) {
        // A stop ends only the installations without a running request; the requests follow the
        // download themselves.
        end_waiting_installations(task->id(), false);
    } else if (task->type() == Pk::Task::Type::Unzip && task->state() == Pk::Task::State::Failed
               && end_waiting_installations(task->id(), false) > 0) {
        notify_.error(tr("Installing Samples"), tr("The downloaded samples pack %1 could not be unpacked.")
                                                     .arg(task->name().toHtmlEscaped()));
    }
}

int SamplesPackPresenter::end_waiting_installations(const QByteArray &samples_pack_id, bool with_requests)
{
    const auto before = install_data_.size();
    install_data_.erase(std::remove_if(install_data_.begin(), install_data_.end(),
                                       [&](const InstallData &data) {
                                           // With with_requests false, an installation whose
                                           // project request is running is kept.
                                           return data.packId == samples_pack_id
                                                  && (with_requests || !creations_.contains(data.projectId));
                                       }),
                        install_data_.end());
    // Example: three installations of the pack, one with a running request, with_requests false:
    // two are removed and 2 is returned.
    const int ended = int(before - install_data_.size());
    if (ended > 0)
        store_waiting_installations();
    return ended;
}

void SamplesPackPresenter::on_pack_added(const QByteArray &id)
{
    make_waiting_projects([&](const InstallData &data) { return data.packId == id; });
}

void SamplesPackPresenter::on_sdk_added(const QByteArray &sdk_id)
{
    fill_samples_pack_model(sdk_id);
    link_existing_projects(sdk_id);
    make_waiting_projects([&](const InstallData &data) { return data.sdkId == sdk_id; });
}

// A request may end, and take its installation with it, while the next one is made: the ids still
// waiting are looked up again only after the list has changed.
void SamplesPackPresenter::make_waiting_projects(const std::function<bool(const InstallData &)> &concerned)
{
    // The loop runs over a copy, since making a project can remove entries from install_data_.
    const QVector<InstallData> waiting = install_data_;
    QSet<QString> still_waiting;
    // -1 forces the first build of the set. Later it is rebuilt only when the list size has
    // changed: after one removal, 3 becomes 2 and the ids are read again.
    int seen = -1;
    for (const InstallData &data : waiting) {
        // Skipped entries are those not concerned, those already running or those whose SDK is not
        // installed; they keep waiting.
        if (!concerned(data) || creations_.contains(data.projectId) || !sdks_.contains(data.sdkId))
            continue;
        if (seen != install_data_.size()) {
            still_waiting.clear();
            for (const InstallData &left : std::as_const(install_data_))
                still_waiting.insert(left.projectId);
            seen = install_data_.size();
        }
        if (still_waiting.contains(data.projectId))
            make_waiting_project(data);
    }
}

// The pack as downloaded, else as the SDKs describe it: the request waits for the download.
void SamplesPackPresenter::make_waiting_project(const InstallData &data)
{
    // A request of an earlier session is still queued, or its project was made meanwhile.
    if (creator_.isBeingCreated(data.projectId)) {
        // Marked as running without making a new request.
        creations_.insert(data.projectId, makeInternalId(data.sdkId, data.packId));
        return;
    }
    // Made, and maybe linked by a session that ended before its link was written.
    if (projects_.find(data.projectId)) {
        // The installation is dropped before the link, so it is not made again.
        drop_waiting_installation(data.projectId);
        on_project_added(data.projectId);
        return;
    }
    // A registered pack whose folder has lost its manifest counts as not downloaded;
    // check_pack_folder has already queued it again.
    const bool downloaded = registry_.contains(data.packId) && check_pack_folder(data.packId, data);
    const auto described = described_packs_.constFind(data.packId);
    // With nothing to build the project from, the installation keeps waiting.
    if (!downloaded && described == described_packs_.cend())
        return;
    const Pk::SamplesPack pack = downloaded ? registry_.element(data.packId).value : *described;
    // Not downloaded and not queued: a download is queued, and when the service refuses it the
    // installation is dropped.
    if (!downloaded && !service_.contains(data.packId) && !queue_download(data)) {
        drop_waiting_installation(data.projectId);
        return;
    }
    create_project(data, pack, sdks_.element(data.sdkId).value);
}

void SamplesPackPresenter::on_sdk_removed(const QByteArray &sdk_id)
{
    // Each project made from a pack of the removed SDK is removed before the SDK's rows go.
    const auto installed = model_->findInstalledSamplesForSdk(sdk_id);
    for (const auto &[internal_id, project_id] : installed)
        remove_project(internal_id, project_id);
    model_->removeBySdkId(sdk_id);
}

bool SamplesPackPresenter::check_pack_folder(const QByteArray &samples_pack_id, const InstallData &data)
{
    const QString folder = registry_.element(samples_pack_id).path;
    if (fs_.isFile(Fs::join(folder, QStringLiteral("manifest"))))
        return true;
    qCWarning(log_cat).noquote() << "The downloaded samples pack" << QString::fromUtf8(samples_pack_id)
                                 << "is gone from" << folder << "and is downloaded again";
    // Removing the registry entry lets the pack be downloaded and registered again.
    registry_.remove(samples_pack_id);
    // The installation keeps waiting, now for the new download.
    if (!service_.contains(samples_pack_id))
        queue_download(data);
    return false;
}

void SamplesPackPresenter::uninstall_package(const QByteArray &samples_pack_id)
{
    if (!registry_.contains(samples_pack_id))
        return;
    const auto element = registry_.element(samples_pack_id);
    // Removed from the registry before the uninstall starts, and the config is synced in between.
    registry_.remove(samples_pack_id);
    // The links are on disk before the folder starts to go: a kill in the removal must not leave
    // the project unlinked and its row offering the pack again.
    config_.sync();
    service_.uninstall(element.value, element.path);
}

void SamplesPackPresenter::reinstall(const QByteArray &internal_id, const QByteArray &sdk_id,
                                     const QString &installation_path, bool save_project)
{
    // Both ids are read before any removal changes the model.
    const QByteArray pack_id = model_->getResourceId(internal_id);
    const QString project_id = model_->getProjectId(internal_id);
    const auto project_path = projects_.findPath(project_id);
    BASE_ASSERT(project_path, return);
    // With save_project, the project is removed from the pack through remove_project and the
    // install starts at once; otherwise the install waits in reinstall_data_, keyed by project id,
    // until the project's uninstall has run.
    if (save_project) {
        remove_project(internal_id, project_id);
        install(pack_id, sdk_id, installation_path);
        return;
    }
    // Armed only while the removal runs: a refused one has said so, and a later deletion of the
    // project by the user must not install anything.
    reinstall_data_.insert(project_id, InstallData{pack_id, sdk_id, installation_path, QString(), QString()});
    if (!uninstall_project(internal_id))
        reinstall_data_.remove(project_id);
}

// Turns a package error into the user's message; size is used only for NotEnoughSpace.
QString SamplesPackPresenter::map_import_error(Pk::Error error, unsigned long long size) const
{
    switch (error) {
    case Pk::Error::NotFound:
        return tr("Couldn't uninstall samples.");
    case Pk::Error::AlreadyExists:
        return tr("A package with the same ID or filepath already exists.");
    case Pk::Error::ManifestNotFound:
        return tr("Manifest file not found or is inaccessible. Please ensure the file exists and "
                  "that you have the necessary permissions to access it.");
    case Pk::Error::InvalidPackage:
    case Pk::Error::UnknownEditionOrType:
    case Pk::Error::WrongResource:
    case Pk::Error::ManifestParseError:
    case Pk::Error::InvalidTaskRecord:
        return tr("Invalid file format or the file is broken.");
    case Pk::Error::WrongOs:
        return tr("The samples folder is invalid. This samples pack is intended for other "
                  "Operating System.");
    case Pk::Error::FetchFailed:
        return tr("An error occurred while downloading samples from the remote server.");
    case Pk::Error::NotEnoughSpace: {
        const unsigned long long total_size = size;
        // A zero size gives the general message without an amount.
        BASE_ASSERT(total_size > 0, return tr("Insufficient hard disk space."));
        return tr("At least %1 of free space is required.").arg(Utils::bytesToString(total_size));
    }
    case Pk::Error::FolderUnavailable:
        return tr("The target installation folder is unavailable. Make sure the folder exists and "
                  "that you have sufficient permissions to access it.");
    case Pk::Error::AlreadyQueued:
        return tr("Samples are already installed.");
    }
    // Reached only for a value outside the enumerators; it gives an empty string.
    BASE_ASSERT(false, return {});
}

} // namespace App
