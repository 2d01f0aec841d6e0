#pragma once

#include <project/processing/IProjectProcessingTask.h>

#include <QStringList>
#include <QVector>

#include <memory>

namespace Fakes {

// A builder interface that queues nothing and records every call in order, for the tests of the
// content builders and of the pipelines. It checks destinations with the processing task's own
// guard: a call the guard refuses is logged as the task logs it and kept apart from the calls.
class RecordingBuilder : public Pr::Private::IProjectProcessingTask
{
public:
    struct Call
    {
        // The operation's name: "appendCopyFile", ...; "append" for a subtask and for an action.
        QString operation;
        // The copied file or folder, the packed folder, a migration's working folder or script.
        QString source;
        // The folder a copied source must stay in; empty for a path of its own.
        QString sourceFolder;
        // Relative to the root: the copy, folder, archive, rewritten file or removed folder; as
        // given: the XML file and the project file.
        QString destination;
        QString tag;
        bool contentOnly = false;
        QString cachePath;
        // The packer or the script interpreter.
        QString program;
        Pr::MigrationFlags flags = Pr::MigrationFlags::None;
        QString templateFolder;
        QString fromVersion;
        Pr::Private::Replacements replacements;
        QString attribute;
        QString value;
        Pr::Project project;
        // Kept so that a test can ask it about paths or run it.
        Pr::Private::PathFilter filter;
        std::function<void()> action;
        // A subtask given to append and its class name ("Pr::Private::CopyFileTask").
        std::shared_ptr<Pr::Task> task;
        QString taskClass;

        // Runs the subtask or the action: false when the subtask failed, or there is neither.
        bool run() const;
    };

    // The registry may be null, as for an implementation without a file list.
    RecordingBuilder(QString root, const Fs::IFileSystem &fs, Pr::Private::FileList *registry = nullptr);

    // The accepted calls, in order.
    const QVector<Call> &calls() const { return m_calls; }
    // Their operations, in order.
    QStringList operations() const;
    // The calls the guard refused, in order.
    const QVector<Call> &refused() const { return m_refused; }
    void clear();

    QString rootPath() const override;
    const Fs::IFileSystem &fs() const override;
    Pr::Private::FileList *registry() const override;

    void append(std::unique_ptr<Pr::Task> task) override;
    void append(std::function<void()> action) override;
    void appendCreateDir(QString folder, QString tag) override;
    void appendCopyFile(Pr::Private::CopySource source, QString destination, QString tag) override;
    void appendCopyFileNoReplace(Pr::Private::CopySource source, QString destination, QString tag) override;
    void appendCopyBinaryFile(Pr::Private::CopySource source, QString destination, QString tag) override;
    void appendCopyDir(Pr::Private::CopySource source, QString destination, QString tag,
                       Pr::Private::PathFilter filter, bool contentOnly) override;
    void appendCompressFileTask(QString packer, QString sourceFolder, QString archive, QString tag,
                                QString cachePath) override;
    void appendUpgradeContentTask(QString interpreter, QString workingFolder) override;
    void appendUpgradeSourceTask(QString interpreter, QString workingFolder,
                                 Pr::MigrationFlags flags) override;
    void appendUpgradeTemplateTask(QString interpreter, QString script, QString templateFolder,
                                   QString fromVersion) override;
    void appendReplaceInFile(const QString &file, QByteArray from, QByteArray to) override;
    void appendReplaceInFile(const QString &file, Pr::Private::Replacements replacements) override;
    void appendRmTagTask(const QString &tag) override;
    void appendRmUntaggedTask() override;
    void appendRmDirTask(const QString &folder) override;
    void appendComputeHashesTask() override;
    void appendSaveProjectFile(Pr::Project project, QString path, tl::optional<Pr::Project> asFound = {}) override;
    void appendSetXmlAttributeTask(QString file, QString attribute, QString value) override;

private:
    void record(Call call, bool accepted = true);
    void recordCopy(const char *operation, const Pr::Private::CopySource &source,
                    QString destination, QString tag);

    QString m_root;
    const Fs::IFileSystem &m_fs;
    // The record the steps read when no registry was given, as a task always has one.
    mutable Pr::Private::FileList m_ownRegistry;
    Pr::Private::FileList *m_registry;
    QVector<Call> m_calls;
    QVector<Call> m_refused;
};

} // namespace Fakes
