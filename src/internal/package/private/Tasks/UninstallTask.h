#pragma once

#include <package/Task.h>

#include <tbb/JobInterface.h>

#include <QString>

namespace Fs {
class IFileSystem;
}

namespace Pk::Private {

// Removes an installed package folder on the worker threads, reporting the files and folders
// removed out of those to remove. Once queued it can be neither paused nor stopped. A removal that
// fails part-way ends Failed, so the package stays recorded and can be uninstalled again.
class UninstallTask : public Task
{
    Q_OBJECT
public:
    UninstallTask(QByteArray id, QString name, QString packageFolder, const Fs::IFileSystem &fs,
                  QObject *parent = nullptr);

    Type type() const override { return Type::Uninstall; }
    void run() override;

    const QString &packageFolder() const { return m_packageFolder; }

private Q_SLOTS:
    void onProgress(int c, int total);
    void onDone(Tbb::JobPtr job);

private:
    const QString m_packageFolder;
    const Fs::IFileSystem &m_fs;
};

} // namespace Pk::Private
