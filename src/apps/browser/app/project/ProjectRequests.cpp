// The requests that the project dialogs make of the presenter: completing and checking a
// configuration, then queueing it with the project creator.
#include "NamesInMessages.h"
#include "ProjectErrorText.h"
#include "ProjectPresenter.h"

#include <browser/app/project_creator/ProjectCreator.h>
#include <browser/app/project_creator/SavedProjectRequests.h>
#include <browser/app/settings/SettingsPresenter.h>

#include <base/SoftAssert.h>
#include <fs/IFileSystem.h>
#include <fs/Place.h>
#include <fs/Utils.h>
#include <package/SdkProvider.h>
#include <project/EditsSince.h>
#include <project/NameRules.h>
#include <project/Rules.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>
#include <project/registry/ProjectNesting.h>
#include <utils/OsType.h>
#include <utils/UniqueString.h>
#include <utils/notify/INotifyService.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace App {
namespace {

// Holds anything at all, hidden entries included: such a folder is the user's.
bool holdsEntries(const QString &folder)
{
    // QDir::isEmpty with these filters counts files, folders, hidden and system entries but not
    // "." and "..", so a folder holding nothing but a hidden file still counts as holding entries.
    return !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                 | QDir::System);
}

// The enum is cast through qint32 to OR in the Content bit. For example, None with migrate_content
// true gives Content alone, and with migrate_content false the flags come back unchanged.
Pr::MigrationFlags withContent(Pr::MigrationFlags flags, bool migrate_content)
{
    if (!migrate_content)
        return flags;
    return static_cast<Pr::MigrationFlags>(static_cast<qint32>(flags)
                                           | static_cast<qint32>(Pr::MigrationFlags::Content));
}

// A new project without a display name shows its name as typed.
void nameShownAsTyped(Pr::Config &config)
{
    // This runs before normalize_config in the create tasks, so "  My Game " keeps its space as
    // the display name "My Game" while the name itself later becomes "My_Game".
    if (config.displayName.isEmpty())
        config.displayName = config.name.trimmed();
}

bool isPluginIdentifier(const QString &name)
{
    // The pattern takes a letter or underscore first, then up to 254 more letters, digits or
    // underscores, so at most 255 characters. "_Tools" and "Gun2" match; "2Gun", "my-plugin" and
    // the empty string do not. The expression is static, so it is compiled once.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z_0-9]{0,254}$"));
    return identifier.match(name).hasMatch();
}

} // namespace

// Only the plugins the config turns on are checked. Names are tested before vendors, so when both
// are bad the name message wins. An empty result means the config is accepted.
QString ProjectPresenter::check_template_plugin_names(const Pr::Config &config)
{
    // With editorPlugin false, its name is never looked at, even if it is empty.
    const bool names = (!config.editorPlugin || isPluginIdentifier(config.editorPluginName))
                       && (!config.enginePlugin || isPluginIdentifier(config.enginePluginName));
    if (!names)
        return QObject::tr("Plugin name should be a valid identifier");
    const bool vendors = (!config.editorPlugin || isPluginIdentifier(config.editorPluginVendor))
                         && (!config.enginePlugin || isPluginIdentifier(config.enginePluginVendor));
    if (!vendors)
        return QObject::tr("Plugin vendor should be a valid identifier");
    return {};
}

// For example, name " my game " becomes "my_game". Callers that join path and name must call this
// first, so the joined folder carries the cleaned name.
void ProjectPresenter::normalize_config(Pr::Config &config) const
{
    config.name = config.name.trimmed();
    const QString trimmedPath = config.path.trimmed();
    // The trimmed path is taken only when the path as typed is not an existing folder, so a real
    // folder whose name ends in a space is kept as typed.
    if (config.path != trimmedPath && !m_fs.isDir(config.path))
        config.path = trimmedPath;
    config.name.replace(QLatin1Char(' '), QLatin1Char('_'));
    for (QString &plugin : config.plugins)
        Pr::normalizePluginName(plugin);
}

