/*
 * Keeps a flat list of rows directly under the tree model's root; each row is a ProjectItem or a
 * TaskItem, and the `type` role tells them apart before any cast. A writer finds a row by id with
 * a scan from the top, sets its fields, then calls changed(), which announces that one row for the
 * roles given. Replacing a row swaps it at the same position with m_replacing set, so the
 * constructor's row-signal handler raises no sizeChanged for it. m_availableSdks is shared state
 * behind the upgrade and installed marks: setAvailableSdks fills it, and making or updating a
 * project row reads it. The refresh timer made in the constructor drives refresh().
 */
#include "ProjectModel.h"

#include "ProjectItems.h"

#include <base/SoftAssert.h>
#include <project/Config.h>
#include <project/Project.h>
#include <project/Rules.h>
#include <project/SdkRules.h>
#include <qtextras/Timer.h>
#include <utils/Version.h>

#include <QDebug>

#include <algorithm>
#include <utility>

namespace App::Private {
namespace {

const char NOT_FOUND_ITEM[] = "Couldn't find specified item";
const char NOT_FOUND_TASK[] = "Couldn't find specified task";

// Puts the operation's name and the text in one warning line, so a lookup that fails says where it
// failed.
void warnNotFound(const char *operation, const char *text)
{
    qWarning() << operation << ": " << text;
}

} // namespace

ProjectModel::ProjectModel(QtExtras::TimerInterface::Factory makeTimer, QObject *parent)
    : QtExtras::TreeModel(parent)
{
    // Counted from the row signals, so that a clear through the base class is counted as well.
    const auto countChanged = [this] {
        // A replacement removes one row and inserts another, so the count ends where it began and
        // no size change is reported.
        if (!m_replacing)
            emit sizeChanged();
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, countChanged);

    QtExtras::TimerInterface::Callback callback = [this] { refresh(); };
    // When a factory is given, it decides how the callback is driven; otherwise a QtExtras::Timer
    // runs it.
    m_refreshTimer = makeTimer ? makeTimer(std::move(callback))
                               : std::make_unique<QtExtras::Timer>(std::move(callback));
    m_refreshTimer->callEach(REFRESH_INTERVAL);
}

ProjectModel::~ProjectModel() = default;

// Every role that the row classes answer has to be listed here, because QML reaches a role only by
// one of these names.
QHash<int, QByteArray> ProjectModel::roleNames() const
{
    return {
        {App::IdRole, "id"},
        {App::PrecisionRole, "precision"},
        {TypeRole, "type"},
        {NameRole, "name"},
        {DisplayNameRole, "displayName"},
        {WorldNameRole, "worldName"},
        {PathRole, "path"},
        {ApiRole, "api"},
        {ApiEnumRole, "apiEnum"},
        {SdkNameRole, "sdkName"},
        {SdkVersionRole, "sdkVersion"},
        {isSamplesPackBasedRole, "isSamplesPackBased"},
        {ThumbnailRole, "thumbnail"},
        {HasIdeRole, "hasIde"},
        {UnsupportedSdkRole, "unsupportedSdk"},
        {UpgradeAvailableRole, "upgradeAvailable"},
        {ValidRole, "valid"},
        {CanRun, "canRun"},
        {CrossOsRole, "crossOs"},
        {CrossOsNeedsUpgradeRole, "crossOsNeedsUpgrade"},
        {ForeignOsRole, "foreignOs"},
        {TaskNameRole, "taskName"},
        {TaskProgressRole, "taskProgress"},
        {TaskTotalRole, "taskTotal"},
        {TaskCancellableRole, "taskCancellable"},
        {TaskCancelledRole, "taskCancelled"},
        {TaskStateRole, "taskState"},
        {ProblemCountRole, "problemCount"},
        {ProblemsAtCreationRole, "problemsAtCreation"},
        {SdkInstalledRole, "sdkInstalled"},
    };
}

// Rows are only ever added to the root, so the root's child count is the whole list.
int ProjectModel::size() const
{
    return rootItem()->childCount();
}

bool ProjectModel::empty() const
{
    return size() == 0;
}

// An unknown id gives an invalid index and, unlike the writers below, no warning.
QModelIndex ProjectModel::getIndex(const QString &id) const
{
    const QtExtras::TreeItem *item = find(id);
    return item ? item->index() : QModelIndex();
}

// pushFront puts the newest row at the top, and since find takes the first match, a new row with a
// repeated id is the one found.
void ProjectModel::appendProject(const QString &id, const Pr::Project &project, const QString &path,
                                 bool valid)
{
    rootItem()->pushFront(makeProjectRow(id, project, path, valid).release());
}

// The samples-pack mark is true exactly when the config names a samples pack; the task row also
// goes to the top.
void ProjectModel::appendTask(const Pr::Config &config, const QString &sdkName,
                              const QString &sdkVersion, bool cancellable, Pr::TaskType type)
{
    rootItem()->pushFront(new TaskItem(config.id, config.name, config.displayName, sdkName,
                                       sdkVersion, config.appApi, config.precision,
                                       !config.samplesPackId.isEmpty(), cancellable, type));
}

void ProjectModel::replaceProjectWithTask(const QString &id, bool cancellable, Pr::TaskType type)
{
    QtExtras::TreeItem *item = find(id);
    if (!item) {
        warnNotFound("replaceProjectWithTask", NOT_FOUND_ITEM);
        return;
    }
    // The static_cast below relies on this check, since the `type` role is the only thing here
    // that tells the row kinds apart.
    BASE_ASSERT(item->data(0, TypeRole) == *PROJECT_TYPE, return);
    const auto *project = static_cast<const BaseItem *>(item);
    // The task takes over the project's shared fields, so its card shows the same name, SDK and
    // API while it runs.
    auto task = std::make_unique<TaskItem>(project->identifier, project->name, project->displayName,
                                           project->sdkName, project->sdkVersion, project->api,
                                           project->precision, project->isSamplesPackBased,
                                           cancellable, type);
    replace_item(id, std::move(task));
}

void ProjectModel::replaceTaskWithProject(const QString &id, const Pr::Project &project,
                                          const QString &path)
{
    // The project row made here is always marked valid, and its SDK marks come from the current
    // m_availableSdks.
    replace_item(id, makeProjectRow(id, project, path, true));
}

void ProjectModel::replaceTaskWithTask(const QString &id, bool cancellable, Pr::TaskType type)
{
    QtExtras::TreeItem *item = find(id);
    if (!item) {
        warnNotFound("replaceTaskWithTask", NOT_FOUND_ITEM);
        return;
    }
    BASE_ASSERT(item->data(0, TypeRole) == *TASK_TYPE, return);
    auto *task = static_cast<TaskItem *>(item);
    // The same item is kept, so nothing is removed or inserted, and changed() with no roles
    // announces every role.
    task->progress = 0;
    task->cancellable = cancellable;
    task->type = type;
    changed(task);
}

void ProjectModel::taskProgressChanged(const QString &id, int current, int total)
{
    QtExtras::TreeItem *item = find(id);
    if (!item) {
        warnNotFound("taskProgressChanged", NOT_FOUND_TASK);
        return;
    }
    BASE_ASSERT(item->data(0, TypeRole) == *TASK_TYPE, return);
    auto *task = static_cast<TaskItem *>(item);
    // For example, current 3 and total 10 are stored as they come; only these two roles are
    // announced, so the views re-read nothing else.
    task->progress = current;
    task->total = total;
    changed(task, {TaskProgressRole, TaskTotalRole});
}

void ProjectModel::taskStepChanged(const QString &id, const CreationStep &step)
{
    QtExtras::TreeItem *item = find(id);
    if (!item) {
        warnNotFound("taskStepChanged", NOT_FOUND_TASK);
        return;
    }
    BASE_ASSERT(item->data(0, TypeRole) == *TASK_TYPE, return);
    auto *task = static_cast<TaskItem *>(item);
    task->step = step;
    changed(task, {TaskStateRole});
}

// This method scans the rows itself rather than calling find, because find's first match for the
// id may be a project row.
void ProjectModel::cancelTask(const QString &id)
{
    QtExtras::TreeItem *const root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        QtExtras::TreeItem *item = root->childAt(row);
        if (item->data(0, App::IdRole).toString() == id && item->data(0, TypeRole) == *TASK_TYPE) {
            static_cast<TaskItem *>(item)->cancelled = true;
            changed(item, {TaskCancelledRole});
            return;
        }
    }
    warnNotFound("cancelTask", NOT_FOUND_TASK);
}

