#pragma once

#include <package/ArchiveBound.h>
#include <package/Error.h>
#include <package/Task.h>

#include <qtextras/TimerInterface.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>

#include <chrono>
#include <memory>
#include <vector>

namespace Cf {
class IConfigFile;
}
namespace Fs {
class IFileSystem;
struct OpenedFolder;
}
namespace Rest {
class IRestService;
}

namespace Pk {

namespace Private {
class CardImageCache;
class DownloadTask;
class UnzipTask;
struct UnpackingFolders;
}

// The queue of package work of one kind: an install becomes a download, a finished download an
// unpacking and a finished unpacking the signal installed; an uninstall becomes a removal and then
// the signal uninstalled. Waiting downloads are retried periodically between init and deinit, and
// the unfinished tasks are kept in the configuration file from one session to the next. The
// service never looks at what is already installed: the registries do. GUI thread only.
class PackageService : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DEFAULT_RETRY_INTERVAL{10000};

    // `makeTimer` makes the retry timer; without it the timer is a QtExtras::Timer.
    PackageService(Fs::IFileSystem &fs, Cf::IConfigFile &config, Rest::IRestService &rest,
                   QObject *parent = nullptr,
                   std::chrono::milliseconds retryInterval = DEFAULT_RETRY_INTERVAL,
                   QtExtras::TimerInterface::Factory makeTimer = {});
    // Deletes the queued tasks without signals, after settleEndedUnpackings.
    ~PackageService() override;

    // The storage root of an install that names no folder: the data location.
    QString defaultRoot() const;

    // Queues the tasks saved by the last deinit again and starts the periodic retry; an unpacking
    // whose job still writes since then is queued itself, never a second one into its folder.
    virtual void init();
    // Stops the retry, saves the unfinished downloads and unpackings and deletes every task,
    // without dequeued signals. Returns without waiting for an unpacking's job to end its entry:
    // its record is written again once it has.
    virtual void deinit();
    // Waits, serving events, for the jobs that the unpackings of ended sessions still run to end
    // their entries, and records where each unpacking stands; nothing when none runs. For the
    // program's quit, while the job queue still exists: the queue goes with the application.
    void settleEndedUnpackings();

    // The prefix of the kind's saved tasks in the configuration file.
    virtual QString configKey() const = 0;
    // The kind's folder under a storage root.
    virtual QString subdirName() const = 0;

    // Stops the first queued task of the package that is not being stopped; nothing when there is
    // none. Uninstalls and upgrades cannot be stopped and stay queued. An unpacking whose job still
    // runs is recorded as cancelled at once: a session cut short meanwhile never installs it.
    void cancel(const QByteArray &id);
    // Whether a task of any type is queued for the package, other than one being stopped: a new
    // request for the package goes beside that one.
    bool contains(const QByteArray &id) const;
    // In queue order; each task stays alive while it is queued.
    QVector<Task *> tasks() const;

Q_SIGNALS:
    // Before the task starts.
    void enqueued(Pk::Task *task);
    // After the task left the queue; it is deleted on a later turn of the event loop.
    void dequeued(const Pk::Task *task);
    // `path` is the package folder.
    void installed(QByteArray id, QString path);
    void uninstalled(QByteArray id, QString path);

protected:
    // A new download of the kind; `current` is the bytes already in the part file (negative for
    // none), `total` the archive's size (-1 when unknown), `bound` the size past which the
    // download fails.
    virtual std::unique_ptr<Task> createDownloadTask(QByteArray id, QString name, QString zipPath,
                                                     qint64 current, qint64 total,
                                                     ArchiveBound bound) = 0;

    // Queues a download into `folder` (the data location when empty) for the package folder
    // `folderName` under subdirName(). The sizes are those of the catalogue record: the archive,
    // which the download never writes past, and its unpacked files. A record that declares no
    // archive size still gets a bound: the unpacked size, within the free space found.
    Result<void> installPackage(QByteArray id, QString folderName, QString title, quint64 archiveSize,
                                quint64 uncompressedSize, const QString &folder);
    // Queues the removal of an installed package folder; false when a task of the package is
    // queued or the path is not an installed package (not absolute, or without a manifest). A
    // removal cut short in the kind's folder of the data location is finished by the next init.
    bool uninstallPackage(QByteArray id, QString name, QString path);
    // Replaces the card image file unless it already is a picture of the card's size.
    void replaceImage(QUrl url, const QString &path);

    void enqueue(std::unique_ptr<Task> task, bool run);
    // Takes the task out of the queue, schedules its deletion and emits dequeued; a task that is
    // not queued is left alone.
    void dequeue(const Task &task);

