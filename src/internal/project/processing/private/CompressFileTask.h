#pragma once

#include <project/FileList.h>
#include <project/processing/Task.h>

#include <fs/IFileSystem.h>
#include <utils/OsType.h>

namespace Pr::Private {

// Packs one engine data folder of the SDK into an archive inside the project with the SDK's
// archive packer, placed and recorded as every file the program writes (placeFile: an archive the
// user changed stays, the packed one going beside it) and, given a cache path, keeps a copy in the
// SDK's archive cache for later projects.
class CompressFileTask : public Task
{
    Q_OBJECT

public:
    // The archive path is relative to the root; an empty cache path caches nothing. Cache file
    // names are prefix "_" key ".brk": the prefix names what was packed, the key one state of it.
    CompressFileTask(QString packer, QString sourceFolder, QString root, QString archive,
                     FileList &fileList, QString tag, const Fs::IFileSystem &fs, Utils::OsType os,
                     QString cachePath);
    ~CompressFileTask() override;

    void run() override;
    // The size of the source folder, not of the archive; computed once.
    qint64 diskSpaceUsage() const override;
    // Whether the packer failed to start, crashed, was stopped or exited with an error code.
    bool hasFailed() const override;

private:
    // Runs the packer into the path; false, logged, when it did not make a whole archive.
    bool pack(const QString &archive) const;

    QString m_packer;
    QString m_sourceFolder;
    QString m_root;
    QString m_archive;
    FileList &m_fileList;
    QString m_tag;
    const Fs::IFileSystem &m_fs;
    Utils::OsType m_os;
    QString m_cachePath;
    mutable qint64 m_diskSpaceUsage = -1;
    bool m_failed = false;
};

} // namespace Pr::Private