void ProjectModel::erase(const QString &id)
{
    QtExtras::TreeItem *item = find(id);
    if (!item) {
        warnNotFound("erase", NOT_FOUND_ITEM);
        return;
    }
    // sizeChanged then follows from the row-removal signal connected in the constructor.
    rootItem()->erase(item);
}

bool ProjectModel::isTask(const QString &id) const
{
    const QtExtras::TreeItem *item = find(id);
    if (!item) {
        warnNotFound("isTask", NOT_FOUND_ITEM);
        return false;
    }
    // A missing id also gives false, so a false result does not tell a project row from no row.
    return item->data(0, TypeRole) == *TASK_TYPE;
}

void ProjectModel::updateProject(const QString &id, const Pr::Project &project, bool valid)
{
    QtExtras::TreeItem *child = find(id);
    if (!child) {
        warnNotFound("updateProject", NOT_FOUND_ITEM);
        return;
    }
    BASE_ASSERT(child->data(0, TypeRole) == *PROJECT_TYPE, return);
    auto *row = static_cast<ProjectItem *>(child);
    // The SDK is read once and feeds setSdk and both marks. With an empty m_availableSdks the
    // upgrade mark is false and sdkInstalled is false until setAvailableSdks runs.
    const Pr::Sdk sdk = project.getSdk();
    row->name = project.settings.name;
    row->displayName = project.settings.displayName;
    row->setSdk(sdk);
    row->api = project.settings.getApi();
    row->precision = project.settings.precision;
    row->upgradeAvailable = upgrade_available(sdk.edition, sdk.type, sdk.version);
    row->sdkInstalled = is_installed(sdk.id);
    row->valid = valid;
    row->crossOsStatus = Pr::getCrossOsStatus(project);
    changed(row);
}

