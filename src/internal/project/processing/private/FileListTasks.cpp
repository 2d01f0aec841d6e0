#include "FileListTasks.h"

#include "RecordedContent.h"
#include "UntaggedRemoval.h"

#include <project/processing/CopyWorkers.h>
#include <project/processing/ProjectFolders.h>

#include <fs/ConfinedPath.h>

#include <QFile>
#include <QVector>

#include <algorithm>
#include <limits>
#include <tuple>

#include <sys/stat.h>

namespace Pr::Private {

RmTagTask::RmTagTask(QString tag, FileList &fileList)
    : m_tag(std::move(tag))
    , m_fileList(fileList)
{
}

RmTagTask::~RmTagTask() = default;

void RmTagTask::run()
{
    m_fileList.purgeTag(m_tag);
}

RmUntaggedTask::RmUntaggedTask(QString root, FileList &fileList, const Fs::IFileSystem &fs)
    : m_root(std::move(root))
    , m_fileList(fileList)
    , m_fs(fs)
{
}

RmUntaggedTask::~RmUntaggedTask() = default;

void RmUntaggedTask::run()
{
    QStringList kept;
    removeUntagged(m_root, m_fileList, m_fs, {}, &kept);
    for (const QString &path : qAsConst(kept))
        m_fileList.keepInPlace(path);
}

ComputeHashesTask::ComputeHashesTask(QString root, FileList &fileList)
    : m_root(std::move(root))
    , m_fileList(fileList)
{
}

ComputeHashesTask::~ComputeHashesTask() = default;

namespace {

// Read on the worker that meets them; larger ones are shared out one at a time.
constexpr qint64 SMALL_FILE = 1 << 20;
// A recorded folder is reached as the door reaches it: a link that took its place and leads out
// gets nothing outside read.
constexpr char STAMPING[] = "Stamping";

// Files and links are stamped; folders and anything else are not.
bool isStamped(const struct stat &status)
{
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

} // namespace

void ComputeHashesTask::run()
{
    struct Entry
    {
        QString path;
        QString folder;
        QByteArray name;
        RecordedEntry recorded;
        tl::optional<StampAndDigest> taken;
    };
    QVector<Entry> entries;
    entries.reserve(m_fileList.size());
    const bool placedOnly = m_fileList.keepsJournal() && !m_fileList.isUnlisted();
    for (auto it = m_fileList.begin(); it != m_fileList.end(); ++it) {
        const int slash = it.key().lastIndexOf(QLatin1Char('/'));
        entries.append({it.key(), slash < 0 ? QString() : it.key().left(slash),
                        QFile::encodeName(it.key().mid(slash + 1)),
                        RecordedEntry{it->hash, it->digest, it->saved,
                                      // What the run placed has no stamp until now.
                                      it->hash.isEmpty() ? m_fileList.placed(it.key()) : FileList::Placed(),
                                      placedOnly},
                        {}});
    }
    // Each folder's entries side by side, looked at through the folder opened once: a list of
    // many thousand files is as many stats and reads, shared by the copy workers.
    std::sort(entries.begin(), entries.end(), [](const Entry &lhs, const Entry &rhs) {
        return std::tie(lhs.folder, lhs.name) < std::tie(rhs.folder, rhs.name);
    });
    Entry *const all = entries.data();
    // What stands behind a link of the user's is none of the program's to stamp.
    const auto openStampedFolder = [this](const QString &folder) {
        return openProjectFolder(m_root, folder, STAMPING, m_fileList);
    };
    shareRuns(copyWorkers(), int(entries.size()), [&](int first, int end) {
        Fs::Descriptor folder;
        for (int index = first; index < end; ++index) {
            Entry &entry = all[index];
            if (index == first || entry.folder != all[index - 1].folder)
                folder = openStampedFolder(entry.folder);
            entry.taken = stampToRecord(folder.get(), entry.name, entry.recorded, SMALL_FILE);
        }
    });
    // The large files one by one on the workers: several in one folder are not read one after the
    // other by a single worker.
    QVector<int> large;
    for (int index = 0; index < entries.size(); ++index) {
        if (!entries.at(index).taken)
            large.append(index);
    }
    shareAmongWorkers(copyWorkers(), int(large.size()), [&](int index) {
        Entry &entry = all[large.at(index)];
        const Fs::Descriptor folder = openStampedFolder(entry.folder);
        entry.taken = stampToRecord(folder.get(), entry.name, entry.recorded, std::numeric_limits<qint64>::max());
    });
    for (const Entry &entry : qAsConst(entries)) {
        if (!entry.taken || entry.taken->stamp.isEmpty())
            continue;
        m_fileList.setHash(entry.path, entry.taken->stamp);
        m_fileList.setDigest(entry.path, entry.taken->digest);
    }
}

QString ComputeHashesTask::stampOf(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return stampOf(status);
}

QString ComputeHashesTask::stampOf(const struct stat &entry)
{
    if (!isStamped(entry))
        return QString();
    // One stat for the type and the stamp, with no local time on the way: converting to it reads
    // the time zone file again for every file, many times the cost of the stat on a big project.
    // Milliseconds rounded down, as the file's modification time reads in them.
    const qint64 modified = qint64(entry.st_mtim.tv_sec) * 1000 + entry.st_mtim.tv_nsec / 1000000;
    return QString::number(modified) + QString::number(qint64(entry.st_size));
}

} // namespace Pr::Private
