#pragma once

// The processing engine: the task bases, the processing task and this, its builder interface,
// through which the content builders queue a project's steps; the file operations and subtasks,
// the whole-folder tasks (backup, removal), the migration and packing subtasks with their child
// processes, and the project save. It knows the project model only, never what a project gets.

#include "FileOperations.h"

#include <project/Enums.h>
#include <project/FileList.h>
#include <project/Project.h>
#include <project/processing/Task.h>

#include <fs/IFileSystem.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace Pr::Private {

// What the task factories and the content builders see of a project task that is being filled:
// the project's root, its file system and file list, and one operation per kind of subtask. The
// operations only queue; nothing runs before the task is started. Relative paths are relative
// to the root, and a destination that would lead out of it is refused with a warning (see
// DestinationGuard.h). Every operation that makes a subtask hands it to
// append(std::unique_ptr<Task>) through the virtual call, so an override of that one sees all.
class IProjectProcessingTask
{
public:
    virtual ~IProjectProcessingTask() = default;

    virtual QString rootPath() const = 0;
    virtual const Fs::IFileSystem &fs() const = 0;
    // The file list the subtasks record into; may be changed between appends. Null when the
    // implementation has none, so callers test it before use.
    virtual FileList *registry() const = 0;

    // Queues a ready-made subtask at the end.
    virtual void append(std::unique_ptr<Task> task) = 0;
    // Queues a plain action as a subtask.
    virtual void append(std::function<void()> action) = 0;

    virtual void appendCreateDir(QString folder, QString tag) = 0;
    // The source is a path of its own, or one that must stay in the folder it is copied from
    // (see CopySource); the destination is relative to the root.
    virtual void appendCopyFile(CopySource source, QString destination, QString tag) = 0;
    // Keeps a destination that exists and only records it.
    virtual void appendCopyFileNoReplace(CopySource source, QString destination, QString tag) = 0;
    // An engine binary: copied as any file.
    virtual void appendCopyBinaryFile(CopySource source, QString destination, QString tag) = 0;
    // contentOnly: the destination folder itself is not recorded, only what is copied into it.
    virtual void appendCopyDir(CopySource source, QString destination, QString tag,
                               PathFilter filter, bool contentOnly) = 0;
    // Packs the source folder into the archive with the packer program; an empty cache path
    // caches nothing.
    virtual void appendCompressFileTask(QString packer, QString sourceFolder, QString archive,
                                        QString tag, QString cachePath) = 0;
    // The migration scripts of an SDK, run with its interpreter in the given folder; their
    // outcome goes into the task's migration report.
    virtual void appendUpgradeContentTask(QString interpreter, QString workingFolder) = 0;
    virtual void appendUpgradeSourceTask(QString interpreter, QString workingFolder,
                                         MigrationFlags flags) = 0;
    // The script path is relative to the template folder.
    virtual void appendUpgradeTemplateTask(QString interpreter, QString script,
                                           QString templateFolder, QString fromVersion) = 0;
    // Rewrites a file relative to the root; a missing file stays missing, a failed rewrite fails
    // the step.
    virtual void appendReplaceInFile(const QString &file, QByteArray from, QByteArray to) = 0;
    virtual void appendReplaceInFile(const QString &file, Replacements replacements) = 0;
    // Takes the tag from every entry of the file list.
    virtual void appendRmTagTask(const QString &tag) = 0;
    // Deletes the listed paths that no tag claims any more.
    virtual void appendRmUntaggedTask() = 0;
    // Removes a folder below the root with everything in it.
    virtual void appendRmDirTask(const QString &folder) = 0;
    // Gives the listed files the change stamps of their state at that point of the run.
    virtual void appendComputeHashesTask() = 0;
    // Writes the project file with the file list as it stands when the subtask runs. `asFound`,
    // when given, is the project as the request found it: every setting the run leaves as it found
    // it is written as the file holds it then (edited by hand since).
    virtual void appendSaveProjectFile(Project project, QString path, tl::optional<Project> asFound = {}) = 0;
    // The XML file's path is absolute, not relative to the root, and must lie below it.
    virtual void appendSetXmlAttributeTask(QString file, QString attribute, QString value) = 0;
};

} // namespace Pr::Private