// The checks run on a copy, so the caller's config is untouched. The order is: name, path syntax,
// plugin identifiers, then the target folder. An empty result is acceptance. As a side effect, the
// target folder is created when it is missing.
QString ProjectPresenter::validateProject(const Pr::Config &request)
{
    Pr::Config config = request;
    normalize_config(config);
    if (const QString refused = Private::typedNameRefusal(config.name); !refused.isEmpty())
        return refused;
    if (const auto valid = Pr::isValidFilePath(config.path); !valid)
        return Private::mapFilePathError(valid.error());
    if (const QString refused = check_template_plugin_names(config); !refused.isEmpty())
        return refused;
    const QString folder = Fs::join(config.path, config.name);
    if (const QString refused = folder_refusal(config.name, folder); !refused.isEmpty())
        return refused;
    // folder_refusal has already let an existing folder through only when it is empty, so it is
    // reused as it is.
    if (m_fs.isDir(folder))
        return {};
    if (!m_fs.mkDir(folder))
        return QObject::tr("Target project location is unavailable.");
    // Recorded so that remove_made_folder deletes only folders that this presenter made itself.
    m_madeFolders.insert(folder);
    return {};
}

// An empty result means the folder may be used, and that includes a folder that does not exist
// yet. A duplicate project is reported before nesting inside a pending creation, that before
// nesting among listed projects, and the folder's own contents last.
QString ProjectPresenter::folder_refusal(const QString &name, const QString &folder) const
{
    if (m_projects.findByPath(folder) || is_being_created(name, folder))
        return QObject::tr("You already have project %1 in this location").arg(Private::isolatedName(name));
    // A cancel of that creation would meet this project in its folder.
    if (const QString creation = creation_holding(folder); !creation.isEmpty())
        return QObject::tr("This location is inside project %1, which is being created.")
            .arg(Private::isolatedName(creation));
    // This runs only after the pending creations have been checked, so a creation that holds the
    // folder is named in place of any listed project.
    if (const QString nested = Private::nestedFolderRefusal(Pr::folderNesting(m_projects, folder)); !nested.isEmpty())
        return nested;
    // A creation takes only an empty folder: one that holds anything is the user's.
    if (m_fs.isDir(folder))
        return holdsEntries(folder) ? QObject::tr("Target project location is not empty") : QString();
    // A plain file already sits at the path where the project folder would go.
    if (m_fs.isFile(folder))
        return QObject::tr("Target project location is unavailable.");
    return {};
}

// This gives live feedback while the user types. An empty name, or a path that Pr::isValidFilePath
// rejects, gives no warning here; validateProject reports the path error itself.
QString ProjectPresenter::projectFolderWarning(const QString &location, const QString &name) const
{
    Pr::Config config;
    config.name = name;
    config.path = location;
    normalize_config(config);
    if (config.name.isEmpty())
        return {};
    if (const QString refused = Private::typedNameRefusal(config.name); !refused.isEmpty())
        return refused;
    if (!Pr::isValidFilePath(config.path))
        return {};
    return folder_refusal(config.name, Fs::join(config.path, config.name));
}

// The folder is derived the same way validateProject derives it. For example, location "games"
// with name " my game " joins "games" and "my_game".
QString ProjectPresenter::projectFolder(const QString &location, const QString &name) const
{
    Pr::Config config;
    config.name = name;
    config.path = location;
    normalize_config(config);
    return Fs::join(config.path, config.name);
}

