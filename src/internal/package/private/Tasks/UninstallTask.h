#pragma once

#include <package/Task.h>

#include <fs/TreeRemoval.h>

#include <tbb/JobInterface.h>

#include <QString>

#include <memory>

namespace Fs {
class IFileSystem;
}

namespace Pk::Private {

// Removes an installed package folder on the worker threads, reporting the files and folders
// removed out of those to remove. Once queued it can be neither paused nor stopped. A removal that
// fails part-way ends Failed, so the package stays recorded and can be uninstalled again. What
// goes is the folder opened when the task was made: a folder renamed into its place later stays.
class UninstallTask : public Task
{
    Q_OBJECT
public:
    // Opens the folder at once.
    UninstallTask(QByteArray id, QString name, QString packageFolder, const Fs::IFileSystem &fs,
                  QObject *parent = nullptr);
    // The folder opened and checked by the caller; `packageFolder` names it in the logs. A folder
    // that could not be opened fails the task when it runs.
    UninstallTask(QByteArray id, QString name, QString packageFolder, tl::optional<Fs::OpenedFolder> opened,
                  const Fs::IFileSystem &fs, QObject *parent = nullptr);

    Type type() const override { return Type::Uninstall; }
    void run() override;

    const QString &packageFolder() const { return m_packageFolder; }

private Q_SLOTS:
    void onProgress(int c, int total);
    void onDone(Tbb::JobPtr job);

private:
    const QString m_packageFolder;
    // Handed to the removal job when the task runs.
    std::shared_ptr<const tl::optional<Fs::OpenedFolder>> m_opened;
    const Fs::IFileSystem &m_fs;
};

} // namespace Pk::Private
