/*
 * Implements the processing-task interface by turning each append call into a Call record instead
 * of a queued task. callOf names the operation, each method fills the fields it takes, and record
 * files the call into the accepted or refused list. Methods that write under the root first ask
 * the destination guard, passing their operation's name for its log; the others are always
 * accepted. Nothing runs until a test calls run() on a recorded Call.
 */
#include "RecordingBuilder.h"

#include <project/processing/DestinationGuard.h>

namespace Fakes {

namespace {

// Every other field keeps its default; each caller sets only what its operation takes.
RecordingBuilder::Call callOf(const char *operation)
{
    RecordingBuilder::Call call;
    call.operation = QLatin1String(operation);
    return call;
}

} // namespace

// The file system is held by reference and must outlive the builder; the registry is only pointed
// at, never deleted here.
RecordingBuilder::RecordingBuilder(QString root, const Fs::IFileSystem &fs,
                                   Pr::Private::FileList *registry)
    : m_root(std::move(root))
    , m_fs(fs)
    , m_registry(registry)
{
}

QStringList RecordingBuilder::operations() const
{
    QStringList operations;
    for (const Call &call : m_calls)
        operations << call.operation;
    return operations;
}

// Empties the accepted and the refused calls; the registry keeps its contents.
void RecordingBuilder::clear()
{
    m_calls.clear();
    m_refused.clear();
}

QString RecordingBuilder::rootPath() const
{
    return m_root;
}

const Fs::IFileSystem &RecordingBuilder::fs() const
{
    return m_fs;
}

Pr::Private::FileList *RecordingBuilder::registry() const
{
    // Without a given registry the builder's own list answers, so callers always get a non-null
    // registry; it is mutable so this const method can hand it out.
    return m_registry ? m_registry : &m_ownRegistry;
}

bool RecordingBuilder::Call::run() const
{
    if (task) {
        task->run();
        return !task->hasFailed();
    }
    // A Call from any other operation, or an append of a null task, has neither and reports false.
    if (!action)
        return false;
    action();
    return true;
}

void RecordingBuilder::append(std::unique_ptr<Pr::Task> task)
{
    Call call = callOf("append");
    // A null task is still recorded, with an empty class name.
    if (task)
        call.taskClass = QLatin1String(task->metaObject()->className());
    // The task moves into a shared_ptr so that Call, and the vectors holding it, stay copyable.
    call.task = std::move(task);
    record(std::move(call));
}

void RecordingBuilder::append(std::function<void()> action)
{
    Call call = callOf("append");
    call.action = std::move(action);
    record(std::move(call));
}

void RecordingBuilder::appendCreateDir(QString folder, QString tag)
{
    Call call = callOf("appendCreateDir");
    call.destination = std::move(folder);
    call.tag = std::move(tag);
    // A refused folder still lands in refused() with all its fields filled.
    const bool accepted = Pr::Private::acceptsDestination(m_root, call.destination, "appendCreateDir");
    record(std::move(call), accepted);
}

void RecordingBuilder::appendCopyFile(Pr::Private::CopySource source, QString destination, QString tag)
{
    recordCopy("appendCopyFile", std::move(source), std::move(destination), std::move(tag));
}

void RecordingBuilder::appendCopyFileNoReplace(Pr::Private::CopySource source, QString destination, QString tag)
{
    recordCopy("appendCopyFileNoReplace", std::move(source), std::move(destination), std::move(tag));
}

void RecordingBuilder::appendCopyBinaryFile(Pr::Private::CopySource source, QString destination, QString tag)
{
    recordCopy("appendCopyBinaryFile", std::move(source), std::move(destination), std::move(tag));
}

void RecordingBuilder::appendCopyDir(Pr::Private::CopySource source, QString destination, QString tag,
                                     Pr::Private::PathFilter filter, bool contentOnly)
{
    Call call = callOf("appendCopyDir");
    // The source is split into its path and the folder it must stay in, as recordCopy does.
    call.source = source.path();
    call.sourceFolder = source.folder();
    call.destination = std::move(destination);
    call.tag = std::move(tag);
    call.filter = std::move(filter);
    call.contentOnly = contentOnly;
    const bool accepted = Pr::Private::acceptsDestination(m_root, call.destination, "appendCopyDir");
    record(std::move(call), accepted);
}

void RecordingBuilder::appendCompressFileTask(QString packer, QString sourceFolder, QString archive,
                                              QString tag, QString cachePath)
{
    Call call = callOf("appendCompressFileTask");
    call.program = std::move(packer);
    call.source = std::move(sourceFolder);
    // Only the archive goes through the guard; the packed source folder is not checked.
    call.destination = std::move(archive);
    call.tag = std::move(tag);
    call.cachePath = std::move(cachePath);
    const bool accepted =
        Pr::Private::acceptsDestination(m_root, call.destination, "appendCompressFileTask");
    record(std::move(call), accepted);
}

void RecordingBuilder::appendUpgradeContentTask(QString interpreter, QString workingFolder)
{
    // Migration steps pass nothing through the guard, so they are always accepted.
    Call call = callOf("appendUpgradeContentTask");
    call.program = std::move(interpreter);
    call.source = std::move(workingFolder);
    record(std::move(call));
}

void RecordingBuilder::appendUpgradeSourceTask(QString interpreter, QString workingFolder,
                                               Pr::MigrationFlags flags)
{
    Call call = callOf("appendUpgradeSourceTask");
    call.program = std::move(interpreter);
    call.source = std::move(workingFolder);
    call.flags = flags;
    record(std::move(call));
}

void RecordingBuilder::appendUpgradeTemplateTask(QString interpreter, QString script,
                                                 QString templateFolder, QString fromVersion)
{
    Call call = callOf("appendUpgradeTemplateTask");
    call.program = std::move(interpreter);
    call.source = std::move(script);
    call.templateFolder = std::move(templateFolder);
    call.fromVersion = std::move(fromVersion);
    record(std::move(call));
}

void RecordingBuilder::appendReplaceInFile(const QString &file, QByteArray from, QByteArray to)
{
    // The pair becomes a one-entry list, so both overloads record the same operation the same way.
    appendReplaceInFile(file, Pr::Private::Replacements{{std::move(from), std::move(to)}});
}

void RecordingBuilder::appendReplaceInFile(const QString &file, Pr::Private::Replacements replacements)
{
    Call call = callOf("appendReplaceInFile");
    call.destination = file;
    call.replacements = std::move(replacements);
    // The rewritten file goes through the below-root check, not the destination check that copies
    // and folders use.
    const bool accepted = Pr::Private::acceptsPathBelowRoot(m_root, file, "appendReplaceInFile");
    record(std::move(call), accepted);
}

void RecordingBuilder::appendRmTagTask(const QString &tag)
{
    // Tag steps carry no path and are never refused.
    Call call = callOf("appendRmTagTask");
    call.tag = tag;
    record(std::move(call));
}

void RecordingBuilder::appendRmUntaggedTask()
{
    record(callOf("appendRmUntaggedTask"));
}

void RecordingBuilder::appendRmDirTask(const QString &folder)
{
    Call call = callOf("appendRmDirTask");
    call.destination = folder;
    const bool accepted = Pr::Private::acceptsPathBelowRoot(m_root, folder, "appendRmDirTask");
    record(std::move(call), accepted);
}

void RecordingBuilder::appendComputeHashesTask()
{
    record(callOf("appendComputeHashesTask"));
}

void RecordingBuilder::appendSaveProjectFile(Pr::Project project, QString path, tl::optional<Pr::Project> /*asFound*/)
{
    // The as-found project is dropped, and the path is recorded without any check against the
    // root.
    Call call = callOf("appendSaveProjectFile");
    call.project = std::move(project);
    call.destination = std::move(path);
    record(std::move(call));
}

void RecordingBuilder::appendSetXmlAttributeTask(QString file, QString attribute, QString value)
{
    Call call = callOf("appendSetXmlAttributeTask");
    call.destination = std::move(file);
    call.attribute = std::move(attribute);
    call.value = std::move(value);
    // The XML file is checked as an absolute path below the root, unlike the relative destinations
    // of the other calls.
    const bool accepted = Pr::Private::acceptsAbsolutePathBelowRoot(m_root, call.destination,
                                                                    "appendSetXmlAttributeTask");
    record(std::move(call), accepted);
}

void RecordingBuilder::record(Call call, bool accepted)
{
    (accepted ? m_calls : m_refused).append(std::move(call));
}

// Shared by the three single-file copies, which differ only in the operation name they record and
// hand to the guard.
void RecordingBuilder::recordCopy(const char *operation, const Pr::Private::CopySource &source,
                                  QString destination, QString tag)
{
    Call call = callOf(operation);
    call.source = source.path();
    call.sourceFolder = source.folder();
    call.destination = std::move(destination);
    call.tag = std::move(tag);
    const bool accepted = Pr::Private::acceptsDestination(m_root, call.destination, operation);
    record(std::move(call), accepted);
}

} // namespace Fakes