// Queued creations and held-back saved requests are both searched. Their configuration.path is
// already the full project folder, because the create tasks join path and name before queueing.
// The first request found is named.
QString ProjectPresenter::creation_holding(const QString &folder) const
{
    const QVector<ProjectCreator::CreateRequest> requests =
        m_creator.pendingCreates() + m_savedRequests.heldBackCreates();
    Fs::PlaceCheck places;
    for (const ProjectCreator::CreateRequest &request : requests) {
        // One that cannot be told apart is taken as holding it.
        if (places.nesting(folder, request.configuration.path) != Fs::Nesting::Elsewhere)
            return request.configuration.name;
    }
    return {};
}

// The creator answers for queued work. Held-back requests match only on an equal name together
// with the same place, which Fs::isSamePlace compares rather than the text of the paths.
bool ProjectPresenter::is_being_created(const QString &name, const QString &folder) const
{
    if (m_creator.isBeingCreated(name, folder))
        return true;
    const QVector<ProjectCreator::CreateRequest> heldBack = m_savedRequests.heldBackCreates();
    return std::any_of(heldBack.cbegin(), heldBack.cend(), [&](const ProjectCreator::CreateRequest &request) {
        return request.configuration.name == name && Fs::isSamePlace(request.configuration.path, folder);
    });
}

// QSet::remove returns true only for a folder this presenter recorded, so any other folder is
// never deleted, and the record is dropped even when the folder is kept.
void ProjectPresenter::remove_made_folder(const QString &folder)
{
    // Only while it is still empty, whatever went into it meanwhile.
    if (m_madeFolders.remove(folder) && m_fs.isDir(folder) && !holdsEntries(folder))
        m_fs.removeDir(folder);
}

// The order matters. The display name is taken before normalization, and the path is joined after
// it, so it ends in the cleaned name. Duplicate plugins are dropped. An id and a default world are
// filled in only when missing. The file path is derived last, from the finished config, and no
// demo is passed.
void ProjectPresenter::createNewProjectTask(Pr::Config config)
{
    nameShownAsTyped(config);
    normalize_config(config);
    config.path = Fs::join(config.path, config.name);
    config.plugins.removeDuplicates();
    config.videoSettings = m_settings.toVideoSettings();
    if (config.id.isEmpty())
        config.id = Pr::Project::generateProjectId();
    if (config.defaultWorld.isEmpty())
        config.defaultWorld = config.name;
    // With this API, templates Empty and Vr become EmptyDnc and VrDnc; any other template is left
    // as chosen.
    if (config.appApi == Pr::AppApi::Cs_Dnc) {
        for (Pr::AppTemplate &appTemplate : config.appTemplates) {
            if (appTemplate == Pr::AppTemplate::Empty)
                appTemplate = Pr::AppTemplate::EmptyDnc;
            else if (appTemplate == Pr::AppTemplate::Vr)
                appTemplate = Pr::AppTemplate::VrDnc;
        }
    }
    store_default_settings(config);
    const QString projectFile = Pr::makeNewProjectFilepath(config);
    m_creator.create(ProjectCreator::CreateRequest{std::move(config), projectFile, tl::nullopt});
}

// Unlike a new project, the id is always regenerated. The demo is found by demoId; when none
// matches, the assertion returns before anything is tracked or queued. The id goes into
// m_trackedTaskIds just before the request goes to the creator.
void ProjectPresenter::createCopyDemoTask(Pr::Config config)
{
    nameShownAsTyped(config);
    normalize_config(config);
    config.id = Pr::Project::generateProjectId();
    config.path = Fs::join(config.path, config.name);
    config.videoSettings = m_settings.toVideoSettings();
    const auto demo = m_packages.findDemoById(QString::fromLatin1(config.demoId));
    BASE_ASSERT(demo, return );
    store_default_settings(config);
    m_trackedTaskIds.insert(config.id);
    const QString projectFile = Pr::makeNewProjectFilepath(config);
    m_creator.create(ProjectCreator::CreateRequest{std::move(config), projectFile, *demo});
}

