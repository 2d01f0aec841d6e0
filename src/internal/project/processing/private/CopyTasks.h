#pragma once

#include "SharedCopy.h"

#include <project/processing/FileOperations.h>

#include <project/FileList.h>
#include <project/processing/Task.h>

#include <fs/IFileSystem.h>
#include <utils/OsType.h>

// The subtasks that bring files and folders into a project and record them under a tag.
namespace Pr::Private {

// Copies one file over the destination; its estimate is the source's size, computed once. Run
// whole, or shared: the one copy on any thread, its record on the file list's thread. A recorded
// destination that the user changed is kept: the copy goes to its side file (sideFileOf), which
// the later steps of the run write instead.
class CopyFileTask : public Task, public SharedCopy
{
    Q_OBJECT

public:
    CopyFileTask(CopySource source, QString root, QString relative, FileList &fileList, QString tag,
                 const Fs::IFileSystem &fs, Utils::OsType os);
    ~CopyFileTask() override;

    void run() override;
    qint64 diskSpaceUsage() const override;
    bool hasFailed() const override;
    QString placedPath() const override;

    int prepareCopies(int workers) override;
    void copyAt(int index) override;
    void recordCopies() override;
    bool endsOncePrepared() const override;

protected:
    // Copies to the destination or its side file: the path written, nothing when it failed.
    virtual tl::optional<QString> copyUnrecorded();

    CopySource m_source;
    QString m_root;
    QString m_relative;
    FileList &m_fileList;
    QString m_tag;
    const Fs::IFileSystem &m_fs;
    Utils::OsType m_os;
    bool m_failed = false;
    // Whether the copy wrote its destination, which then gets a stamp of its new state; where it
    // kept what stood there, whose that is.
    bool m_wrote = true;
    Owner m_standing = Owner::Nobody;

private:
    // The destination or its side file.
    QString m_written;
    mutable qint64 m_diskSpaceUsage = -1;
};

// An engine binary: copied as any file, told apart by its class.
class CopyBinaryFileTask : public CopyFileTask
{
    Q_OBJECT

public:
    using CopyFileTask::CopyFileTask;
    ~CopyBinaryFileTask() override;
};

// Keeps an existing regular file at the destination and records it as the judge says whose it
// is (recordStanding); a missing source leaves an empty file.
class CopyFileNoReplaceTask : public CopyFileTask
{
    Q_OBJECT

public:
    using CopyFileTask::CopyFileTask;
    ~CopyFileNoReplaceTask() override;

protected:
    tl::optional<QString> copyUnrecorded() override;
};

// Copies a folder's tree (FolderCopy). Run whole on its workers, or shared: its folders and links
// made and its files listed on the job's thread, its runs of files copied by any worker, recorded
// on the job's thread again.
class CopyDirTask : public Task, public SharedCopy
{
    Q_OBJECT

public:
    CopyDirTask(CopySource source, QString root, QString relative, FileList &fileList, QString tag,
                const Fs::IFileSystem &fs, PathFilter filter, bool contentOnly, Utils::OsType os,
                int workers);
    ~CopyDirTask() override;

    void run() override;
    // The source folder's size, computed once.
    qint64 diskSpaceUsage() const override;
    // Whether the folder could not be copied whole: a file or link that failed or was refused
    // fails it too.
    bool hasFailed() const override;
    QString placedPath() const override;

    int prepareCopies(int workers) override;
    void copyAt(int index) override;
    void recordCopies() override;
    bool endsOncePrepared() const override;
    // Not once it placed links: its record looks at every link the project records.
    bool letsOthersFollow() const override;

private:
    FolderCopy m_copy;
    int m_workers;
    mutable qint64 m_diskSpaceUsage = -1;
    bool m_failed = false;
};

// Creates the folder with its missing parents through the door (placeFolder) and records it as
// the judge says: one that stood there before the run and is not the program's is the user's.
// Shared, it does so when made ready, and copies nothing.
class CreateDirTask : public Task, public SharedCopy
{
    Q_OBJECT

public:
    CreateDirTask(QString root, QString relative, QString tag, FileList &fileList, Utils::OsType os,
                  const Fs::IFileSystem &fs);
    ~CreateDirTask() override;

    void run() override;
    bool hasFailed() const override;
    QString placedPath() const override;

    int prepareCopies(int workers) override;
    void copyAt(int index) override;
    void recordCopies() override;
    bool endsOncePrepared() const override;

private:
    QString m_root;
    QString m_relative;
    QString m_tag;
    FileList &m_fileList;
    Utils::OsType m_os;
    const Fs::IFileSystem &m_fs;
    bool m_failed = false;
};

} // namespace Pr::Private
