/*
 * Builds the rows of the project list. BaseItem answers the roles that projects and tasks share,
 * ProjectItem adds a project's folder, SDK, cross-OS state and card picture, and TaskItem adds a
 * task's title, progress and the step it waits on. A role an item does not know falls through to
 * BaseItem, and from there to an empty QVariant. A project's picture is looked for when the item
 * is built and on each refresh. Once a picture is found, refresh checks that it still lies in the
 * project, still has a stamp and still fits a card. Every change of the picture is reported to the
 * model as a dataChanged on ThumbnailRole.
 */
#include "ProjectItems.h"

#include "CardPicture.h"
#include "ProjectModel.h"

#include <browser/AppNamespace.h>
#include <fs/ConfinedPath.h>
#include <fs/Utils.h>
#include <project/AppApiKeys.h>
#include <project/Rules.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <cstring>
#include <utility>

namespace App::Private {
namespace {

// An SDK whose internal version is at most this is reported through UnsupportedSdkRole. So 43
// counts as unsupported and 44 does not.
constexpr quint16 NEWEST_UNSUPPORTED_INTERNAL_VERSION = 43;
// The folders are searched in this order under the project root. The first picture that can be
// shown wins.
const char *const PICTURE_FOLDERS[] = {".thumbnails/world_preview", "data/.thumbnails"};

QString taskTitle(Pr::TaskType type)
{
    switch (type) {
    case Pr::TaskType::New:
        return QCoreApplication::translate("TaskCardTitle", "Creating Project");
    case Pr::TaskType::Configure:
        return QCoreApplication::translate("TaskCardTitle", "Configuring Project");
    case Pr::TaskType::Remove:
        return QCoreApplication::translate("TaskCardTitle", "Removing Project");
    case Pr::TaskType::Backup:
        return QCoreApplication::translate("TaskCardTitle", "Backing Up Project");
    // Every task type not listed above shows the cross-OS upgrade title.
    default:
        return QCoreApplication::translate("TaskCardTitle", "Upgrading to Cross-OS");
    }
}

// The package task that a request waits for, named as the queue counts it.
QString stepTitle(const CreationStep &step)
{
    const bool download = step.phase == CreationStep::Phase::Download;
    switch (step.package) {
    case CreationStep::Package::Sdk:
        return download ? QCoreApplication::translate("TaskCardTitle", "Downloading SDK")
                        : QCoreApplication::translate("TaskCardTitle", "Installing SDK");
    case CreationStep::Package::Template:
        return download ? QCoreApplication::translate("TaskCardTitle", "Downloading template")
                        : QCoreApplication::translate("TaskCardTitle", "Installing template");
    case CreationStep::Package::SamplesPack:
        return download ? QCoreApplication::translate("TaskCardTitle", "Downloading samples pack")
                        : QCoreApplication::translate("TaskCardTitle", "Installing samples pack");
    // None gives an empty title, which stateParts takes as "no line at all".
    case CreationStep::Package::None:
        break;
    }
    return {};
}

// Why that task stands still, as the queue says it.
QString holdTitle(const CreationStep &step)
{
    switch (step.hold) {
    case CreationStep::Hold::Paused:
        return QCoreApplication::translate("TaskCardTitle", "Paused");
    case CreationStep::Hold::Waiting:
        return QCoreApplication::translate("TaskCardTitle", "Waiting for connection");
    case CreationStep::Hold::ServiceError:
        return QCoreApplication::translate("TaskCardTitle", "Service error, retrying within a minute");
    case CreationStep::Hold::None:
        break;
    }
    return {};
}

// The parts of the line that says what a request waits for, in reading order. The figure keeps
// to its word (a no-break space), so that a narrow card never shows it alone on a line.
QStringList stateParts(const CreationStep &step)
{
    QString task = stepTitle(step);
    if (task.isEmpty())
        return {};
    // A negative percent shows no figure. Sdk, Download and 40 give "Downloading SDK", a no-break
    // space and "40%".
    if (step.percent >= 0)
        task += QChar(0x00a0)
                + QCoreApplication::translate("TaskCardTitle", "%1%", "a percentage").arg(step.percent);
    const QString hold = holdTitle(step);
    // A hold comes first, for example {"Paused", "Downloading SDK 40%"}. Without a hold only the
    // task is returned.
    return hold.isEmpty() ? QStringList{task} : QStringList{hold, task};
}

// A world name is a name inside the project: one that leads elsewhere is looked for nowhere.
bool staysInside(const QString &worldName)
{
    // A name starting with a backslash is refused as well, whatever QDir::isAbsolutePath says of
    // it.
    if (worldName.isEmpty() || QDir::isAbsolutePath(worldName) || worldName.startsWith(QLatin1Char('\\')))
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Splitting on both slash kinds finds ".." in "x/../y" and in "a\..\b". A part such as "..foo"
    // passes, since only whole parts are compared.
    return !worldName.split(separators).contains(QStringLiteral(".."));
}

// The picture's path as found from the project folder one folder at a time: a link on the way is
// followed only while it stays in the project, so that a card never shows a file from outside.
// The picture itself is no link (pictureStamp).
tl::optional<QString> pictureInProject(const QString &root, const QString &relative)
{
    return Fs::resolveInsideRoot(root, relative, Fs::LastLink::Kept);
}

} // namespace

// Compares the text by content with strcmp, so any text other than PROJECT_TYPE's gives the task
// string. Both strings are built once and then shared.
const QString &RowType::operator*() const
{
    static const QString project = QString::fromLatin1(PROJECT_TYPE.text);
    static const QString task = QString::fromLatin1(TASK_TYPE.text);
    return std::strcmp(text, PROJECT_TYPE.text) == 0 ? project : task;
}

BaseItem::BaseItem(QString id, QString name, QString displayName, QString sdkName,
                   QString sdkVersion, Pr::AppApi api, Pr::Precision precision,
                   bool isSamplesPackBased)
    : identifier(std::move(id))
    , name(std::move(name))
    , displayName(std::move(displayName))
    , sdkName(std::move(sdkName))
    , sdkVersion(std::move(sdkVersion))
    , api(api)
    , precision(precision)
    , isSamplesPackBased(isSamplesPackBased)
{}

QVariant BaseItem::data(int /*column*/, int role) const
{
    switch (role) {
    case App::IdRole:
        return identifier;
    // A number, as QML compares it with the enumeration's values.
    case App::PrecisionRole:
        return int(precision);
    case ProjectModel::NameRole:
        return name;
    case ProjectModel::DisplayNameRole:
        // A missing display name falls back to the name.
        return displayName.isEmpty() ? name : displayName;
    case ProjectModel::ApiRole:
        return Pr::toDisplayString(api);
    case ProjectModel::ApiEnumRole:
        return int(api);
    case ProjectModel::SdkNameRole:
        return sdkName;
    case ProjectModel::SdkVersionRole:
        return sdkVersion;
    case ProjectModel::isSamplesPackBasedRole:
        return isSamplesPackBased;
    default:
        return {};
    }
}

ProjectItem::ProjectItem(QString id, QString name, QString displayName, QString worldName,
                         QString path, const Pr::Sdk &sdk, Pr::AppApi api, Pr::Precision precision,
                         bool upgradeAvailable, bool isSamplesPackBased,
                         Pr::CrossOsStatus crossOsStatus, bool valid)
    : BaseItem(std::move(id), std::move(name), std::move(displayName), sdk.name, sdk.version, api,
               precision, isSamplesPackBased)
    , worldName(std::move(worldName))
    , path(std::move(path))
    , upgradeAvailable(upgradeAvailable)
    , valid(valid)
    , crossOsStatus(crossOsStatus)
{
    // setSdk fills in the SDK's id, internal version, edition and type, which the BaseItem
    // constructor does not take. refresh then searches for a picture, since thumbnailPath starts
    // empty.
    setSdk(sdk);
    refresh();
}

QVariant ProjectItem::data(int column, int role) const
{
    switch (role) {
    case ProjectModel::TypeRole:
        return *PROJECT_TYPE;
    case ProjectModel::WorldNameRole:
        return worldName;
    case ProjectModel::PathRole:
        return path;
    case ProjectModel::ThumbnailRole:
        // With no picture found, the row shows the default icon.
        return thumbnailPath ? QUrl::fromLocalFile(*thumbnailPath)
                             : QUrl(QStringLiteral("qrc:/icons/project-thumb-default-icon.png"));
    case ProjectModel::HasIdeRole:
        return api != Pr::AppApi::BScript;
    case ProjectModel::UnsupportedSdkRole:
        // The internal version comes from setSdk.
        return sdkInternalVersion <= NEWEST_UNSUPPORTED_INTERNAL_VERSION;
    case ProjectModel::UpgradeAvailableRole:
        return upgradeAvailable;
    case ProjectModel::SdkInstalledRole:
        return sdkInstalled;
    case ProjectModel::ValidRole:
        return valid;
    case ProjectModel::CanRun:
        return Pr::canRun(crossOsStatus);
    case ProjectModel::CrossOsRole:
        // Both cross-OS statuses count as cross-OS, and only CrossOsNeedsUpgrade also sets the
        // upgrade flag.
        return crossOsStatus == Pr::CrossOsStatus::CrossOsUpToDate
               || crossOsStatus == Pr::CrossOsStatus::CrossOsNeedsUpgrade;
    case ProjectModel::CrossOsNeedsUpgradeRole:
        return crossOsStatus == Pr::CrossOsStatus::CrossOsNeedsUpgrade;
    case ProjectModel::ForeignOsRole:
        return crossOsStatus == Pr::CrossOsStatus::OtherOs;
    case ProjectModel::ProblemCountRole:
        return problemCount;
    case ProjectModel::ProblemsAtCreationRole:
        return problemsAtCreation;
    default:
        return BaseItem::data(column, role);
    }
}

// Updates the fields only. No dataChanged is emitted from here.
void ProjectItem::setSdk(const Pr::Sdk &sdk)
{
    sdkId = sdk.id;
    sdkName = sdk.name;
    sdkVersion = sdk.version;
    sdkInternalVersion = sdk.internalVersion;
    sdkEdition = sdk.edition;
    sdkType = sdk.type;
}

void ProjectItem::notify(const QVector<int> &roles)
{
    QtExtras::TreeModel *const owner = model();
    // An item with no model has nobody to tell, so it returns quietly.
    if (!owner)
        return;
    const QModelIndex row = index();
    // Reports a one-row range carrying only the listed roles.
    emit owner->dataChanged(row, row, roles);
}

void ProjectItem::refresh()
{
    if (thumbnailPath)
        updateThumbnail();
    else
        getThumbnail();
}

void ProjectItem::getThumbnail()
{
    // cleanPath drops trailing slashes and "." parts. An empty path, or a world name that leaves
    // the project, means no search and no picture.
    const QString root = QDir::cleanPath(path);
    if (root.isEmpty() || !staysInside(worldName))
        return;
    // The world name with the png extension is tried under each folder in PICTURE_FOLDERS in turn.
    const QString file = Fs::appendExtension(worldName, u"png");
    for (const char *folder : PICTURE_FOLDERS) {
        const tl::optional<QString> candidate
            = pictureInProject(root, QString::fromLatin1(folder) + QLatin1Char('/') + file);
        if (!candidate)
            continue;
        const tl::optional<PictureStamp> stamp = pictureStamp(*candidate);
        // A candidate that does not resolve, has no stamp, or is refused moves the search to the
        // next folder. If every folder fails, thumbnailPath stays empty and nothing is reported.
        if (!stamp || !showable(*candidate, *stamp))
            continue;
        thumbnailStamp = *stamp;
        thumbnailPath = *candidate;
        notify({ProjectModel::ThumbnailRole});
        return;
    }
}

void ProjectItem::updateThumbnail()
{
    // Found again the same way: a folder on the way may have become a link since.
    const QString root = QDir::cleanPath(path);
    // The prefix ends in exactly one slash, so "/p/proj2/x.png" is not taken as inside "/p/proj".
    // The path that remains, ".thumbnails/w.png" for "/p/proj/.thumbnails/w.png", has to resolve
    // back to the very same path.
    const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    const bool stillInside = thumbnailPath->startsWith(inside)
                             && pictureInProject(root, thumbnailPath->mid(inside.size())) == thumbnailPath;
    const tl::optional<PictureStamp> stamp = stillInside ? pictureStamp(*thumbnailPath) : tl::nullopt;
    // The old picture is dropped and reported before any new search, so a view does not go on
    // showing a file from outside.
    if (!stillInside) {
        thumbnailPath.reset();
        notify({ProjectModel::ThumbnailRole});
    }
    // With no stamp the search starts over from the first folder. A newly found picture is
    // reported from getThumbnail.
    if (!stamp) {
        getThumbnail();
        return;
    }
    // Neither the file's time nor its size tells what it holds now: a file moved or copied over
    // it keeps the time it had elsewhere, older or the same.
    if (!showable(*thumbnailPath, *stamp)) {
        thumbnailPath.reset();
        notify({ProjectModel::ThumbnailRole});
        getThumbnail();
        return;
    }
    // Same stamp: the picture is kept and nothing is reported.
    if (*stamp == thumbnailStamp)
        return;
    thumbnailStamp = *stamp;
    const QString kept = *thumbnailPath;
    // The path is reported twice, first as empty and then as the same path. ThumbnailRole
    // therefore reads a different value between the two dataChanged signals even though the path
    // itself has not changed.
    thumbnailPath.reset();
    notify({ProjectModel::ThumbnailRole});
    thumbnailPath = kept;
    notify({ProjectModel::ThumbnailRole});
}

bool ProjectItem::showable(const QString &picture, const PictureStamp &stamp)
{
    // A refusal is remembered for each path together with the stamp it had. The same stamp is
    // refused again without calling fitsACard, while a new stamp is checked again.
    const auto refused = refusedPictures.constFind(picture);
    if (refused != refusedPictures.cend() && *refused == stamp)
        return false;
    if (fitsACard(picture)) {
        // An accepted picture forgets any earlier refusal of the same path.
        refusedPictures.remove(picture);
        return true;
    }
    // insert replaces an older stamp kept for this path.
    refusedPictures.insert(picture, stamp);
    return false;
}

TaskItem::TaskItem(QString id, QString name, QString displayName, QString sdkName,
                   QString sdkVersion, Pr::AppApi api, Pr::Precision precision,
                   bool isSamplesPackBased, bool cancellable, Pr::TaskType type)
    : BaseItem(std::move(id), std::move(name), std::move(displayName), std::move(sdkName),
               std::move(sdkVersion), api, precision, isSamplesPackBased)
    , cancellable(cancellable)
    , type(type)
{}

QVariant TaskItem::data(int column, int role) const
{
    switch (role) {
    case ProjectModel::TypeRole:
        return *TASK_TYPE;
    case ProjectModel::ThumbnailRole:
        // A task always shows the default icon.
        return QUrl(QStringLiteral("qrc:///icons/project-thumb-default-icon.png"));
    case ProjectModel::TaskNameRole:
        return taskTitle(type);
    case ProjectModel::TaskProgressRole:
        return progress;
    case ProjectModel::TaskTotalRole:
        return total;
    case ProjectModel::TaskCancellableRole:
        return cancellable;
    case ProjectModel::TaskCancelledRole:
        return cancelled;
    case ProjectModel::TaskStateRole:
        // The list is empty when the step names no package.
        return stateParts(step);
    default:
        return BaseItem::data(column, role);
    }
}

} // namespace App::Private