void ProjectModel::updateProjectIntegrity(const QString &id, bool valid)
{
    QtExtras::TreeItem *child = find(id);
    if (!child) {
        warnNotFound("updateProjectIntegrity", NOT_FOUND_ITEM);
        return;
    }
    BASE_ASSERT(child->data(0, TypeRole) == *PROJECT_TYPE, return);
    static_cast<ProjectItem *>(child)->valid = valid;
    changed(child, {ValidRole});
}

void ProjectModel::setProblems(const QString &id, int count, bool atCreation)
{
    QtExtras::TreeItem *child = find(id);
    if (!child) {
        warnNotFound("setProblems", NOT_FOUND_ITEM);
        return;
    }
    BASE_ASSERT(child->data(0, TypeRole) == *PROJECT_TYPE, return);
    auto *row = static_cast<ProjectItem *>(child);
    row->problemCount = count;
    row->problemsAtCreation = atCreation;
    changed(row, {ProblemCountRole, ProblemsAtCreationRole});
}

// The SDK fields stored on each row by setSdk or the constructor are judged here, not the project
// file. Task rows get their marks only when makeProjectRow replaces them.
void ProjectModel::setAvailableSdks(const QVector<Pr::Sdk> &sdks)
{
    m_availableSdks = sdks;
    QtExtras::TreeItem *const root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        QtExtras::TreeItem *item = root->childAt(row);
        if (item->data(0, TypeRole) != *PROJECT_TYPE)
            continue;
        auto *project = static_cast<ProjectItem *>(item);
        project->upgradeAvailable =
            upgrade_available(project->sdkEdition, project->sdkType, project->sdkVersion);
        project->sdkInstalled = is_installed(project->sdkId);
        changed(project);
    }
}

