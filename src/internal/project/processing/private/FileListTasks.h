#pragma once

#include <project/FileList.h>
#include <project/processing/Task.h>

#include <fs/IFileSystem.h>

#include <QDateTime>

struct stat;

// The subtasks that work through the project's file list: dropping a tag, deleting what no tag
// claims any more and refreshing the change stamps.
namespace Pr::Private {

// Takes the tag from every entry; nothing is deleted. Finishes when run returns.
class RmTagTask : public AsyncTask
{
    Q_OBJECT

public:
    RmTagTask(QString tag, FileList &fileList);
    ~RmTagTask() override;

    void run() override;

private:
    QString m_tag;
    FileList &m_fileList;
};

// Deletes the recorded paths without a tag (see removeUntagged); the entries stay listed, and
// leave the project file at its next save. Finishes when run returns.
class RmUntaggedTask : public AsyncTask
{
    Q_OBJECT

public:
    RmUntaggedTask(QString root, const FileList &fileList, const Fs::IFileSystem &fs);
    ~RmUntaggedTask() override;

    void run() override;

private:
    QString m_root;
    const FileList &m_fileList;
    const Fs::IFileSystem &m_fs;
};

// Gives every recorded regular file the stamp of its present state; folders and missing files
// keep theirs, and so does a file the user changed before the run that the run did not write
// again (modified before runStart), so that the change still shows.
class ComputeHashesTask : public Task
{
    Q_OBJECT

public:
    // runStart is read when the task runs: the processing task sets it as its job begins.
    ComputeHashesTask(QString root, FileList &fileList, const QDateTime &runStart);
    ~ComputeHashesTask() override;

    void run() override;

    // The file's modification time in milliseconds since the epoch, directly followed by its size.
    static QString stampOf(const QString &path);
    // Whether the file on disk differs from the state its stamp was taken of. Without a stamp (the
    // lists of earlier versions, paths recorded in this run) nothing tells a change.
    static bool changedSince(const QString &path, const QString &stamp);
    // The same for the path whose entry lstat gave: only a link is looked at again.
    static bool changedSince(const QString &path, const struct stat &entry, const QString &stamp);

private:
    QString m_root;
    FileList &m_fileList;
    const QDateTime &m_runStart;
};

} // namespace Pr::Private
