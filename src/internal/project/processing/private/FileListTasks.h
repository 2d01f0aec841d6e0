#pragma once

#include <project/FileList.h>
#include <project/processing/Task.h>

#include <fs/IFileSystem.h>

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
    RmUntaggedTask(QString root, FileList &fileList, const Fs::IFileSystem &fs);
    ~RmUntaggedTask() override;

    // What stays as the user's is named with the run's kept changes (FileList::keepInPlace).
    void run() override;

private:
    QString m_root;
    FileList &m_fileList;
    const Fs::IFileSystem &m_fs;
};

// Gives a stamp of its present state, and a regular file the digest of its content, to every
// recorded file or link that has none: the files this run wrote lost theirs when they were
// recorded (recordWrittenFile), and the lists of earlier versions had none. Every other file keeps
// its stamp whatever its time, so that a change the user made still shows, unless it holds the
// content its digest was taken of: a copied or touched file of the program's gets its present
// stamp. A file still matching a stamp taken without a digest gets its digest. Folders and missing
// files keep theirs.
class ComputeHashesTask : public Task
{
    Q_OBJECT

public:
    ComputeHashesTask(QString root, FileList &fileList);
    ~ComputeHashesTask() override;

    void run() override;

    // The file's modification time in milliseconds since the epoch, directly followed by its size;
    // a link's own, never what it leads to, so that a link put in the place of another or of a
    // file tells. Empty for anything else.
    static QString stampOf(const QString &path);
    // The same for the entry whose status lstat gave.
    static QString stampOf(const struct stat &entry);

private:
    QString m_root;
    FileList &m_fileList;
};

} // namespace Pr::Private
