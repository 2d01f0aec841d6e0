#pragma once

#include <project/processing/IProjectProcessingTask.h>

#include <utils/OsType.h>

namespace Pr::Private {

// Replays builders over a processing task without queueing anything: each destination a builder
// names gets the OS added to its file-list entry and to its listed parents. This is how content
// that both systems share, and that was copied once at creation, comes to belong to the host as
// well, so that a later reduction to the host does not delete it. Entries that were never listed
// stay unlisted, and no tag is added or removed. Lives on the stack for one replay.
class TagOsOnlyTask : public IProjectProcessingTask
{
public:
    TagOsOnlyTask(IProjectProcessingTask &task, Utils::OsType os);

    QString rootPath() const override;
    const Fs::IFileSystem &fs() const override;
    FileList *registry() const override;

    // What would run programs, edit files or delete anything is swallowed without a trace.
    void append(std::unique_ptr<Task> task) override;
    void append(std::function<void()> action) override;
    void appendCreateDir(QString folder, QString tag) override;
    void appendCopyFile(CopySource source, QString destination, QString tag) override;
    void appendCopyFileNoReplace(CopySource source, QString destination, QString tag) override;
    // Also the debug-symbol file beside the destination.
    void appendCopyBinaryFile(CopySource source, QString destination, QString tag) override;
    // Lists the source on disk through the task's file system to learn what the copy would name.
    void appendCopyDir(CopySource source, QString destination, QString tag, PathFilter filter,
                       bool contentOnly) override;
    void appendCompressFileTask(QString packer, QString sourceFolder, QString archive, QString tag,
                                QString cachePath) override;
    void appendUpgradeContentTask(QString interpreter, QString workingFolder) override;
    void appendUpgradeSourceTask(QString interpreter, QString workingFolder,
                                 MigrationFlags flags) override;
    void appendUpgradeTemplateTask(QString interpreter, QString script, QString templateFolder,
                                   QString fromVersion) override;
    void appendReplaceInFile(const QString &file, QByteArray from, QByteArray to) override;
    void appendReplaceInFile(const QString &file, Replacements replacements) override;
    void appendRmTagTask(const QString &tag) override;
    void appendRmUntaggedTask() override;
    void appendRmDirTask(const QString &folder) override;
    void appendComputeHashesTask() override;
    void appendSaveProjectFile(Project project, QString path, tl::optional<Project> asFound = {}) override;
    void appendSetXmlAttributeTask(QString file, QString attribute, QString value) override;

private:
    void record(const QString &path) const;

    IProjectProcessingTask &m_task;
    Utils::OsType m_os;
};

} // namespace Pr::Private