// Returns true once it has warned the user, so callers simply return. False means the name stored
// in the project file can be written.
bool ProjectPresenter::refuse_unwritable_name(const Pr::Project &project)
{
    if (Pr::isWritableProjectName(project.settings.name))
        return false;
    m_notifier.warning(QObject::tr("Project Configuration Failed"),
                       QObject::tr("the project name is not a valid file name"));
    return true;
}

// The project must be both listed and known by file path. When the file cannot be read, the user
// is warned with the project, its folder (empty when unknown), the reason, and the outcome
// sentence the caller supplies, and nothing is returned.
tl::optional<Pr::ProjectRecord> ProjectPresenter::record_to_change(const QString &id, const QString &title,
                                                                  const QString &outcome)
{
    const auto listed = m_projects.find(id);
    const auto file = m_projects.findProjectFilepath(id);
    BASE_ASSERT(listed && file, return tl::nullopt);
    // The list of the files the program placed comes from this one read: another project's file,
    // or one cut short, would have every file of the folder judged by a list that is not this
    // project's.
    tl::expected<Pr::ProjectRecord, Pr::Error> record = Pr::readProjectRecordToChange(*file, id);
    if (!record) {
        const QString folder = m_projects.findPath(id).value_or(QString());
        m_notifier.warning(title, QObject::tr("The project file of %1<br>could not be read as it stands now: %2. %3")
                                      .arg(Private::projectWithFolder(listed->settings.shownName(), folder),
                                           Private::projectFileReason(record.error()), outcome));
        return tl::nullopt;
    }
    // takeFileChanges is called for this project only when has_task_row(id) is false.
    if (!has_task_row(id))
        m_projects.takeFileChanges(id);
    return std::move(*record);
}

// This is shared by the configure and backup requests. Id and video settings come from the
// presenter, not from the form. The file is read again, and the form's edits are laid over it,
// before the config is normalized. A backup path is checked before anything is queued. The
// record's file list moves into the request.
void ProjectPresenter::queue_configure(const QString &project_id, Pr::Config config,
                                       Pr::MigrationFlags flags, bool drop_cross_os,
                                       const tl::optional<QString> &backup_path)
{
    config.id = project_id;
    config.videoSettings = m_settings.toVideoSettings();
    // The project as the form showed it, which the list held.
    const auto listed = m_projects.find(project_id);
    // The listed project is needed as the base that withEditsSince compares the form against.
    BASE_ASSERT(listed, return );
    auto record = record_to_change(project_id, QObject::tr("Project Configuration Failed"),
                                   QObject::tr("The project was not configured; nothing in its folder was changed."));
    if (!record)
        return;
    const Pr::Project &project = record->project;
    BASE_ASSERT(check_run_allowed(project), return );
    if (refuse_unwritable_name(project))
        return;
    // What the form left as it showed it is the file's: the user may have edited the file by hand
    // since the form opened. The form offers no display name: a project without one keeps none.
    config = Pr::withEditsSince(config, *listed, project);
    normalize_config(config);
    // The backup goes where the path cleaned as text leads, which the check looked at too.
    const tl::optional<QString> backup =
        backup_path ? tl::make_optional(QDir::cleanPath(*backup_path)) : tl::nullopt;
    if (backup) {
        if (const QString refused = checkBackupPath(project_id, *backup); !refused.isEmpty()) {
            m_notifier.warning(QObject::tr("Project Configuration Failed"), refused);
            return;
        }
    }
    // This is looked up again after the checks; the request carries the file path together with
    // the project read from that file.
    const auto proj_filepath = m_projects.findProjectFilepath(project_id);
    BASE_ASSERT(proj_filepath, return );
    m_creator.configure(ProjectCreator::ConfigureRequest{std::move(config), *proj_filepath, project,
                                                         std::move(*record->files), flags, drop_cross_os,
                                                         backup});
}

