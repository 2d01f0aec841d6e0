#include "FileListTasks.h"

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
        QString stamp;
    };
    QVector<Entry> entries;
    for (auto it = m_fileList.begin(); it != m_fileList.end(); ++it) {
        if (it->hash.isEmpty())
            entries.append({it.key(), QString()});
    }
    // Read on the copy workers: a list of many thousand files is as many stats.
    Entry *const all = entries.data();
    shareInRuns(copyWorkers(), int(entries.size()), [&](int index) {
        Entry &entry = all[index];
        entry.stamp = stampOf(m_root + QLatin1Char('/') + entry.path);
    });
    for (const Entry &entry : qAsConst(entries)) {
        if (!entry.stamp.isEmpty())
            m_fileList.setHash(entry.path, entry.stamp);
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
