/*
 * Makes the folder-level tasks: a backup copy, a full removal, and a removal of everything except
 * data and sources. Both removals refuse an empty or relative folder with Error::Invalid before
 * any task exists; the backup checks nothing.
 */
#include "TaskFactory.h"

#include <project/processing/FileListTags.h>
#include <project/processing/FolderTasks.h>

#include <QDir>

namespace Pr::Factory {

using namespace Pr::Private;

namespace {

bool isAbsoluteFolder(const QString &folder)
{
    return !folder.isEmpty() && !QDir::isRelativePath(folder);
}

} // namespace

TaskResult<AsyncTask> createBackupProjectTask(const QString &projectFolder, const QString &backupFolder,
                                              const Fs::IFileSystem &fs)
{
    return std::make_unique<CopyDirAsyncTask>(projectFolder, backupFolder, fs);
}

TaskResult<AsyncTask> createRemoveProjectTask(const QString &folder, const QStringList &kept, const Fs::IFileSystem &fs)
{
    if (!isAbsoluteFolder(folder))
        return tl::make_unexpected(Error::Invalid);
    return std::make_unique<RmDirAsyncTask>(folder, fs, kept);
}

TaskResult<AsyncTask> createRemoveProjectExceptDataTask(const QString &projectFolder, const QString &projectId,
                                                        FileList fileList, const Fs::IFileSystem &fs)
{
    if (!isAbsoluteFolder(projectFolder))
        return tl::make_unexpected(Error::Invalid);
    // Every tag except project_data and the project-sources tag is purged, so only files carrying
    // one of those two survive the untagged removal; an entry tagged {"plugins", "project_data"}
    // stays.
    QSet<QString> tags = fileList.getTags();
    tags.remove(QStringLiteral("project_data"));
    tags.remove(QLatin1String(PROJECT_SOURCES_TAG));
    fileList.purgeTags(tags.values());
    return std::make_unique<RmUntaggedAsyncTask>(projectFolder, std::move(fileList), fs, projectId);
}

} // namespace Pr::Factory
