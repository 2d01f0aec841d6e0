#include "PackageService.h"

#include <package/DownloadTask.h>
#include <package/Logging.h>
#include <package/PackageSize.h>
#include <package/PathComponent.h>
#include <package/private/CardImageCache.h>
#include <package/private/InstalledPackage.h>
#include <package/private/TaskRecords.h>
#include <package/private/Tasks/UninstallTask.h>
#include <package/private/Tasks/UnzipTask.h>
#include <package/private/UnpackingFolders.h>

#include <base/SoftAssert.h>
#include <config/IConfigFile.h>
#include <fs/ConfinedPath.h>
#include <fs/FolderRemovalGuard.h>
#include <fs/IFileSystem.h>
#include <fs/Place.h>
#include <fs/TreeRemoval.h>
#include <fs/Utils.h>
#include <qtextras/Timer.h>
#include <rest/IRestService.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pk {

namespace {

constexpr char TMP_DIRNAME[] = ".tmp";
constexpr QStringView ARCHIVE_EXTENSION = u"zip";
constexpr char DOWNLOAD_GROUP[] = "download";
constexpr char UNZIP_GROUP[] = "unzip";
constexpr char UNINSTALL_GROUP[] = "uninstall";
// Shared by the kinds: installs of several kinds may go to one folder.
constexpr char STORAGE_ROOTS_GROUP[] = "storage_roots";
const QString RECORD_NAME = QStringLiteral("name");
const QString RECORD_PATH = QStringLiteral("path");
const QString RECORD_IDENTITY = QStringLiteral("identity");

// Where a download resumes: the part file tells where its transfer stopped, as a count saved
// before a crash may not. A part file that reaches the saved total or the bound cannot be
// continued: no answer could take it where it may go, and the download starts over.
qint64 resumeOffset(const QString &archivePath, qint64 total, qint64 bound)
{
    const QFileInfo part(Fs::appendExtension(archivePath, u"part"));
    if (!part.isFile())
        return -1;
    const qint64 size = part.size();
    return size >= bound || (total > 0 && size >= total) ? -1 : size;
}

// What a saved download may still take: what its part file holds and the free space beside it.
qint64 roomOf(const Fs::IFileSystem &fs, const QString &archivePath)
{
    const QFileInfo part(Fs::appendExtension(archivePath, u"part"));
    const tl::optional<QString> folder = fs.findExistingDirectory(Fs::getPath(archivePath));
    const qint64 free = folder ? fs.getSpaceAvailable(*folder) : -1;
    return free < 0 ? -1 : free + (part.isFile() ? part.size() : 0);
}

qint64 toByteCount(quint64 size)
{
    return static_cast<qint64>(std::min<quint64>(size, std::numeric_limits<qint64>::max()));
}

// An archive that stores its files as they are is a little larger than what it unpacks to: each
// entry adds its headers and its name twice, about a hundred bytes and more for long names.
qint64 archiveRoomFor(quint64 uncompressedSize)
{
    constexpr quint64 headroom = 1 << 20;
    const quint64 room = uncompressedSize + uncompressedSize / 8 + headroom;
    return toByteCount(room < uncompressedSize ? std::numeric_limits<quint64>::max() : room);
}

// The bound of a new download. A catalogue record that declares no archive size (its reader gives
// 0 for one missing or unreadable) still names what the package unpacks to, which its archive
// does not outgrow by more than its headers; and the download can never take more than the free
// space found.
ArchiveBound installBound(quint64 archiveSize, quint64 uncompressedSize, qint64 freeSpace)
{
    if (archiveSize > 0)
        return {toByteCount(archiveSize), true};
    qint64 bytes = std::max<qint64>(freeSpace, 0);
    if (uncompressedSize > 0)
        bytes = std::min(bytes, archiveRoomFor(uncompressedSize));
    return {bytes, false};
}

// The bound that a saved download keeps. A record without one, from an older version, has the
// total its transfer saw instead. Without a declared size the bound was a share of the disk: one
// past the download's `room` (roomOf) is none that this program set. None for a download that
// nothing bounds, nor for one that waits for room without a declared size: it would fill the room
// made.
tl::optional<ArchiveBound> savedBound(const Private::InstallData &data, qint64 room)
{
    if (data.archDeclaredBytes > 0)
        return ArchiveBound{data.archDeclaredBytes, true};
    if (data.state == static_cast<qint32>(Task::State::Suspended))
        return tl::nullopt;
    const qint64 bytes = data.archBoundBytes >= 0 ? data.archBoundBytes : data.archTotalBytes;
    if (bytes <= 0 || bytes > room)
        return tl::nullopt;
    return ArchiveBound{bytes, false};
}

// The part file of a download that will not go on, which would otherwise keep the room it took
// (a download that met a full disk took all there was): in the checked download folder, and only
// a regular file.
void removePartFile(Private::UnpackingFolders &folders)
{
    if (!Private::openDownloadFolder(folders))
        return;
    const QByteArray part = QFile::encodeName(Fs::appendExtension(folders.archive, u"part"));
    struct stat status {};
    if (::fstatat(folders.downloads.get(), part.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(status.st_mode))
        ::unlinkat(folders.downloads.get(), part.constData(), 0);
}

// The archive and the extraction folder go with the package folder: the same name in the same
// root.
QString packageFolderPlace(const QString &path)
{
    return Fs::join(Fs::placeKey(Fs::getPath(path)), Fs::getFilename(path));
}

bool isFinished(const Task &task)
{
    const Task::State state = task.state();
    return state == Task::State::Stopped || state == Task::State::Completed
        || state == Task::State::Failed;
}

std::unique_ptr<QtExtras::TimerInterface> makeRetryTimer(const QtExtras::TimerInterface::Factory &make,
                                                         QtExtras::TimerInterface::Callback callback)
{
    if (make)
        return make(std::move(callback));
    return std::make_unique<QtExtras::Timer>(std::move(callback));
}

} // namespace

PackageService::PackageService(Fs::IFileSystem &fs, Cf::IConfigFile &config,
                               Rest::IRestService &rest, QObject *parent,
                               std::chrono::milliseconds retryInterval,
                               QtExtras::TimerInterface::Factory makeTimer)
    : QObject(parent)
    , fs_(fs)
    , config_(config)
    , rest_(rest)
    , retry_timer_(makeRetryTimer(makeTimer, [this] { retryTasks(); }))
    , retry_interval_(retryInterval)
    , card_images_(std::make_unique<Private::CardImageCache>(rest))
{
    connect(&rest_, &Rest::IRestService::hostServiceChanged, this, &PackageService::onHostServiceChanged);
}

PackageService::~PackageService()
{
    settleEndedUnpackings();
}

void PackageService::settleEndedUnpackings()
{
    // The program's quit waits for what the unpackings of the last session still write, so that
    // their records count every entry.
    for (const Settling &kept : std::exchange(settling_, {})) {
        QObject::disconnect(kept.unzip.get(), nullptr, this, nullptr);
        kept.unzip->waitForStop();
        settle(kept);
    }
}

void PackageService::init()
{
    adoptSettling();
    removeCancelledUnzips();
    restoreDownloads();
    restoreUnzips();
    restoreUninstalls();
    config_.remove(recordGroup(DOWNLOAD_GROUP));
    config_.remove(recordGroup(UNZIP_GROUP));
    // What came back is kept again at once: the session may end without a deinit.
    for (const auto &task : tasks_)
        writeRecord(*task, task->state());
    retry_timer_->callEach(retry_interval_);
    next_retry_ = QDeadlineTimer(retry_interval_, Qt::PreciseTimer);
}

void PackageService::deinit()
{
    retry_timer_->cancel();
    // The queue is taken over and cut off from the service first, so that no end of a task
    // reaches the service and changes the queue under the walk.
    std::vector<std::unique_ptr<Task>> tasks = std::move(tasks_);
    tasks_.clear();
    for (const auto &task : tasks)
        QObject::disconnect(task.get(), nullptr, this, nullptr);
    for (const auto &task : tasks)
        saveTask(*task);
    // Ends reached inside the walk are not lost: the next session unpacks a complete download,
    // and a registry records a complete unpacking now.
    held_.clear();
    for (const auto &task : tasks) {
        // A removal stopped here goes on in the background, or is finished by the next session;
        // an unpacking stopped here was cancelled, and nothing of it goes on.
        if (isFinished(*task)
            && (task->type() != Task::Type::Uninstall || task->state() != Task::State::Stopped))
            removeRecord(*task);
        if (task->state() != Task::State::Completed)
            continue;
        if (task->type() == Task::Type::Download)
            writeUnzipRecord(static_cast<const Private::DownloadTask &>(*task));
        else if (task->type() == Task::Type::Unzip)
            Q_EMIT installed(task->id(), static_cast<const Private::UnzipTask &>(*task).destination());
    }
    for (auto &task : tasks) {
        if (task->type() == Task::Type::Unzip && static_cast<Private::UnzipTask &>(*task).isSettling())
            keepSettling(std::unique_ptr<Private::UnzipTask>(static_cast<Private::UnzipTask *>(task.release())));
    }
}

void PackageService::keepSettling(std::unique_ptr<Private::UnzipTask> unzip)
{
    Private::UnzipTask *raw = unzip.get();
    const auto ended = [this, raw] {
        const auto it = std::find_if(settling_.begin(), settling_.end(),
                                     [raw](const Settling &kept) { return kept.unzip.get() == raw; });
        if (it == settling_.end())
            return;
        settle(*it);
        it->unzip.release()->deleteLater();
        settling_.erase(it);
    };
    connect(raw, &Private::UnzipTask::settled, this, ended);
    connect(raw, &Task::stateChanged, this, ended);
    // The group is taken now: the service's kind is no longer known while it is destroyed.
    settling_.push_back({std::move(unzip), Fs::join(recordGroup(UNZIP_GROUP), Private::idToKey(raw->id()))});
}

void PackageService::settle(const Settling &kept)
{
    if (isFinished(*kept.unzip))
        config_.remove(kept.record);
    else
        config_.setValue(kept.record, unzipRecord(*kept.unzip));
    config_.sync();
}

void PackageService::adoptSettling()
{
    for (Settling &kept : std::exchange(settling_, {})) {
        std::unique_ptr<Private::UnzipTask> &unzip = kept.unzip;
        QObject::disconnect(unzip.get(), nullptr, this, nullptr);
        const QString destination = unzip->destination();
        install_paths_.insert(unzip->id(), destination);
        watchUnzip(*unzip, destination);
        // As a restored unpacking does, it goes on; a cancelled one ends as its job does.
        const bool resume = unzip->state() == Task::State::Paused && !unzip->isStopping();
        Task *raw = unzip.get();
        enqueue(std::move(unzip), false);
        if (resume)
            raw->resume();
    }
}

void PackageService::saveTask(Task &task)
{
    // A task that ended while the queue was being saved has nothing left to resume.
    if (isFinished(task))
        return;
    switch (task.type()) {
    case Task::Type::Download: {
        // A held install starts in the next session.
        const Task::State state = held_.contains(&task) ? Task::State::Running : task.state();
        // The pause settles the part file: its size is where the next session resumes, whatever
        // the transfer had reported before it was cut.
        if (state == Task::State::Running)
            task.pause();
        writeRecord(task, state);
        break;
    }
    case Task::Type::Unzip:
        // An unpacking whose job has ended is taken as it ended: a complete one is installed now,
        // not paused with every entry written.
        static_cast<Private::UnzipTask &>(task).takeEnd();
        if (task.state() == Task::State::Running)
            task.pause();
        if (!isFinished(task))
            writeRecord(task, task.state());
        break;
    case Task::Type::Uninstall:
    case Task::Type::Upgrade:
        task.stop();
        break;
    }
}

QString PackageService::recordGroup(const char *group) const
{
    return Fs::join(configKey(), QString::fromLatin1(group));
}

void PackageService::writeRecord(const Task &task, Task::State state)
{
    const QString key = Private::idToKey(task.id());
    if (task.type() == Task::Type::Download) {
        const auto &download = static_cast<const Private::DownloadTask &>(task);
        Private::InstallData data;
        data.name = download.name();
        data.archPath = download.archivePath();
        data.archTotalBytes = download.total();
        data.archDeclaredBytes = download.bound().declared ? download.bound().bytes : -1;
        data.archBoundBytes = download.bound().bytes;
        data.dstPath = install_paths_.value(download.id());
        data.state = static_cast<qint32>(state);
        data.diskSpaceUsage = static_cast<quint64>(std::max<qint64>(download.diskSpaceUsage(), 0));
        data.archCurrBytes = download.processedBytes();
        data.archValidator = download.validator();
        config_.setValue(Fs::join(recordGroup(DOWNLOAD_GROUP), key), Private::writeInstallData(data));
    } else if (task.type() == Task::Type::Unzip) {
        config_.setValue(Fs::join(recordGroup(UNZIP_GROUP), key),
                         unzipRecord(static_cast<const Private::UnzipTask &>(task)));
    }
    config_.sync();
}

QByteArray PackageService::unzipRecord(const Private::UnzipTask &unzip)
{
    Private::UnzipData data;
    data.name = unzip.name();
    data.zipPath = unzip.archivePath();
    data.dstPath = unzip.destination();
    data.extractedEntries = unzip.extractedEntries();
    data.diskSpaceUsage = static_cast<quint64>(std::max<qint64>(unzip.diskSpaceUsage(), 0));
    data.cancelled = unzip.isStopping();
    return Private::writeUnzipData(data);
}

void PackageService::writeUnzipRecord(const Private::DownloadTask &download)
{
    Private::UnzipData data;
    data.name = download.name();
    data.zipPath = download.archivePath();
    data.dstPath = install_paths_.value(download.id());
    data.diskSpaceUsage = static_cast<quint64>(std::max<qint64>(download.diskSpaceUsage(), 0));
    config_.setValue(Fs::join(recordGroup(UNZIP_GROUP), Private::idToKey(download.id())),
                     Private::writeUnzipData(data));
    config_.sync();
}

void PackageService::removeRecord(const Task &task)
{
    const char *group = nullptr;
    if (task.type() == Task::Type::Download)
        group = DOWNLOAD_GROUP;
    else if (task.type() == Task::Type::Unzip)
        group = UNZIP_GROUP;
    else if (task.type() == Task::Type::Uninstall)
        group = UNINSTALL_GROUP;
    else
        return;
    config_.remove(Fs::join(recordGroup(group), Private::idToKey(task.id())));
    config_.sync();
}

void PackageService::followRecord(Task &task)
{
    if (isFinished(task)) {
        // A complete download's record is replaced by its unpacking's (onDownloadTaskFinished).
        if (task.type() != Task::Type::Download || task.state() != Task::State::Completed)
            removeRecord(task);
        return;
    }
    const Task::State state = task.state();
    if (state == Task::State::Paused || state == Task::State::Suspended
        || state == Task::State::WaitingForRetry)
        writeRecord(task, state);
}

void PackageService::restoreDownloads()
{
    const QString group = recordGroup(DOWNLOAD_GROUP);
    for (const QString &key : config_.keys(group)) {
        const QByteArray id = Private::keyToId(key);
        const auto data =
            Private::readInstallData(config_.getValue(Fs::join(group, key)).toByteArray());
        // A record of a task still queued is that task's own; a download that has reached its
        // unpacking goes on with that.
        if (!data || !isSafePathComponent(id) || contains(id)
            || config_.contains(Fs::join(recordGroup(UNZIP_GROUP), key)))
            continue;
        tl::optional<Private::UnpackingFolders> folders =
            openRestored(Task::Type::Download, data->archPath, data->dstPath);
        if (!folders)
            continue;
        const tl::optional<ArchiveBound> bound = savedBound(*data, roomOf(fs_, data->archPath));
        if (!bound) {
            qCWarning(log_cat) << "Unfinished download not resumed, nothing bounds its size:" << data->archPath;
            removePartFile(*folders);
            continue;
        }
        std::unique_ptr<Task> task =
            createDownloadTask(id, data->name, data->archPath,
                               resumeOffset(data->archPath, data->archTotalBytes, bound->bytes),
                               data->archTotalBytes, *bound);
        task->setDiskSpaceUsage(static_cast<qint64>(data->diskSpaceUsage));
        static_cast<Private::DownloadTask &>(*task).setValidator(data->archValidator);
        // A download the user paused comes back paused, not as one about to start: it waits for
        // the user's resume, and says so from the start.
        const bool paused = data->state == static_cast<qint32>(Task::State::Paused);
        if (paused)
            task->setState(Task::State::Paused);
        watchDownload(*task);
        install_paths_.insert(id, data->dstPath);
        enqueue(std::move(task), !paused);
    }
}

// Before anything is restored: a download of the package queued after the cancel goes on into the
// same folder.
void PackageService::removeCancelledUnzips()
{
    const QString group = recordGroup(UNZIP_GROUP);
    for (const QString &key : config_.keys(group)) {
        const QString record = Fs::join(group, key);
        const QByteArray bytes = config_.getValue(record).toByteArray();
        if (!Private::isCancelledUnzip(bytes))
            continue;
        config_.remove(record);
        const QByteArray id = Private::keyToId(key);
        const auto data = Private::readUnzipData(bytes);
        if (!data || !isSafePathComponent(id) || contains(id))
            continue;
        tl::optional<Private::UnpackingFolders> folders = openRestored(Task::Type::Unzip, data->zipPath, data->dstPath);
        if (!folders)
            continue;
        qCInfo(log_cat) << "Removing what an unpacking cancelled in an earlier session left:" << data->zipPath;
        Private::UnzipTask(id, data->name, data->zipPath, data->dstPath, 0, std::move(folders), fs_).removeFiles();
        removeFoldersLeftEmpty(id, Fs::getPath(Fs::getPath(data->dstPath)));
    }
    config_.sync();
}

void PackageService::restoreUnzips()
{
    const QString group = recordGroup(UNZIP_GROUP);
    for (const QString &key : config_.keys(group)) {
        const QByteArray id = Private::keyToId(key);
        const auto data =
            Private::readUnzipData(config_.getValue(Fs::join(group, key)).toByteArray());
        // A record of a task still queued is that task's own.
        if (!data || !isSafePathComponent(id) || contains(id))
            continue;
        tl::optional<Private::UnpackingFolders> folders = openRestored(Task::Type::Unzip, data->zipPath, data->dstPath);
        if (!folders)
            continue;
        auto task = std::make_unique<Private::UnzipTask>(id, data->name, data->zipPath, data->dstPath,
                                                         data->extractedEntries, std::move(folders), fs_);
        task->setDiskSpaceUsage(static_cast<qint64>(data->diskSpaceUsage));
        watchUnzip(*task, data->dstPath);
        enqueue(std::move(task), true);
    }
}

tl::optional<Private::UnpackingFolders> PackageService::openRestored(Task::Type type, const QString &archive,
                                                                     const QString &destination) const
{
    const char *what = type == Task::Type::Download ? "download" : "unpacking";
    tl::optional<Private::UnpackingFolders> folders = openOwnInstall(archive, destination);
    // An unpacking goes through the download folder, which the download makes when it is missing.
    if (!folders || (type == Task::Type::Unzip && !Private::openDownloadFolder(*folders))) {
        qCWarning(log_cat) << "Unfinished" << what << "not resumed, its files are not the package's:" << archive
                           << destination;
        return tl::nullopt;
    }
    // A record copied under another key: two unpackings of one archive into one extraction folder
    // would each take the other's files.
    if (isQueuedInto(destination)) {
        qCWarning(log_cat) << "Unfinished" << what << "not resumed, another one goes to its folder:" << archive
                           << destination;
        return tl::nullopt;
    }
    return folders;
}

// A download deletes what lies at its archive's path and writes its part file beside it, which it
// then renames to the archive; the unpacking fails on what is no archive and then deletes the
// archive, and the extraction folder that it derives from the destination (".tmp" of the folder
// above the destination's parent), and it moves its result into the destination: a record naming
// the user's files is resumed on none of them. It goes on only as the program records one: the
// package folder directly in the kind's folder of a storage root of the program's, the package's
// archive in that root's download folder, and no link below the root on the way to either, to its
// part file or to the extraction folder.
tl::optional<Private::UnpackingFolders> PackageService::openOwnInstall(const QString &archive,
                                                                       const QString &destination) const
{
    const QString name = Fs::getFilename(destination);
    const QString kindFolder = Fs::getPath(destination);
    const QString root = Fs::getPath(kindFolder);
    const QString tmp = QString::fromLatin1(TMP_DIRNAME);
    const QString archiveName = Fs::appendExtension(name, ARCHIVE_EXTENSION);
    if (!QDir::isAbsolutePath(destination) || QDir::cleanPath(destination) != destination
        || !isSafePathComponent(name) || Fs::getFilename(kindFolder) != subdirName()
        || archive != Fs::join({root, tmp, archiveName}))
        return tl::nullopt;
    tl::optional<Private::UnpackingFolders> opened = Private::openUnpackingRoot(archive, destination);
    const QString archiveInTmp = Fs::join(tmp, archiveName);
    const QByteArray archiveBelow = QFile::encodeName(archiveInTmp);
    if (!opened || !isStorageRoot(opened->root.get())
        || Fs::passesThroughLink(opened->root.get(), QFile::encodeName(Fs::join(subdirName(), name)), true)
        || Fs::passesThroughLink(opened->root.get(), QFile::encodeName(Fs::join(tmp, name)), true)
        || Fs::passesThroughLink(opened->root.get(), archiveBelow, true)
        || Fs::passesThroughLink(opened->root.get(), QFile::encodeName(Fs::appendExtension(archiveInTmp, u"part")),
                                 true))
        return tl::nullopt;
    // A missing archive fails the unpacking, which then removes only what lies in the root.
    struct stat status {};
    if (::fstatat(opened->root.get(), archiveBelow.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && !S_ISREG(status.st_mode))
        return tl::nullopt;
    return opened;
}

bool PackageService::isQueuedInto(const QString &destination) const
{
    const QString wanted = packageFolderPlace(destination);
    return std::any_of(tasks_.cbegin(), tasks_.cend(), [&](const auto &task) {
        if (task->type() == Task::Type::Unzip)
            return packageFolderPlace(static_cast<const Private::UnzipTask &>(*task).destination()) == wanted;
        return task->type() == Task::Type::Download && packageFolderPlace(install_paths_.value(task->id())) == wanted;
    });
}

bool PackageService::isStoppingInto(const QString &destination) const
{
    const QString wanted = packageFolderPlace(destination);
    return std::any_of(tasks_.cbegin(), tasks_.cend(), [&](const auto &task) {
        return task->isStopping() && task->type() == Task::Type::Unzip
            && packageFolderPlace(static_cast<const Private::UnzipTask &>(*task).destination()) == wanted;
    });
}

bool PackageService::isStorageRoot(int folder) const
{
    if (Fs::placeKeyOf(folder) == Fs::placeKey(defaultRoot()))
        return true;
    const QString identity = Fs::identityKeyOf(folder);
    return !identity.isEmpty()
        && config_.contains(Fs::join(QString::fromLatin1(STORAGE_ROOTS_GROUP), identity));
}

// A folder that an install was given becomes a storage root of the program's, known by what it is
// (device, inode and birth time): an unpacking into it that the session left unfinished goes on at
// the next start. The data location always is one.
void PackageService::registerStorageRoot(const QString &root)
{
    const QString identity = Fs::identityKey(Fs::resolvedPath(root));
    if (identity.isEmpty() || Fs::isSamePlace(root, defaultRoot()))
        return;
    config_.setValue(Fs::join(QString::fromLatin1(STORAGE_ROOTS_GROUP), identity), root);
    config_.sync();
}

void PackageService::cancel(const QByteArray &id)
{
    const auto it = std::find_if(tasks_.cbegin(), tasks_.cend(), [&id](const auto &task) {
        return task->id() == id && !task->isStopping();
    });
    if (it == tasks_.cend())
        return;
    // The task may leave the queue inside its stop; it is deleted on a later turn of the loop.
    Task *task = it->get();
    task->stop();
    install_paths_.remove(id);
    if (task->isStopping())
        writeRecord(*task, task->state());
}

bool PackageService::contains(const QByteArray &id) const
{
    return std::any_of(tasks_.cbegin(), tasks_.cend(),
                       [&id](const auto &task) { return task->id() == id && !task->isStopping(); });
}

QVector<Task *> PackageService::tasks() const
{
    QVector<Task *> result;
    result.reserve(static_cast<int>(tasks_.size()));
    for (const auto &task : tasks_)
        result.append(task.get());
    return result;
}

Result<void> PackageService::installPackage(QByteArray id, QString folderName, QString title,
                                            quint64 archiveSize, quint64 uncompressedSize,
                                            const QString &folder)
{
    // The id becomes a configuration key and the folder name a path component: anything that
    // could reach outside of them is refused before either is used.
    if (!isSafePathComponent(id) || !isSafePathComponent(folderName))
        return tl::make_unexpected(Error::InvalidPackage);
    if (contains(id))
        return tl::make_unexpected(Error::AlreadyQueued);

    const QString root = folder.isEmpty() ? defaultRoot() : folder;
    const quint64 diskSpaceUsage = roundUpPackageSize(addPackageSizes(archiveSize, uncompressedSize));
    const bool rootMissing = !fs_.isDir(root);
    const Result<qint64> freeSpace = prepareStorageRoot(root, diskSpaceUsage);
    if (!freeSpace)
        return tl::make_unexpected(freeSpace.error());
    const QString rootPlace = Fs::placeKey(root);
    if (rootMissing || made_roots_.contains(rootPlace))
        made_roots_[rootPlace].insert(id);
    registerStorageRoot(root);

    const QString zipPath =
        Fs::join({root, QString::fromLatin1(TMP_DIRNAME),
                  Fs::appendExtension(folderName, ARCHIVE_EXTENSION)});
    const QString destination = Fs::join({root, subdirName(), folderName});
    std::unique_ptr<Task> task =
        createDownloadTask(id, title, zipPath, -1, -1, installBound(archiveSize, uncompressedSize, *freeSpace));
    task->setDiskSpaceUsage(static_cast<qint64>(diskSpaceUsage));
    watchDownload(*task);
    // The end of a cancelled unpacking into the same folder would take the new archive with its
    // own: the download waits for that end.
    const bool held = isStoppingInto(destination);
    if (held)
        held_.insert(task.get());
    install_paths_.insert(id, destination);
    enqueue(std::move(task), !held);
    return {};
}

Result<qint64> PackageService::prepareStorageRoot(const QString &root, quint64 bytes) const
{
    const tl::optional<QString> existing = fs_.findExistingDirectory(root);
    if (!existing)
        return tl::make_unexpected(Error::FolderUnavailable);
    const qint64 freeSpace = fs_.getSpaceAvailable(*existing);
    if (freeSpace < 0 || static_cast<quint64>(freeSpace) < bytes)
        return tl::make_unexpected(Error::NotEnoughSpace);
    if (!fs_.isDir(root) && !fs_.mkDir(root))
        return tl::make_unexpected(Error::FolderUnavailable);
    return freeSpace;
}

bool PackageService::uninstallPackage(QByteArray id, QString name, QString path)
{
    if (contains(id))
        return false;
    // The removal deletes everything below the path: it must name an installed package, never a
    // folder that the process happens to run in or one that holds something else.
    if (path.isEmpty() || !QDir::isAbsolutePath(path)
        || !fs_.isFile(Fs::join(path, QString::fromLatin1(Private::MANIFEST_FILENAME)))) {
        qCWarning(log_cat) << "Uninstall refused, not a package folder:" << path;
        return false;
    }
    queueUninstall(id, name, path, Fs::openForRemoval(path));
    return true;
}

// The folder is recorded, by what it is, before anything in it goes: a removal cut short by a kill
// has already taken the manifest that would let the package be told from any other folder.
void PackageService::queueUninstall(const QByteArray &id, const QString &name, const QString &path,
                                    tl::optional<Fs::OpenedFolder> folder)
{
    const QString record = Fs::join(recordGroup(UNINSTALL_GROUP), Private::idToKey(id));
    config_.setValue(Fs::join(record, RECORD_NAME), name);
    config_.setValue(Fs::join(record, RECORD_PATH), path);
    config_.setValue(Fs::join(record, RECORD_IDENTITY),
                     folder ? Fs::identityKeyOf(folder->folder.get()) : QString());
    config_.sync();
    auto task = std::make_unique<Private::UninstallTask>(id, name, path, std::move(folder), fs_);
    Task *raw = task.get();
    connect(raw, &Task::stateChanged, this, [this, raw, path] {
        if (raw->state() == Task::State::Completed || raw->state() == Task::State::Failed)
            removeRecord(*raw);
        if (isFinished(*raw))
            onUninstallTaskFinished(*raw, path);
    });
    enqueue(std::move(task), true);
}

// A removal of an earlier session that was cut short goes on only where the program made the
// folder: directly in the kind's folder of the data location, whatever path leads there, and still
// the very folder the removal began on. The record proves neither: it may name any path, with the
// device and inode found there, and the system gives a freed inode to the next folder made; nor
// does a file named like a manifest, which anyone's folder may hold. The folder is opened once and
// checked on its descriptor, which the removal then goes through: a folder renamed into its place
// after the check is not the one removed.
void PackageService::restoreUninstalls()
{
    const Fs::FolderRemovalGuard guard(fs_);
    const QString group = recordGroup(UNINSTALL_GROUP);
    for (const QString &key : config_.childGroups(group)) {
        const QByteArray id = Private::keyToId(key);
        const QString record = Fs::join(group, key);
        // A record of a task still queued is that task's own.
        if (isSafePathComponent(id) && contains(id))
            continue;
        const QString name = config_.getValue(Fs::join(record, RECORD_NAME)).toString();
        const QString path = config_.getValue(Fs::join(record, RECORD_PATH)).toString();
        const QString identity = config_.getValue(Fs::join(record, RECORD_IDENTITY)).toString();
        const QFileInfo given(path);
        // Checked and removed alike: the folder that the system reaches by the path. The program
        // records clean paths only; in another, a link followed by ".." leads the system to one
        // folder and the text to another.
        const QString resolved = Fs::resolvedPath(path);
        const QFileInfo folder(resolved);
        if (!isSafePathComponent(id) || !QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path
            || identity.isEmpty()
            || given.isSymLink() || folder.isSymLink() || !folder.isDir()
            || !guard.allows(resolved)) {
            dropRemovalRecord(record, path);
            continue;
        }
        tl::optional<Fs::OpenedFolder> opened = Fs::openForRemoval(resolved);
        if (!opened || Fs::identityKeyOf(opened->folder.get()) != identity
            || !isOwnKindFolder(opened->holder.get())) {
            dropRemovalRecord(record, path);
            continue;
        }
        qCInfo(log_cat) << "Resuming the removal of" << path;
        queueUninstall(id, name, path, std::move(opened));
    }
}

void PackageService::dropRemovalRecord(const QString &record, const QString &path)
{
    const QFileInfo given(path);
    if (!path.isEmpty() && (given.exists() || given.isSymLink()))
        qCWarning(log_cat) << "Unfinished removal not resumed, the folder is not the package's:" << path;
    config_.remove(record);
}

bool PackageService::isOwnKindFolder(int folder) const
{
    const QString own = Fs::placeKey(Fs::join(defaultRoot(), subdirName()));
    return !own.startsWith(QLatin1Char('/')) && Fs::placeKeyOf(folder) == own;
}

void PackageService::unzipPackage(const QByteArray &id, const QString &name,
                                  const QString &zip_path, const QString &package_path,
                                  qint64 disk_space_usage)
{
    // The paths are the install's own; the folders are opened once here and the unpacking goes
    // through them whatever becomes of the paths.
    auto task = std::make_unique<Private::UnzipTask>(id, name, zip_path, package_path, 0,
                                                     Private::openUnpackingFolders(zip_path, package_path), fs_);
    task->setDiskSpaceUsage(disk_space_usage);
    watchUnzip(*task, package_path);
    enqueue(std::move(task), true);
}

void PackageService::watchDownload(Task &task)
{
    Task *raw = &task;
    static_cast<Private::DownloadTask &>(task).setRetrySchedule(
        [this](const QDeadlineTimer &hostBack) { return retryTimeAfter(hostBack); });
    connect(raw, &Task::stateChanged, this, [this, raw] {
        followRecord(*raw);
        if (isFinished(*raw))
            onDownloadTaskFinished(*raw);
    });
    // Kept before the answer's first byte reaches the part file: a session that ends without a
    // deinit then resumes asking for the rest of that same file only.
    connect(static_cast<Private::DownloadTask *>(raw), &Private::DownloadTask::fileNamed, this,
            [this, raw] { writeRecord(*raw, raw->state()); });
}

void PackageService::watchUnzip(Task &task, const QString &package_path)
{
    Task *raw = &task;
    connect(raw, &Task::stateChanged, this, [this, raw, package_path] {
        followRecord(*raw);
        if (isFinished(*raw))
            onUnzipTaskFinished(*raw, package_path);
    });
    // A pause returns before the job has ended its entry: the count comes with the end.
    connect(static_cast<Private::UnzipTask *>(raw), &Private::UnzipTask::settled, this,
            [this, raw] { followRecord(*raw); });
}

void PackageService::enqueue(std::unique_ptr<Task> task, bool run)
{
    Task *raw = task.get();
    tasks_.push_back(std::move(task));
    Q_EMIT enqueued(raw);
    // Kept before it starts, so that a session cut short without a deinit still finds it; a task
    // that ends at once removes its record again.
    writeRecord(*raw, run || held_.contains(raw) ? Task::State::Running : raw->state());
    if (run)
        raw->run();
}

void PackageService::dequeue(const Task &task)
{
    const auto it = std::find_if(tasks_.begin(), tasks_.end(),
                                 [&task](const auto &queued) { return queued.get() == &task; });
    if (it == tasks_.end())
        return;
    Task *released = it->release();
    tasks_.erase(it);
    held_.remove(released);
    // Receivers of dequeued, and the handler that is running now, may still read the task.
    released->deleteLater();
    Q_EMIT dequeued(released);
}

void PackageService::onDownloadTaskFinished(const Task &task)
{
    const QByteArray id = task.id();
    dequeue(task);
    if (task.state() != Task::State::Completed) {
        const auto &download = static_cast<const Private::DownloadTask &>(task);
        removeFoldersLeftEmpty(id, Fs::getPath(Fs::getPath(download.archivePath())));
        return;
    }
    const QString package_path = install_paths_.take(id);
    // The download's record goes only once its unpacking's is kept.
    const auto forget = qScopeGuard([this, &task] { removeRecord(task); });
    BASE_ASSERT(!package_path.isEmpty(), return);
    const auto &download = static_cast<const Private::DownloadTask &>(task);
    unzipPackage(id, download.name(), download.archivePath(), package_path,
                 download.diskSpaceUsage());
}

void PackageService::onUnzipTaskFinished(const Task &task, const QString &package_path)
{
    const QByteArray id = task.id();
    if (task.state() == Task::State::Completed)
        Q_EMIT installed(id, package_path);
    dequeue(task);
    const auto startHeld = qScopeGuard([this] { startHeldTasks(); });
    // A new install of the package, queued while this unpacking was being stopped, keeps its path
    // and its folders.
    if (contains(id))
        return;
    install_paths_.remove(id);

    const QString root = Fs::getPath(Fs::getPath(package_path));
    if (task.state() == Task::State::Completed)
        made_roots_.remove(Fs::placeKey(root));
    removeFoldersLeftEmpty(id, root);
}

void PackageService::startHeldTasks()
{
    // Starting may end a task at once and take it out of the queue: walk over a copy.
    for (Task *task : tasks()) {
        if (!held_.contains(task) || isStoppingInto(install_paths_.value(task->id())))
            continue;
        held_.remove(task);
        // The user may have resumed it meanwhile.
        if (task->state() == Task::State::New)
            task->run();
    }
}

void PackageService::removeFoldersLeftEmpty(const QByteArray &id, const QString &root)
{
    const auto removeIfEmpty = [this](const QString &folder) {
        if (fs_.isDir(folder) && fs_.isDirEmpty(folder))
            fs_.removeDir(folder);
    };
    removeIfEmpty(Fs::join(root, QString::fromLatin1(TMP_DIRNAME)));
    // Another install into the same root keeps its files there, and with them the root.
    const auto made = made_roots_.find(Fs::placeKey(root));
    if (made == made_roots_.end() || !made->remove(id) || !made->isEmpty())
        return;
    made_roots_.erase(made);
    removeIfEmpty(Fs::join(root, subdirName()));
    removeIfEmpty(root);
}

void PackageService::onUninstallTaskFinished(const Task &task, const QString &package_path)
{
    if (task.state() == Task::State::Completed)
        Q_EMIT uninstalled(task.id(), package_path);

    // Only the kind's own folder goes: a package added by hand may lie in a folder of the user's,
    // which is not ours to remove even when it is left empty.
    const QString kindFolder = Fs::getPath(package_path);
    const bool idle = std::all_of(tasks_.cbegin(), tasks_.cend(),
                                  [](const auto &queued) { return isFinished(*queued); });
    if (idle && Fs::getFilename(kindFolder) == subdirName() && fs_.isDir(kindFolder)
        && fs_.isDirEmpty(kindFolder))
        fs_.removeDir(kindFolder);
    dequeue(task);
}

QString PackageService::defaultRoot() const
{
    return fs_.getDataLocation();
}

void PackageService::retryTasks()
{
    next_retry_ = QDeadlineTimer(retry_interval_, Qt::PreciseTimer);
    // Resuming may end a task at once and take it out of the queue: walk over a copy.
    for (Task *task : tasks()) {
        if (task->state() == Task::State::WaitingForRetry)
            task->resume();
    }
}

void PackageService::onHostServiceChanged(const QDeadlineTimer &backInService)
{
    // The downloads that wait for a host go on with the first retry that finds one.
    for (Task *task : tasks()) {
        if (task->retryAt().isValid())
            task->setRetryAt(retryTimeAfter(backInService));
    }
}

QDateTime PackageService::retryTimeAfter(const QDeadlineTimer &hostBack) const
{
    if (!retry_timer_->isActive())
        return {};
    // A retry finds the host only once its pause has passed, so a retry at that very instant
    // does not count. While no host is known, the next retry is the next try all the same.
    const qint64 now = QDeadlineTimer::current(Qt::PreciseTimer).deadline();
    const qint64 ready = hostBack.isForever() ? now : std::max(now, hostBack.deadline());
    const qint64 interval = retry_interval_.count();
    qint64 next = next_retry_.deadline();
    if (interval > 0 && next <= ready)
        next += ((ready - next) / interval + 1) * interval;
    return QDateTime::currentDateTime().addMSecs(next - now);
}

void PackageService::replaceImage(QUrl url, const QString &path)
{
    card_images_->replace(std::move(url), path);
}

} // namespace Pk
