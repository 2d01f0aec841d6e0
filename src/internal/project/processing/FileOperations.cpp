#include "FileOperations.h"

#include "CopyWorkers.h"
#include "DestinationGuard.h"
#include "PlacedFiles.h"
#include "private/Links.h"
#include "private/OnePassReplacement.h"

#include <project/Logging.h>

#include <fs/RegularFile.h>
#include <fs/SaveFile.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace Pr::Private {

namespace {

// Build, project and asset files are small; a larger one is not rewritten.
constexpr qint64 MAX_REWRITTEN_FILE_SIZE = 64 * 1024 * 1024;

// A link of the copied tree: recreated when it stays inside the source folder. False when it is
// left out.
bool copyLink(const QFileInfo &entry, const QString &sourceFolder, const QString &root,
              const QString &relative, const Fs::IFileSystem &fs)
{
    const QString path = entry.absoluteFilePath();
    const tl::optional<QString> target = readLink(path);
    if (!target || !linkStaysInside(sourceFolder, QDir(sourceFolder).relativeFilePath(path))) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link leading out of the copied folder left out (%1)").arg(path);
        return false;
    }
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Kept, "copyDirectory");
    if (!placed)
        return false;
    const QString &destination = *placed;
    if (QFileInfo(destination).isSymLink() || QFileInfo(destination).isFile())
        fs.removeFile(destination);
    if (!makeLink(*target, destination)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link creation failed (%1 => %2)").arg(path, destination);
        return false;
    }
    return true;
}

// Links that stay in their source folder may still lead out where they land, through what the
// project holds: the new ones and those recorded before are looked at again on disk, and those
// leading out removed. The new ones kept are recorded; false when one was removed.
bool keepLinksInside(const QStringList &made, const QString &root, FileList &list,
                     const QString &tag, const Fs::IFileSystem &fs, Utils::OsType os)
{
    QStringList links = made;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (readLink(Fs::join(root, it.key())))
            links << it.key();
    }
    bool kept = true;
    for (const QString &relative : qAsConst(links)) {
        if (linkStaysInside(root, relative)) {
            if (made.contains(relative))
                recordCopy(list, relative, tag, os);
            continue;
        }
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link leading out of the project removed (%1)").arg(Fs::join(root, relative));
        fs.removeFile(Fs::join(root, relative));
        list.removeTags(relative);
        kept = false;
    }
    return kept;
}

// The copy of a source already placed, through the door: the path written, relative to the root.
tl::optional<QString> copyPlacedSource(const QString &from, const QString &sourcePath, const QString &root,
                                       const QString &relative, const FileList &list,
                                       const Fs::IFileSystem &fs, const QString &placedFolder = QString())
{
    return placeFile(
        root, relative, list,
        [&](const QString &temporary) {
            const auto copied = fs.copyFile(from, temporary);
            if (!copied)
                qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                            .arg(Fs::mapCopyError(copied.error()), sourcePath,
                                                 Fs::join(root, relative));
            return bool(copied);
        },
        placedFolder);
}

struct FileToCopy
{
    QString source;
    QString relative;
    // The folder the file goes into when it was placed in this copy; else placed when it is copied.
    QString folder;
};

// Copies the files on the workers and records those copied in their order; false when one failed.
bool copyFiles(const QVector<FileToCopy> &files, const QString &root, FileList &list,
               const QString &tag, const Fs::IFileSystem &fs, Utils::OsType os, int workers)
{
    std::vector<tl::optional<QString>> placed(size_t(files.size()));
    shareInRuns(workers, int(files.size()), [&](int index) {
        const FileToCopy &file = files[index];
        placed[size_t(index)] = copyPlacedSource(file.source, file.source, root, file.relative, list, fs, file.folder);
    });
    bool complete = true;
    for (int i = 0; i < files.size(); ++i) {
        if (placed[size_t(i)])
            recordPlacedFile(list, files[i].relative, *placed[size_t(i)], tag, os);
        else
            complete = false;
    }
    return complete;
}

// What a rewrite that could not read the file says: a missing file is left missing.
bool isMissing(const QString &path)
{
    const QFileInfo entry(path);
    return !entry.exists() && !entry.isSymLink();
}

} // namespace

CopySource::CopySource(QString path)
    : m_path(std::move(path))
{
}

CopySource::CopySource(const QString &folder, const QString &relative)
    : m_path(Fs::join(folder, relative))
    , m_folder(folder)
    , m_relative(relative)
{
}

CopySource CopySource::within(const QString &folder, const QString &path)
{
    return CopySource(folder, QDir(folder).relativeFilePath(path));
}

tl::optional<QString> CopySource::place(const char *operation) const
{
    // The copy opens its source without following a link, so the path's own is followed here.
    if (m_folder.isEmpty()) {
        const QString target = QFileInfo(m_path).canonicalFilePath();
        return target.isEmpty() ? m_path : target;
    }
    tl::optional<QString> placed = Fs::resolveInsideRoot(m_folder, m_relative, Fs::LastLink::Followed);
    if (!placed)
        qCWarning(log_cat).noquote()
            << QStringLiteral("%1 refused: the source \"%2\" leads out of the folder \"%3\" through a link")
                   .arg(QLatin1String(operation), m_relative, m_folder);
    return placed;
}

tl::optional<QByteArray> readExistingFile(const QString &path)
{
    const tl::expected<QByteArray, Fs::Error> content = Fs::readRegularFile(path, MAX_REWRITTEN_FILE_SIZE);
    if (!content) {
        qCWarning(log_cat).noquote() << QStringLiteral("Can't open file (%1)").arg(path);
        return tl::nullopt;
    }
    return *content;
}

