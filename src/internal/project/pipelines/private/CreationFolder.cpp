#include "CreationFolder.h"

#include <project/Logging.h>

#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>

namespace Pr::Private {

const char CREATION_MARKER[] = ".quillory-creating";

namespace {

// A project id is short; anything longer is no marker of ours.
const qint64 MARKER_SIZE_LIMIT = 1024;

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot);
}

bool markerNames(const QString &markerPath, const QString &projectId, const Fs::IFileSystem &fs)
{
    const tl::expected<QByteArray, Fs::Error> content = fs.readFile(markerPath, MARKER_SIZE_LIMIT);
    return content && QString::fromUtf8(*content) == projectId;
}

} // namespace

CreationFolder::CreationFolder(QString folder, bool made, FolderRemovalGuard guard)
    : m_folder(std::move(folder))
    , m_made(made)
    , m_guard(std::move(guard))
{
}

tl::expected<CreationFolder, Error> CreationFolder::prepare(const QString &folder,
                                                            const QString &projectId,
                                                            const Fs::IFileSystem &fs)
{
    const QString marker = Fs::join(folder, QLatin1String(CREATION_MARKER));
    const QFileInfo info(folder);
    bool made = false;
    if (info.isDir()) {
        // Taken when empty, or when a creation of the same project was interrupted in it.
        if (!entriesOf(folder).isEmpty() && !markerNames(marker, projectId, fs))
            return tl::make_unexpected(Error::AlreadyExists);
    } else {
        if (info.exists() || info.isSymLink() || !QDir().mkpath(folder)) {
            qCCritical(log_cat).noquote() << QStringLiteral("Failed to create destination path (%1)").arg(folder);
            return tl::make_unexpected(Error::LocationUnavailable);
        }
        made = true;
    }
    CreationFolder result(folder, made, FolderRemovalGuard(fs));
    if (!fs.writeFile(marker, projectId.toUtf8())) {
        qCCritical(log_cat).noquote() << QStringLiteral("Failed to mark destination path (%1)").arg(folder);
        if (made)
            QDir().rmdir(folder);
        return tl::make_unexpected(Error::LocationUnavailable);
    }
    return result;
}

QString CreationFolder::markerPath() const
{
    return Fs::join(m_folder, QLatin1String(CREATION_MARKER));
}

void CreationFolder::undo(const Fs::IFileSystem &fs) const
{
    if (!m_guard.allows(m_folder)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Folder removal refused (%1)").arg(m_folder);
        return;
    }
    if (m_made) {
        fs.removeDirRecursively(m_folder);
        return;
    }
    for (const QFileInfo &entry : entriesOf(m_folder)) {
        if (entry.isDir() && !entry.isSymLink())
            fs.removeDirRecursively(entry.filePath());
        else
            fs.removeFile(entry.filePath());
    }
}

} // namespace Pr::Private