void ProjectPresenter::createConfigureProjectTask(const QString &project_id, Pr::Config config,
                                                  bool migrate_content,
                                                  Pr::MigrationFlags migration_flags,
                                                  bool drop_cross_os)
{
    // A true migrate_content adds the Content flag to the flags passed in, and no backup is
    // requested.
    queue_configure(project_id, std::move(config), withContent(migration_flags, migrate_content),
                    drop_cross_os, tl::nullopt);
}

void ProjectPresenter::createConfigureProjectTask(const QString &project_id, Pr::Config config,
                                                  bool migrate_content,
                                                  Pr::MigrationFlags migration_flags)
{
    // Cross-OS support is kept in this form.
    createConfigureProjectTask(project_id, std::move(config), migrate_content, migration_flags, false);
}

void ProjectPresenter::createConfigureProjectTask(const QString &project_id, Pr::Config config,
                                                  bool migrate_content)
{
    // No migration flags are passed beyond content, and cross-OS support is kept.
    createConfigureProjectTask(project_id, std::move(config), migrate_content,
                               Pr::MigrationFlags::None, false);
}

void ProjectPresenter::createConfigureProjectTask(const QString &project_id, Pr::Config config)
{
    // This plain form migrates nothing and keeps cross-OS support.
    createConfigureProjectTask(project_id, std::move(config), false, Pr::MigrationFlags::None, false);
}

QString ProjectPresenter::defaultBackupPath(const QString &project_id) const
{
    // The backup sits next to the project folder: for "/games/Tank" the base is "Tank_backup"
    // under "/games". The name is made unique with a test of each candidate against a file at that
    // location.
    const auto folder = m_projects.findPath(project_id);
    BASE_ASSERT(folder, return {});
    const QString location = Fs::getPath(*folder);
    const QString base = QDir(*folder).dirName() + QStringLiteral("_backup");
    const QString unique = Utils::makeUniqueString(
        base, [this, &location](const QString &name) { return m_fs.isFile(Fs::join(location, name)); });
    return Fs::join(location, unique);
}

// An empty result means the path may be used. The order is: inside this project, then nesting with
// other projects, then any place that could not be judged, and last the destination folder itself.
QString ProjectPresenter::checkBackupPath(const QString &project_id, const QString &backup_path) const
{
    const auto folder = m_projects.findPath(project_id);
    BASE_ASSERT(folder, return {});
    // Looked at where the backup writes, the path cleaned as text, and compared by place: a link or
    // a bind mount into the project still leads into it. The folder backup refuses such a
    // destination, and "Delete All" would take it along.
    const QString target = QDir::cleanPath(backup_path);
    const Fs::Nesting own = Fs::nesting(target, *folder);
    if (own == Fs::Nesting::Inside)
        return QObject::tr("The backup folder must be outside the project folder.");
    // One project per folder: a removal of either would take the other's files. One that is known
    // to be the cause is the answer even where the destination's own path cannot be looked at.
    const Pr::FolderNesting others = Pr::folderNesting(m_projects, target, project_id);
    if (const QString refused = Private::backupNestingRefusal(others); !refused.isEmpty())
        return refused;
    // A nesting that could not be determined, for this project or for the others, is refused the
    // same way an unknown nesting is refused for a new project.
    if (own == Fs::Nesting::Unknown || others.kind == Pr::FolderNesting::Unknown)
        return Private::nestedFolderRefusal({Pr::FolderNesting::Unknown, {}});
    return backup_folder_refusal(backup_path);
}

// A missing destination is accepted, since the backup makes it. An existing one must be a
// readable, empty folder and not a link, even a link to an empty folder.
QString ProjectPresenter::backup_folder_refusal(const QString &backup_path) const
{
    // Looked at where the backup writes: at the path cleaned as text, so that a ".." after a link
    // names the same folder here and there.
    const QString target = QDir::cleanPath(backup_path);
    const QFileInfo destination(target);
    // The backup goes into an empty folder or makes one; a link there is the user's, and the
    // backup neither writes through it nor replaces it.
    if (destination.isSymLink())
        return QObject::tr("Backup location is a link");
    // Nothing exists there yet, so the backup will create the folder.
    if (!destination.exists())
        return {};
    if (!destination.isDir())
        return QObject::tr("Backup location is not a folder");
    // A folder that cannot be listed may hold anything.
    if (!destination.isReadable())
        return QObject::tr("Backup location cannot be read");
    return holdsEntries(target) ? QObject::tr("Backup location is not empty") : QString();
}

