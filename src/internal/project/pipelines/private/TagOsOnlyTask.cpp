/*
 * Wraps another processing task and, instead of queueing work, turns each builder call that names
 * a destination into a recursive OS mark on the wrapped task's file list. Root path, file system
 * and file list are the wrapped task's own, so builders that inspect them see what they would see
 * during creation. Calls without a destination record nothing.
 */
#include "TagOsOnlyTask.h"

#include <base/SoftAssert.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>

namespace Pr::Private {

// Holds the wrapped task by reference, so the wrapped task must outlive this object.
TagOsOnlyTask::TagOsOnlyTask(IProjectProcessingTask &task, Utils::OsType os)
    : m_task(task)
    , m_os(os)
{
}

QString TagOsOnlyTask::rootPath() const
{
    return m_task.rootPath();
}

const Fs::IFileSystem &TagOsOnlyTask::fs() const
{
    return m_task.fs();
}

FileList *TagOsOnlyTask::registry() const
{
    return m_task.registry();
}

void TagOsOnlyTask::record(const QString &path) const
{
    FileList *registry = m_task.registry();
    // Without a file list the soft assertion fires and nothing is recorded.
    BASE_ASSERT(registry, return);
    registry->addOsRecursively(path, m_os);
}

void TagOsOnlyTask::append(std::unique_ptr<Task> /*task*/) {}

void TagOsOnlyTask::append(std::function<void()> /*action*/) {}

void TagOsOnlyTask::appendCreateDir(QString folder, QString /*tag*/)
{
    record(folder);
}

void TagOsOnlyTask::appendCopyFile(CopySource /*source*/, QString destination, QString /*tag*/)
{
    record(destination);
}

void TagOsOnlyTask::appendCopyFileNoReplace(CopySource /*source*/, QString destination,
                                            QString /*tag*/)
{
    record(destination);
}

void TagOsOnlyTask::appendCopyBinaryFile(CopySource /*source*/, QString destination, QString /*tag*/)
{
    record(destination);
    // The symbol file is marked whether or not the copy would produce one: the binary's path with
    // the pdb extension.
    record(Fs::setExtension(destination, u"pdb"));
}

void TagOsOnlyTask::appendCopyDir(CopySource source, QString destination, QString /*tag*/,
                                  PathFilter filter, bool contentOnly)
{
    // With contentOnly the destination folder itself is not marked, only what lands beneath it.
    if (!contentOnly)
        record(destination);
    const QDir sourceDir(source.path());
    // Each source entry maps to the destination by its path relative to the source. With source
    // /s, destination /d and an entry /s/a/b.txt, the path /d/a/b.txt is marked. The filter limits
    // which entries are listed.
    for (const QFileInfo &entry : m_task.fs().getDirsAndFilesRecursive(source.path(), filter))
        record(Fs::join(destination, sourceDir.relativeFilePath(entry.absoluteFilePath())));
}

void TagOsOnlyTask::appendCompressFileTask(QString /*packer*/, QString /*sourceFolder*/,
                                           QString archive, QString /*tag*/, QString /*cachePath*/)
{
    record(archive);
}

void TagOsOnlyTask::appendUpgradeContentTask(QString /*interpreter*/, QString /*workingFolder*/) {}

void TagOsOnlyTask::appendUpgradeSourceTask(QString /*interpreter*/, QString /*workingFolder*/,
                                            MigrationFlags /*flags*/)
{
}

void TagOsOnlyTask::appendUpgradeTemplateTask(QString /*interpreter*/, QString /*script*/,
                                              QString /*templateFolder*/, QString /*fromVersion*/)
{
}

void TagOsOnlyTask::appendReplaceInFile(const QString & /*file*/, QByteArray /*from*/,
                                        QByteArray /*to*/)
{
}

void TagOsOnlyTask::appendReplaceInFile(const QString & /*file*/, Replacements /*replacements*/) {}

void TagOsOnlyTask::appendRmTagTask(const QString & /*tag*/) {}

void TagOsOnlyTask::appendRmUntaggedTask() {}

void TagOsOnlyTask::appendRmDirTask(const QString & /*folder*/) {}

void TagOsOnlyTask::appendComputeHashesTask() {}

void TagOsOnlyTask::appendSaveProjectFile(Project /*project*/, QString /*path*/, tl::optional<Project> /*asFound*/) {}

void TagOsOnlyTask::appendSetXmlAttributeTask(QString /*file*/, QString /*attribute*/,
                                              QString /*value*/)
{
}

} // namespace Pr::Private
