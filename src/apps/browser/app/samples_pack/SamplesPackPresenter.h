#pragma once

#include <base/Future.h>
#include <browser/app/package/CatalogueFetches.h>
#include <browser/app/samples_pack/WaitingInstallations.h>
#include <package/Error.h>
#include <package/SamplesPack.h>
#include <package/Sdk.h>
#include <project/Config.h>
#include <project/Project.h>
#include <project/ProjectTaskData.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <tl/optional.hpp>

#include <functional>
#include <memory>

namespace Cf {
class IConfigFile;
}
namespace Fs {
class IFileSystem;
}
namespace Nav {
class INavigationService;
}
namespace Pk {
class SamplesPackProvider;
class SamplesPackRegistry;
class SamplesPackService;
class SdkRegistry;
class Task;
} // namespace Pk
namespace Pr {
class IProjectTaskManager;
class ProjectManager;
class ProjectRunner;
} // namespace Pr
namespace Sttgs {
class Settings;
}
namespace Utils {
class INotifyService;
}

namespace App {

class ProjectCreator;

namespace SamplesPack {
struct PackManifest;
class SamplesPackAvailableForDownloadModel;
class SamplesPackModel;
} // namespace SamplesPack

// The samples pack page ("SamplesPack"): the packs every installed SDK describes, which of them
// the web service offers, and one project per pack and SDK. An installation hands the creation of
// its project to the project creator as soon as its SDK is there, and the creator's request waits
// for the downloaded pack, so that the projects page follows the download; once the project exists
// the downloaded pack goes. The installations, until their projects exist, and which projects came
// from packs outlive restarts in the configuration file. Built once; the references belong
// to the composition root and outlive it. GUI thread only.
class SamplesPackPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ getModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *availableForDownloadSamplesPacks
                   READ getAvailableForDownloadSamplesPacks CONSTANT)

public:
    using InstallData = WaitingInstallation;
    using FetchResult = std::shared_ptr<Base::Future<tl::expected<void, Pk::Error>>>;

    SamplesPackPresenter(Pk::SamplesPackRegistry &registry, Pk::SamplesPackService &service,
                         Pk::SdkRegistry &sdks, Pr::ProjectManager &projects,
                         const Pr::ProjectRunner &runner, Pr::IProjectTaskManager &tasks,
                         ProjectCreator &creator, Utils::INotifyService &notify,
                         Nav::INavigationService &navigation, Sttgs::Settings &settings,
                         Cf::IConfigFile &config, Fs::IFileSystem &fs, QObject *parent = nullptr);
    ~SamplesPackPresenter() override;

    // Session start: the waiting installations and linked projects come back, the rows are read
    // from the installed SDKs and the service starts.
    void init(std::unique_ptr<Pk::SamplesPackProvider> provider);
    // The future ends once the catalogue is taken in.
    FetchResult fetchSamplesPacks();
    // Turns each pack folder into a project in place.
    void import(const QStringList &folders);
    void import(const QString &folder);
    // Session end.
    void deinit();

    QAbstractItemModel *getModel() const;
    QAbstractItemModel *getAvailableForDownloadSamplesPacks() const;

    // True when the project is being made or waits for its pack; a refusal is shown.
    Q_INVOKABLE bool install(const QByteArray &id, const QByteArray &sdk_id,
                             const QString &installation_path);
    Q_INVOKABLE void reinstall(const QByteArray &internal_id, const QByteArray &sdk_id,
                               const QString &installation_path, bool save_project);
    // The SDKs a project of the pack may be made for; null for a pack the catalogue lacks.
    Q_INVOKABLE QAbstractItemModel *getSdkModel(const QByteArray &samples_pack_id) const;
    Q_INVOKABLE QString loadDefaultInstallationPath() const;
    // The folder that a project of the pack for the SDK would get below the folder, as things
    // stand; empty for a pack the catalogue lacks, an SDK that is not installed or no folder.
    Q_INVOKABLE QString projectFolder(const QByteArray &samples_pack_id, const QByteArray &sdk_id,
                                      const QString &installation_path) const;
    Q_INVOKABLE QByteArray makeInternalId(const QByteArray &sdk_id,
                                          const QByteArray &resource_id) const;
    Q_INVOKABLE QByteArray lookupSamplesPackInternalId(const QByteArray &sdk_id,
                                                       const QString &name) const;
    Q_INVOKABLE void samplesPackOpened(const QByteArray &internal_id);
    Q_INVOKABLE QByteArray getResourceId(const QByteArray &internal_id) const;
    Q_INVOKABLE QString getVersion(const QByteArray &internal_id) const;
    Q_INVOKABLE QString getName(const QByteArray &internal_id) const;
    Q_INVOKABLE QString getGithubUrl(const QByteArray &internal_id) const;
    // Still owned by the row.
    Q_INVOKABLE QAbstractItemModel *getCategories(const QByteArray &internal_id) const;
    Q_INVOKABLE bool isInstalled(const QByteArray &internal_id) const;
    Q_INVOKABLE bool isAvailableForDownload(const QByteArray &internal_id) const;
    // Whether an installation of the pack waits for its download or its SDK.
    Q_INVOKABLE bool isWaiting(const QByteArray &samples_pack_id) const;
    // Whether a project of the pack is being made from its download.
    Q_INVOKABLE bool isBeingMade(const QByteArray &samples_pack_id) const;

    // Opens only a relative path that stays inside the project folder.
    Q_INVOKABLE void openContent(const QByteArray &internal_id, const QString &rel_path);
    Q_INVOKABLE void showProject(const QByteArray &internal_id);
    // Opens only when both ids are single path components.
    Q_INVOKABLE void openSource(const QByteArray &internal_id, const QByteArray &category_id,
                                const QByteArray &sample_id);
    Q_INVOKABLE void run(const QByteArray &internal_id, const QString &world, const QString &args);
    Q_INVOKABLE void edit(const QByteArray &internal_id, const QString &world, const QString &args);

