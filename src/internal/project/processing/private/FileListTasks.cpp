#include "FileListTasks.h"

#include "RecordedContent.h"
#include "UntaggedRemoval.h"

#include <project/processing/CopyWorkers.h>

#include <QFile>
#include <QVector>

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

RmUntaggedTask::RmUntaggedTask(QString root, const FileList &fileList, const Fs::IFileSystem &fs)
    : m_root(std::move(root))
    , m_fileList(fileList)
    , m_fs(fs)
{
}

RmUntaggedTask::~RmUntaggedTask() = default;

void RmUntaggedTask::run()
{
    removeUntagged(m_root, m_fileList, m_fs);
}

ComputeHashesTask::ComputeHashesTask(QString root, FileList &fileList)
    : m_root(std::move(root))
    , m_fileList(fileList)
{
}

ComputeHashesTask::~ComputeHashesTask() = default;

namespace {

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
        QString recorded;
        QByteArray digest;
        StampAndDigest taken;
    };
    QVector<Entry> entries;
    entries.reserve(m_fileList.size());
    for (auto it = m_fileList.begin(); it != m_fileList.end(); ++it)
        entries.append({it.key(), it->hash, it->digest, {}});
    // Read on the copy workers: a list of many thousand files is as many stats and reads.
    Entry *const all = entries.data();
    shareInRuns(copyWorkers(), int(entries.size()), [&](int index) {
        Entry &entry = all[index];
        const QString path = m_root + QLatin1Char('/') + entry.path;
        if (entry.recorded.isEmpty()) {
            entry.taken = stampAndDigestOf(path);
        } else if (!entry.digest.isEmpty()) {
            // Still the program's where only its stamp changed.
            entry.taken = {renewedStamp(path, entry.recorded, entry.digest), entry.digest};
        } else {
            // Unchanged since a version that took no digest recorded it.
            entry.taken.digest = digestOfUnchanged(path, entry.recorded);
            if (!entry.taken.digest.isEmpty())
                entry.taken.stamp = entry.recorded;
        }
    });
    for (const Entry &entry : qAsConst(entries)) {
        if (entry.taken.stamp.isEmpty())
            continue;
        m_fileList.setHash(entry.path, entry.taken.stamp);
        m_fileList.setDigest(entry.path, entry.taken.digest);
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

bool ComputeHashesTask::changedSince(const struct stat &entry, const QString &stamp)
{
    return !stamp.isEmpty() && isStamped(entry) && stampOf(entry) != stamp;
}

} // namespace Pr::Private
