#include "CompressFileTask.h"

#include "FolderSize.h"
#include "UserChanges.h"

#include <project/Logging.h>
#include <project/SdkLayout.h>
#include <project/processing/ChildProcess.h>
#include <project/processing/MigrationTasks.h>
#include <project/processing/PlacedFiles.h>
#include <project/processing/ProcessOutputReader.h>

#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Pr::Private {

namespace {

// Whether the file name belongs to the content that the prefix names: one of its archives or a
// copy on its way into the cache.
bool isCacheFileOf(const QString &name, const QString &prefix)
{
    if (!name.startsWith(prefix + QLatin1Char('_')))
        return false;
    const QStringView rest = QStringView(name).mid(prefix.size() + 1);
    return rest.endsWith(QLatin1String(".brk")) || rest.contains(QLatin1String(".brk.tmp"));
}

// The cache keeps one archive per prefix. The temporary copies of the same prefix go too, also
// those of another task that is storing at this moment: that task's rename then fails and it
// removes what is left, so no half-written file ever stands under a cache name.
void dropOtherCacheFiles(const Fs::IFileSystem &fs, const QString &cacheFolder, const QString &name)
{
    const int underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore <= 0)
        return;
    const QString prefix = name.left(underscore);
    const QStringList files = QDir(cacheFolder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks
                                                          | QDir::NoDotAndDotDot);
    for (const QString &file : files) {
        if (file != name && isCacheFileOf(file, prefix))
            fs.removeFile(Fs::join(cacheFolder, file));
    }
}

void storeBrkInCache(const Fs::IFileSystem &fs, const QString &archive, const QString &cachePath)
{
    const QString cacheFolder = Fs::getPath(cachePath);
    if (!fs.mkDir(cacheFolder)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Failed to create the brk cache dir (%1)").arg(cacheFolder);
        return;
    }
    dropOtherCacheFiles(fs, cacheFolder, Fs::getFilename(cachePath));
    if (fs.isFile(cachePath))
        return;
    if (QFileInfo(archive).size() > fs.getSpaceAvailable(cacheFolder)) {
        qCInfo(log_cat).noquote()
            << QStringLiteral("Skip caching the brk: not enough disk space (%1)").arg(cachePath);
        return;
    }
    const QString temporary =
        QStringLiteral("%1.tmp%2").arg(cachePath, QString::fromLatin1(generateRandomSha1()));
    if (!fs.copyFile(archive, temporary)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Failed to copy the brk into the cache (%1 => %2)").arg(archive, temporary);
        if (fs.isFile(temporary))
            fs.removeFile(temporary);
        return;
    }
    // A rename never replaces a file, so a cache file that another task published meanwhile stays.
    if (!QFile::rename(temporary, cachePath))
        fs.removeFile(temporary);
}

} // namespace

CompressFileTask::CompressFileTask(QString packer, QString sourceFolder, QString root,
                                   QString archive, FileList &fileList, QString tag,
                                   const Fs::IFileSystem &fs, Utils::OsType os, QString cachePath)
    : m_packer(std::move(packer))
    , m_sourceFolder(QDir::cleanPath(sourceFolder))
    , m_root(std::move(root))
    , m_archive(std::move(archive))
    , m_fileList(fileList)
    , m_tag(std::move(tag))
    , m_fs(fs)
    , m_os(os)
    , m_cachePath(std::move(cachePath))
{
}

CompressFileTask::~CompressFileTask() = default;

void CompressFileTask::run()
{
    // The packer writes a new file that the door puts in place: never out of the project, never
    // over an archive the user changed, and journaled before it lands.
    const tl::optional<QString> placed = placeFile(m_root, m_archive, m_fileList, [this](const QString &temporary) {
        return pack(temporary);
    });
    if (!placed) {
        m_failed = true;
        // The archive recorded before, left by the removal of this run until the new one
        // lands, stays on record with it, as the judge says whose it is.
        if (!m_fileList.getTags(m_archive))
            return;
        const Owner before = ownerAt(m_root, m_archive, m_fileList, "CompressFileTask");
        if (before == Owner::Program) {
            m_fileList.addRecursively(m_archive, m_tag);
            m_fileList.addOsRecursively(m_archive, m_os);
        } else {
            recordStanding(m_fileList, m_archive, before, m_tag, m_os);
        }
        return;
    }
    m_fileList.addRecursively(m_archive, m_tag);
    recordPlacedFile(m_fileList, m_archive, *placed, m_tag, m_os);
    if (!m_cachePath.isEmpty())
        storeBrkInCache(m_fs, Fs::join(m_root, *placed), m_cachePath);
}

bool CompressFileTask::pack(const QString &archive) const
{
    SubtaskProcess process;
    process.setWorkingDirectory(QFileInfo(m_sourceFolder).absolutePath());
    ProcessOutputReader reader(process);
    QObject::connect(&reader, &ProcessOutputReader::lineRead, &reader, &logProcessLine,
                     Qt::DirectConnection);
    const ProcessEnd end = runToEnd(process, m_packer,
                                    {QStringLiteral("-o"), archive, Fs::getFilename(m_sourceFolder)});
    reader.flush();
    // A packer that failed leaves no archive worth placing: the one there before stays.
    if (!end.started) {
        qCWarning(log_cat).noquote() << QStringLiteral("The data packer could not be started (%1): %2")
                                            .arg(m_packer, process.errorString());
        return false;
    }
    if (end.stopped || end.status != QProcess::NormalExit) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("The data packer did not finish (%1)").arg(m_sourceFolder);
        return false;
    }
    if (end.exitCode != 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("The data packer failed (%1). Exit code: %2")
                                            .arg(m_sourceFolder)
                                            .arg(end.exitCode);
        return false;
    }
    return true;
}

qint64 CompressFileTask::diskSpaceUsage() const
{
    if (m_diskSpaceUsage < 0)
        m_diskSpaceUsage = getDirSize(m_sourceFolder);
    return m_diskSpaceUsage;
}

bool CompressFileTask::hasFailed() const
{
    return m_failed;
}

} // namespace Pr::Private
