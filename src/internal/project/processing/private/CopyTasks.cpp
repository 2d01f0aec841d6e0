/*
 * Implements copy subtasks that run either whole or in SharedCopy's three shared steps.
 * prepareCopies returns how many copyAt slots there are, copyAt copies on any worker, and
 * recordCopies writes the file list. The single-file tasks carry the written path and the kept
 * entry's owner in members from copyAt to recordCopies, so recordCopies must follow copyAt.
 * CopyDirTask hands every step to its FolderCopy, and CreateDirTask does all its work while
 * preparing.
 */
#include "CopyTasks.h"

#include "FolderSize.h"
#include "UserChanges.h"

#include <project/processing/PlacedFiles.h>
#include <project/processing/ProjectFolders.h>

#include <fs/Utils.h>

#include <QFileInfo>

namespace Pr::Private {

CopyFileTask::CopyFileTask(CopySource source, QString root, QString relative, FileList &fileList,
                           QString tag, const Fs::IFileSystem &fs, Utils::OsType os)
    : SharedCopy({root, source.path(), relative, Writes::Entry})
    , m_source(std::move(source))
    , m_root(std::move(root))
    , m_relative(std::move(relative))
    , m_fileList(fileList)
    , m_tag(std::move(tag))
    , m_fs(fs)
    , m_os(os)
{
}

CopyFileTask::~CopyFileTask() = default;

void CopyFileTask::run()
{
    // The shared steps done in one go: the only copy slot, then its record.
    copyAt(0);
    recordCopies();
}

int CopyFileTask::prepareCopies(int)
{
    // One file is exactly one slot of copying, whatever the worker count.
    return 1;
}

void CopyFileTask::copyAt(int)
{
    const tl::optional<QString> written = copyUnrecorded();
    // A failed copy leaves m_written empty and makes recordCopies record nothing.
    m_failed = !written;
    m_written = written.value_or(QString());
}

bool CopyFileTask::endsOncePrepared() const
{
    return false;
}

void CopyFileTask::recordCopies()
{
    if (m_failed)
        return;
    // A written destination or side file is recorded as placed under the relative path. A kept
    // entry is recorded with the owner found in m_standing.
    if (m_wrote)
        recordPlacedFile(m_fileList, m_relative, m_written, m_tag, m_os);
    else
        recordStanding(m_fileList, m_written, m_standing, m_tag, m_os);
}

tl::optional<QString> CopyFileTask::copyUnrecorded()
{
    return copyFile(m_source, m_root, m_relative, m_fileList, m_fs);
}

qint64 CopyFileTask::diskSpaceUsage() const
{
    if (m_diskSpaceUsage < 0) {
        const QFileInfo source(m_source.path());
        // A missing source, or one that is not a regular file, counts as zero.
        m_diskSpaceUsage = source.isFile() ? source.size() : 0;
    }
    return m_diskSpaceUsage;
}

bool CopyFileTask::hasFailed() const
{
    return m_failed;
}

QString CopyFileTask::placedPath() const
{
    return m_relative;
}

CopyBinaryFileTask::~CopyBinaryFileTask() = default;

CopyFileNoReplaceTask::~CopyFileNoReplaceTask() = default;

tl::optional<QString> CopyFileNoReplaceTask::copyUnrecorded()
{
    // Only a regular file stays, whoever's it is; anything else has the copy placed through the
    // door, beside it where it is the user's.
    m_standing = Owner::Nobody;
    const tl::optional<QString> written =
        copyFileNoReplace(m_source, m_root, m_relative, m_fileList, m_fs, m_standing);
    m_wrote = m_standing == Owner::Nobody;
    return written;
}

CopyDirTask::CopyDirTask(CopySource source, QString root, QString relative, FileList &fileList,
                         QString tag, const Fs::IFileSystem &fs, PathFilter filter,
                         bool contentOnly, Utils::OsType os, int workers)
    : SharedCopy({root, source.path(), relative, Writes::Entry})
    , m_copy(std::move(source), std::move(root), std::move(relative), fileList, std::move(tag), fs,
             std::move(filter), contentOnly, os)
    , m_workers(workers)
{
}

CopyDirTask::~CopyDirTask() = default;

void CopyDirTask::run()
{
    // Run whole, the tree is copied on the task's own worker count rather than through the shared
    // steps.
    m_failed = !m_copy.copyWhole(m_workers);
}

qint64 CopyDirTask::diskSpaceUsage() const
{
    // The folder measured is the source path given to SharedCopy.
    if (m_diskSpaceUsage < 0)
        m_diskSpaceUsage = getDirSize(places().read);
    return m_diskSpaceUsage;
}

int CopyDirTask::prepareCopies(int workers)
{
    return m_copy.prepare(workers);
}

void CopyDirTask::copyAt(int index)
{
    m_copy.copyRun(index);
}

void CopyDirTask::recordCopies()
{
    m_failed = !m_copy.record();
}

bool CopyDirTask::endsOncePrepared() const
{
    return true;
}

bool CopyDirTask::letsOthersFollow() const
{
    return !m_copy.placedLinks();
}

bool CopyDirTask::hasFailed() const
{
    return m_failed;
}

QString CopyDirTask::placedPath() const
{
    return places().written;
}

CreateDirTask::CreateDirTask(QString root, QString relative, QString tag, FileList &fileList,
                             Utils::OsType os, const Fs::IFileSystem &fs)
    : SharedCopy({root, QString(), relative, Writes::Folder})
    , m_root(std::move(root))
    , m_relative(std::move(relative))
    , m_tag(std::move(tag))
    , m_fileList(fileList)
    , m_os(os)
    , m_fs(fs)
{
}

CreateDirTask::~CreateDirTask() = default;

void CreateDirTask::run()
{
    const tl::optional<PlacedFolder> made = placeFolder(m_root, m_relative, m_fileList, m_tag, m_fs, m_os);
    if (!made) {
        m_failed = true;
        return;
    }
    // A folder that stood there before the run may be the user's: recorded as the judge says.
    recordStanding(m_fileList, made->relative, made->standing, m_tag, m_os);
}

bool CreateDirTask::hasFailed() const
{
    return m_failed;
}

QString CreateDirTask::placedPath() const
{
    return m_relative;
}

int CreateDirTask::prepareCopies(int)
{
    // Shared, the folder is made while preparing and zero slots are returned, so copyAt and
    // recordCopies have nothing left to do.
    run();
    return 0;
}

void CreateDirTask::copyAt(int)
{
}

void CreateDirTask::recordCopies()
{
}

bool CreateDirTask::endsOncePrepared() const
{
    return true;
}

} // namespace Pr::Private
