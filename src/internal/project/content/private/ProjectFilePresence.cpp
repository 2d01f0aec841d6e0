/*
 * Answers whether a project already has a path, through the task's file list and its file system.
 */
#include "ProjectFilePresence.h"

#include <project/processing/IProjectProcessingTask.h>

#include <fs/Utils.h>

namespace Pr::Private {

bool is_registered(const IProjectProcessingTask &task, const QString &path)
{
    const FileList *list = task.registry();
    return list && list->getTags(path).has_value();
}

bool has_file(const IProjectProcessingTask &task, const QString &path)
{
    const QString absolute = Fs::join(task.rootPath(), path);
    return task.fs().isFile(absolute) && !task.fs().isDir(absolute);
}

bool has_dir(const IProjectProcessingTask &task, const QString &path)
{
    // The record is checked first, so a recorded folder counts even when it is gone from disk.
    return is_registered(task, path) || task.fs().isDir(Fs::join(task.rootPath(), path));
}

} // namespace Pr::Private