Q_SIGNALS:
    void dataChanged();

private:
    // Catalogue and rows.
    void on_fetched(const Pk::Result<QVector<Pk::SamplesPack>> &result);
    void fill_samples_pack_model();
    // The links stored, for the projects the project list has.
    void link_listed_projects();
    void fill_samples_pack_model(const QByteArray &sdk_id);
    void fill_samples_pack_model(const QString &manifest_path, const QString &folder,
                                 const QByteArray &sdk_id);
    QStringList find_samples_packs(const QString &folder) const;
    // The manifest, or none after its warning.
    tl::optional<SamplesPack::PackManifest> read_manifest(const QString &manifest_path,
                                                          const QString &folder) const;
    QSet<QByteArray> get_sdks_in_use_by_samples_pack(const QByteArray &samples_pack_id) const;

    // Installation.
    void connect_signals();
    // Links the projects and requests the waiting installations' projects, once the project list
    // is there.
    void restore_projects();
    // Writes the waiting installations, but not while the restore changes them.
    void store_waiting_installations();
    // The download alone; a refusal is shown.
    bool queue_download(const InstallData &data);
    void record(const InstallData &data);
    bool has_waiting_installation(const QByteArray &samples_pack_id) const;
    void drop_waiting_installation(const QString &project_id);
    void name_waiting_installation(const QString &project_id, const QString &name);
    void on_installed(const QByteArray &id, const QString &folder);
    // The pack id that the manifest in the folder gives, read as the registry reads it; empty when
    // it gives none.
    QByteArray downloaded_pack_id(const QString &folder) const;
    // A download that cannot become the pack: its folder goes, the installations that waited for
    // it end and the user reads why.
    void discard_download(const QByteArray &samples_pack_id, const QString &folder, const QString &reason);
    void on_dequeued(const Pk::Task *task);
    // Those whose project's request is queued too only `with_requests`; how many ended.
    int end_waiting_installations(const QByteArray &samples_pack_id, bool with_requests);
    void on_pack_added(const QByteArray &id);
    void on_sdk_added(const QByteArray &sdk_id);
    void on_sdk_removed(const QByteArray &sdk_id);
    // Requests the project of every concerned installation whose SDK is there and whose pack is
    // downloaded or described by an SDK, unless it is requested already.
    void make_waiting_projects(const std::function<bool(const InstallData &)> &concerned);
    void make_waiting_project(const InstallData &data);
    // Stops or removes the pack's download once no installation needs it.
    void release_pack(const QByteArray &samples_pack_id);
    // False when the pack's folder lost its manifest: the registry forgets it and the download
    // is asked for again.
    bool check_pack_folder(const QByteArray &samples_pack_id, const InstallData &data);
    void uninstall_package(const QByteArray &samples_pack_id);
    QString map_import_error(Pk::Error error, unsigned long long size) const;

    // Projects.
    void create_project(const InstallData &data, const Pk::SamplesPack &pack, const Pk::Sdk &sdk);
    Pr::Config make_config(const Pk::SamplesPack &pack, const Pk::Sdk &sdk,
                           const QString &name, const QString &folder) const;
    // Where the project goes: into a new folder below the given one, or into the given one.
    enum class NamePlace { Below, InPlace };
    // "<name>_<version>_<edition>" with "_" for a blank and "-" for every other character that the
    // project name rule refuses ("." among them), then "_2", "_3", ... until no entry of the folder
    // and no creation in flight has it. In place, a name whose project file the folder holds
    // already is the project's own.
    QString make_project_name(const Pk::SamplesPack &pack, const QString &edition,
                              const QString &folder, NamePlace place) const;
    static QString make_edition(const Pk::Sdk &sdk);
    void add_project(const QByteArray &internal_id, const QString &project_id);
    void remove_project(const QByteArray &internal_id, const QString &project_id);
    // False after the refusal is shown.
    bool uninstall_project(const QByteArray &internal_id);
    void on_task_incomplete(const QString &project_id);
    void link_existing_projects(const QByteArray &sdk_id);
    void init_projects();
    void flush_projects() const;
    void deinit_projects();
    void on_project_added(const QString &project_id);
    void on_project_removed(const QString &project_id);
    void on_creation_finished(const QString &project_id);
    void on_creation_cancelled(const QString &project_id);
    void on_creation_failed(const QString &project_id);
    // Forgets the request and its installation; the pack id, empty for a request of another page.
    QByteArray end_creation(const QString &project_id);
    // The row's project folder, after the soft assertion "project_path" when there is none.
    QString project_folder(const QByteArray &internal_id) const;
    void start(const QByteArray &internal_id, const QString &world, const QString &args,
               bool editor);

    // Folder import.
    bool save_project(const Pr::Project &project, const QString &path) const;

    Pk::SamplesPackRegistry &registry_;
    Pk::SamplesPackService &service_;
    Pk::SdkRegistry &sdks_;
    Pr::ProjectManager &projects_;
    const Pr::ProjectRunner &runner_;
    Pr::IProjectTaskManager &tasks_;
    ProjectCreator &creator_;
    Utils::INotifyService &notify_;
    Nav::INavigationService &navigation_;
    Sttgs::Settings &settings_;
    Cf::IConfigFile &config_;
    Fs::IFileSystem &fs_;

    std::unique_ptr<Pk::SamplesPackProvider> provider_;
    QHash<QByteArray, Pk::SamplesPack> samples_packs_;
    // The packs as the installed SDKs describe them, by pack id: what a project takes before its
    // pack is downloaded.
    QHash<QByteArray, Pk::SamplesPack> described_packs_;
    std::unique_ptr<SamplesPack::SamplesPackModel> model_;
    std::unique_ptr<SamplesPack::SamplesPackAvailableForDownloadModel> download_model_;
    // Oldest first; each until its project exists or its request ends.
    QVector<InstallData> install_data_;
    bool restoring_ = false;
    QHash<QString, InstallData> reinstall_data_;
    // The project requests queued in the creator, by project id, with their internal ids.
    QHash<QString, QByteArray> creations_;
    QSet<QByteArray> linked_internal_ids_;
    QSet<QString> linked_projects_;
    QVector<QMetaObject::Connection> connections_;
    CatalogueFetches fetches_;
};

} // namespace App