bool rewriteFile(const QString &path, const QByteArray &content)
{
    Fs::SaveFile file(path);
    if (!file.open() || file.device().write(content) != content.size() || !file.commit()) {
        qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(path);
        return false;
    }
    return true;
}

void touchFile(const QString &path, const QDateTime &time, QFileDevice::FileTime kind)
{
    QFile file(path);
    file.open(QIODevice::Append);
    file.setFileTime(time, kind);
}

void markModifiedNow(const QString &path)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

void recordCopy(FileList &list, const QString &relative, const QString &tag, Utils::OsType os)
{
    list.add(relative, tag);
    list.addOsRecursively(relative, os);
}

void recordWrittenFile(FileList &list, const QString &relative, const QString &tag, Utils::OsType os)
{
    recordCopy(list, relative, tag, os);
    list.clearHash(relative);
    list.noteWritten(relative);
}

tl::optional<QString> copyFile(const CopySource &source, const QString &root, const QString &relative,
                               const FileList &list, const Fs::IFileSystem &fs)
{
    const tl::optional<QString> from = source.place("copyFile");
    if (!from)
        return tl::nullopt;
    return copyPlacedSource(*from, source.path(), root, relative, list, fs);
}

tl::optional<QString> copyFileNoReplace(const CopySource &source, const QString &root,
                                        const QString &relative, const FileList &list,
                                        const Fs::IFileSystem &fs)
{
    const tl::optional<QString> placed =
        placeInsideRoot(root, relative, Fs::LastLink::Kept, "copyFileNoReplace");
    if (!placed)
        return tl::nullopt;
    const QFileInfo destination(*placed);
    if (destination.isFile() && !destination.isSymLink())
        return relative;
    if (fs.isFile(source.path()))
        return copyFile(source, root, relative, list, fs);
    return placeFile(root, relative, list, [](const QString &temporary) {
        QFile file(temporary);
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    });
}

bool copyDirectory(const CopySource &source, const QString &root, const QString &relative,
                   FileList &list, const QString &tag, const Fs::IFileSystem &fs,
                   const PathFilter &filter, bool contentOnly, Utils::OsType os, int workers)
{
    const QString &folder = source.path();
    if (!fs.isDir(folder)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Source directory isn't found (%1)").arg(folder);
        return false;
    }
    if (!source.place("copyDirectory"))
        return false;
    const tl::optional<QString> destination =
        placeInsideRoot(root, relative, Fs::LastLink::Followed, "copyDirectory");
    if (!destination)
        return false;
    if (!fs.mkDir(*destination)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Destination directory isn't available (%1)")
                   .arg(QFileInfo(*destination).absoluteFilePath());
        return false;
    }
    if (!contentOnly) {
        list.addRecursively(relative, tag);
        list.addOsRecursively(relative, os);
    }
    const QDir sourceDir(folder);
    bool complete = true;
    bool foldersMade = true;
    QStringList links;
    QVector<FileToCopy> files;
    // Where each folder landed: two folders in one place take the files of both, whose copies
    // must then keep their order.
    QSet<QString> placedFolders{*destination};
    bool foldersAliased = false;
    // Each source folder with the place its copy was given, checked for links once: its files go
    // there, and only their own names are looked at again, as the copy clears a link there.
    QHash<QString, QString> placeOfFolder{{sourceDir.absolutePath(), *destination}};
    for (const QFileInfo &entry : fs.getDirsAndFilesRecursive(folder, filter)) {
        const QString entryRelative = Fs::join(relative, sourceDir.relativeFilePath(entry.absoluteFilePath()));
        if (entry.isSymLink()) {
            if (copyLink(entry, sourceDir.absolutePath(), root, entryRelative, fs))
                links << entryRelative;
            else
                complete = false;
        } else if (entry.isDir()) {
            const tl::optional<QString> created =
                placeInsideRoot(root, entryRelative, Fs::LastLink::Followed, "copyDirectory");
            if (!created || !fs.mkDir(*created)) {
                foldersMade = false;
                break;
            }
            recordCopy(list, entryRelative, tag, os);
            foldersAliased = foldersAliased || placedFolders.contains(*created);
            placedFolders.insert(*created);
            placeOfFolder.insert(entry.absoluteFilePath(), *created);
        } else {
            files.append({entry.absoluteFilePath(), entryRelative, placeOfFolder.value(entry.absolutePath())});
        }
    }
    complete = copyFiles(files, root, list, tag, fs, os, foldersAliased ? 1 : workers) && complete;
    if (!foldersMade)
        return false;
    return (links.isEmpty() || keepLinksInside(links, root, list, tag, fs, os)) && complete;
}

bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    return replaceInFile(path, Replacements{{from, to}});
}

bool replaceInFile(const QString &path, const Replacements &replacements)
{
    const tl::optional<QByteArray> content = readExistingFile(path);
    if (!content)
        return isMissing(path);
    return rewriteFile(path, replacedInOnePass(*content, replacements));
}

bool replaceRegExpInFile(const QString &path, const QString &pattern, const QString &replacement)
{
    const tl::optional<QByteArray> content = readExistingFile(path);
    if (!content)
        return isMissing(path);
    // With its size: from a byte array alone the text would end at the first NUL.
    QString text = QString::fromUtf8(content->constData(), content->size());
    text.replace(QRegularExpression(pattern), replacement);
    return rewriteFile(path, text.toUtf8());
}

} // namespace Pr::Private