void ProjectPresenter::createBackupProjectTask(const QString &project_id, Pr::Config config,
                                               bool migrate_content,
                                               Pr::MigrationFlags migration_flags,
                                               const QString &backup_path, bool drop_cross_os)
{
    // This is the same path as configuring, except that the backup path is checked and queued
    // along with the request.
    queue_configure(project_id, std::move(config), withContent(migration_flags, migrate_content),
                    drop_cross_os, backup_path);
}

void ProjectPresenter::createBackupProjectTask(const QString &project_id, Pr::Config config,
                                               bool migrate_content,
                                               Pr::MigrationFlags migration_flags,
                                               const QString &backup_path)
{
    // Cross-OS support is kept in this form.
    createBackupProjectTask(project_id, std::move(config), migrate_content, migration_flags, backup_path,
                            false);
}

// ---- Cross-OS requests ----

QByteArray ProjectPresenter::find_cross_os_upgrade_sdk_id(const Pr::Sdk &sdk) const
{
    // Installed SDKs are tried first, matched on version, edition and type with no OS test. The
    // catalogue is tried next, limited to the host OS. The first match wins, and an empty id means
    // none was found.
    for (const Pr::Sdk &installed : m_packages.sdks()) {
        if (installed.version == sdk.version && installed.edition == sdk.edition
            && installed.type == sdk.type)
            return installed.id.toLatin1();
    }
    for (const Pk::Sdk &record : m_catalogue.sdks()) {
        if (record.osType == Utils::Host::osType() && QString::fromLatin1(record.version) == sdk.version
            && record.edition == sdk.edition && record.type == sdk.type)
            return record.id;
    }
    return {};
}

Pr::CrossOsSdkInfo ProjectPresenter::crossOsUpgradeSdkInfo(const QString &project_id) const
{
    // An installed match fills only name and version. Otherwise the catalogue entry fills name,
    // version and size, and installed stays false. A failed assertion returns a
    // default-constructed info.
    const auto project = m_projects.find(project_id);
    BASE_ASSERT(project, return {});
    const QByteArray sdk_id = find_cross_os_upgrade_sdk_id(project->getLeadingSdk());
    BASE_ASSERT(!sdk_id.isEmpty(), return {});
    Pr::CrossOsSdkInfo info;
    info.found = true;
    if (const auto installed = m_packages.findSdkById(QString::fromLatin1(sdk_id))) {
        info.installed = true;
        info.name = installed->name;
        info.version = installed->version;
        return info;
    }
    const auto available = m_catalogue.getSdk(sdk_id);
    BASE_ASSERT(available, return {});
    info.name = available->name;
    info.version = QString::fromLatin1(available->version);
    info.size = available->size;
    return info;
}

bool ProjectPresenter::canDropCrossOs(const QString &project_id) const
{
    const auto project = m_projects.find(project_id);
    BASE_ASSERT(project, return false);
    // All three must hold: the project is cross-OS, the host OS entry is supported, and that
    // entry's SDK is installed.
    const Pr::OsConfig &host = project->osConfig(Utils::Host::osType());
    return project->isCrossOs() && host.isSupported() && m_packages.findSdkById(host.sdk.id).has_value();
}

