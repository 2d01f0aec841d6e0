#include "FileListTasks.h"

#include "UntaggedRemoval.h"

#include <fs/Utils.h>

#include <QDateTime>
#include <QFileInfo>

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

ComputeHashesTask::ComputeHashesTask(QString root, FileList &fileList, const QDateTime &runStart)
    : m_root(std::move(root))
    , m_fileList(fileList)
    , m_runStart(runStart)
{
}

ComputeHashesTask::~ComputeHashesTask() = default;

void ComputeHashesTask::run()
{
    QStringList files;
    for (auto it = m_fileList.begin(); it != m_fileList.end(); ++it) {
        const QFileInfo file(Fs::join(m_root, it.key()));
        if (!file.isFile())
            continue;
        const bool userChange = changedSince(file.filePath(), it->hash) && file.lastModified() < m_runStart;
        if (!userChange)
            files.append(it.key());
    }
    for (const QString &file : qAsConst(files))
        m_fileList.setHash(file, stampOf(Fs::join(m_root, file)));
}

QString ComputeHashesTask::stampOf(const QString &path)
{
    const QFileInfo file(path);
    return QString::number(file.lastModified().toMSecsSinceEpoch()) + QString::number(file.size());
}

bool ComputeHashesTask::changedSince(const QString &path, const QString &stamp)
{
    return !stamp.isEmpty() && QFileInfo(path).isFile() && stampOf(path) != stamp;
}

} // namespace Pr::Private