// Called on each timer tick; task rows carry no picture, so they are skipped.
void ProjectModel::refresh()
{
    QtExtras::TreeItem *const root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        QtExtras::TreeItem *item = root->childAt(row);
        if (item->data(0, TypeRole) == *PROJECT_TYPE)
            static_cast<ProjectItem *>(item)->refresh();
    }
}

// A linear scan from the top that returns the first row carrying the id, or null when there is
// none.
QtExtras::TreeItem *ProjectModel::find(const QString &id) const
{
    QtExtras::TreeItem *const root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        QtExtras::TreeItem *item = root->childAt(row);
        if (item->data(0, App::IdRole).toString() == id)
            return item;
    }
    return nullptr;
}

// A candidate counts only if its edition is compatible for an upgrade and versionCompare ranks it
// above the project's version, for instance a candidate at 2.3 against a project at 2.1. An equal
// version gives 0, and a comparison with no result is passed over.
bool ProjectModel::upgrade_available(Pr::Edition edition, Pr::SdkType sdkType,
                                     const QString &version) const
{
    for (const Pr::Sdk &candidate : m_availableSdks) {
        if (!Pr::isEditionCompatibleForUpgrade(edition, sdkType, candidate.edition))
            continue;
        const auto newer =
            Utils::versionCompare(candidate.version, version, Utils::VersionCompareMode::WithSuffix);
        if (newer && *newer > 0)
            return true;
    }
    return false;
}

// The match is by id alone, so an empty list gives false for every project.
bool ProjectModel::is_installed(const QString &sdkId) const
{
    return std::any_of(m_availableSdks.cbegin(), m_availableSdks.cend(),
                       [&sdkId](const Pr::Sdk &sdk) { return sdk.id == sdkId; });
}

std::unique_ptr<QtExtras::TreeItem> ProjectModel::makeProjectRow(const QString &id,
                                                                 const Pr::Project &project,
                                                                 const QString &path,
                                                                 bool valid) const
{
    const Pr::Sdk sdk = project.getSdk();
    const Pr::Settings &settings = project.settings;
    auto row = std::make_unique<ProjectItem>(
        id, settings.name, settings.displayName, settings.defaultWorld, path, sdk,
        settings.getApi(), settings.precision, upgrade_available(sdk.edition, sdk.type, sdk.version),
        !settings.samplesPackId.isEmpty(), Pr::getCrossOsStatus(project), valid);
    // The constructor takes no installed mark, so it is set here, before the row is in any model
    // and needs no announcement.
    row->sdkInstalled = is_installed(sdk.id);
    return row;
}

// When the id is not found, the new row is destroyed with its unique_ptr.
void ProjectModel::replace_item(const QString &id, std::unique_ptr<QtExtras::TreeItem> item)
{
    QtExtras::TreeItem *old = find(id);
    if (!old) {
        warnNotFound("replace_item", NOT_FOUND_ITEM);
        return;
    }
    QtExtras::TreeItem *const root = rootItem();
    // Inserting at the old row's position keeps the row where the user saw it.
    const int position = root->rowOf(old);
    // The flag covers both the removal and the insertion, because each one emits its own row
    // signal.
    m_replacing = true;
    root->erase(position);
    root->insert(position, item.release());
    m_replacing = false;
}

// The range is the single row; an empty roles vector tells the views that every role may have
// changed.
void ProjectModel::changed(QtExtras::TreeItem *item, const QVector<int> &roles)
{
    const QModelIndex row = item->index();
    emit dataChanged(row, row, roles);
}

} // namespace App::Private