    Fs::IFileSystem &fs() const { return fs_; }
    Cf::IConfigFile &config() const { return config_; }
    Rest::IRestService &rest() const { return rest_; }

private Q_SLOTS:
    void onDownloadTaskFinished(const Pk::Task &task);
    void onUnzipTaskFinished(const Pk::Task &task, const QString &package_path);
    void onUninstallTaskFinished(const Pk::Task &task, const QString &package_path);
    void onHostServiceChanged(const QDeadlineTimer &backInService);

private:
    void unzipPackage(const QByteArray &id, const QString &name, const QString &zip_path,
                      const QString &package_path, qint64 disk_space_usage);
    void retryTasks();
    // The first retry after the instant a host is back in service; invalid while no retry runs.
    QDateTime retryTimeAfter(const QDeadlineTimer &hostBack) const;
    // Creates the storage root when it is missing and the space of its nearest existing folder
    // allows the install; gives that free space.
    Result<qint64> prepareStorageRoot(const QString &root, quint64 bytes) const;
    void watchDownload(Task &task);
    void watchUnzip(Task &task, const QString &package_path);
    void saveTask(Task &task);
    // After an install of the package under `root` ended: the folder of part files goes while
    // empty; when an install made the root and the last install into it ended without the package,
    // the kind's folder and the root go too while empty.
    void removeFoldersLeftEmpty(const QByteArray &id, const QString &root);
    // The records of unfinished tasks in the configuration file: written as a task enters the
    // queue and whenever it stops to wait, removed when it ends.
    QString recordGroup(const char *group) const;
    void writeRecord(const Task &task, Task::State state);
    void writeUnzipRecord(const Private::DownloadTask &download);
    void removeRecord(const Task &task);
    void followRecord(Task &task);
    // Removes the files of the unpackings recorded as cancelled, and their records.
    void removeCancelledUnzips();
    void restoreDownloads();
    void restoreUnzips();
    // The folders of a saved download or unpacking of the type, opened and checked; no value, and
    // one warning, when it is not one the program began on its own folders or another queued task
    // goes to its package folder.
    tl::optional<Private::UnpackingFolders> openRestored(Task::Type type, const QString &archive,
                                                         const QString &destination) const;
    // The root of an install, opened and checked; no value when the program did not lay it out.
    tl::optional<Private::UnpackingFolders> openOwnInstall(const QString &archive,
                                                           const QString &destination) const;
    // Whether a queued download or unpacking goes to the package folder, by whichever path.
    bool isQueuedInto(const QString &destination) const;
    // Whether an unpacking being stopped still goes to the package folder: its end removes what
    // lies under its archive's and extraction folder's names.
    bool isStoppingInto(const QString &destination) const;
    // Starts the held tasks whose package folder no unpacking being stopped holds any more.
    void startHeldTasks();
    // Whether the open folder is the data location or a registered storage root.
    bool isStorageRoot(int folder) const;
    void registerStorageRoot(const QString &root);
    // Removes the opened folder; the record and the report name the package by `path`, as its
    // callers know it.
    void queueUninstall(const QByteArray &id, const QString &name, const QString &path,
                        tl::optional<Fs::OpenedFolder> folder);
    void restoreUninstalls();
    // An unpacking of an ended session whose job still writes, kept until its end is recorded in
    // its record.
    struct Settling
    {
        std::unique_ptr<Private::UnzipTask> unzip;
        QString record;
    };
    // Keeps an unpacking of the ending session until its job's end is recorded.
    void keepSettling(std::unique_ptr<Private::UnzipTask> unzip);
    // Records where an unpacking of an ended session stands.
    void settle(const Settling &kept);
    static QByteArray unzipRecord(const Private::UnzipTask &unzip);
    // Queues again the unpackings of the last session whose jobs still write.
    void adoptSettling();
    void dropRemovalRecord(const QString &record, const QString &path);
    // Whether the open folder is the kind's folder of the data location, by what it is.
    bool isOwnKindFolder(int folder) const;

    Fs::IFileSystem &fs_;
    Cf::IConfigFile &config_;
    Rest::IRestService &rest_;
    std::vector<std::unique_ptr<Task>> tasks_;
    // Unpackings of an ended session whose jobs still write.
    std::vector<Settling> settling_;
    QHash<QByteArray, QString> install_paths_;
    // Installs queued while an unpacking being stopped held their package folder; each starts
    // after that unpacking's end.
    QSet<const Task *> held_;
    // The storage roots that an install made, by place (Fs::placeKey), each with the installs into
    // it that have not ended: the last of them to end without its package takes the root while it
    // is empty, whichever of them made it. A root that received a package is no longer listed.
    QHash<QString, QSet<QByteArray>> made_roots_;
    std::unique_ptr<QtExtras::TimerInterface> retry_timer_;
    const std::chrono::milliseconds retry_interval_;
    // When the retry timer fires next, as reckoned from its start and its last call.
    QDeadlineTimer next_retry_;
    std::unique_ptr<Private::CardImageCache> card_images_;
};

} // namespace Pk