// The steps follow queue_configure, without the run check. After the form's edits are merged, name
// and path are reset to the project's own, so this request neither renames nor moves the project;
// only the SDK id is swapped for the host match.
void ProjectPresenter::createCrossOsUpgradeTask(const QString &project_id, Pr::Config config)
{
    config.id = project_id;
    config.videoSettings = m_settings.toVideoSettings();
    const auto listed = m_projects.find(project_id);
    BASE_ASSERT(listed, return );
    auto record = record_to_change(project_id, QObject::tr("Cannot Upgrade to Cross-OS"),
                                   QObject::tr("The project was not upgraded; nothing in its folder was changed."));
    if (!record)
        return;
    const Pr::Project &project = record->project;
    if (refuse_unwritable_name(project))
        return;
    config = Pr::withEditsSince(config, *listed, project);
    normalize_config(config);
    const Pr::Sdk leading = project.getLeadingSdk();
    const QByteArray sdk_id = find_cross_os_upgrade_sdk_id(leading);
    // The version is HTML-escaped because the warning text may be shown as rich text.
    if (sdk_id.isEmpty()) {
        m_notifier.warning(QObject::tr("Cannot Upgrade to Cross-OS"),
                           QObject::tr("No BRAKMOR SDK %1 is available for this OS.")
                               .arg(leading.version.toHtmlEscaped()));
        return;
    }
    const auto proj_path = m_projects.findPath(project_id);
    BASE_ASSERT(proj_path, return );
    config.sdkId = sdk_id;
    config.name = project.settings.name;
    config.path = *proj_path;
    const auto proj_filepath = m_projects.findProjectFilepath(project_id);
    BASE_ASSERT(proj_filepath, return );
    m_creator.crossOsUpgrade(ProjectCreator::CrossOsUpgradeRequest{std::move(config), *proj_filepath,
                                                                   project, std::move(*record->files)});
}

// The config comes from the project file as read, not from a form. It names the host SDK, which
// must be installed, and is queued as a configure with cross-OS dropped, no migration flags and no
// backup.
void ProjectPresenter::createDropCrossOsTask(const QString &project_id)
{
    auto record = record_to_change(project_id, QObject::tr("Cannot Remove Cross-OS Support"),
                                   QObject::tr("Cross-OS support was not removed; nothing in the project folder was changed."));
    if (!record)
        return;
    const Pr::Project &project = record->project;
    BASE_ASSERT(project.isCrossOs(), return );
    BASE_ASSERT(check_run_allowed(project), return );
    if (refuse_unwritable_name(project))
        return;
    const Pr::Sdk host = project.getHostSdk();
    const auto installed = m_packages.findSdkById(host.id);
    if (!installed) {
        // This gives, for example, "Runtime (2.16)" for name "Runtime" and version "2.16", escaped
        // before it goes into the warning.
        const QString sdk = QStringLiteral("%1 (%2)").arg(host.name, host.version);
        m_notifier.warning(QObject::tr("Cannot Remove Cross-OS Support"),
                           QObject::tr("The SDK this project was created with is not installed: %1.")
                               .arg(sdk.toHtmlEscaped()));
        return;
    }
    const auto proj_path = m_projects.findPath(project_id);
    BASE_ASSERT(proj_path, return );
    Pr::Config config = Pr::makeConfigFromProject(Pr::Config(), project);
    config.id = project_id;
    config.videoSettings = m_settings.toVideoSettings();
    config.sdkId = host.id.toLatin1();
    config.sdkName = host.name;
    config.sdkVersion = host.version;
    config.name = project.settings.name;
    config.path = *proj_path;
    // Name and path are set before this call, so the trimming and the swap of spaces for
    // underscores apply to the stored name as well.
    normalize_config(config);
    const auto proj_filepath = m_projects.findProjectFilepath(project_id);
    BASE_ASSERT(proj_filepath, return );
    m_creator.configure(ProjectCreator::ConfigureRequest{std::move(config), *proj_filepath, project,
                                                         std::move(*record->files), Pr::MigrationFlags::None,
                                                         true, tl::nullopt});
}

} // namespace App
