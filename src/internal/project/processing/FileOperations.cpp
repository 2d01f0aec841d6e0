#include "FileOperations.h"

#include "DestinationGuard.h"
#include "private/Links.h"

#include <project/Logging.h>

#include <fs/SaveFile.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Pr::Private {

namespace {

void record(FileList &list, const QString &relative, const QString &tag, Utils::OsType os)
{
    list.add(relative, tag);
    list.addOsRecursively(relative, os);
}

// A link at the destination goes first, so that the copy cannot write through it.
void clearLink(const QString &destination, const Fs::IFileSystem &fs)
{
    if (QFileInfo(destination).isSymLink())
        fs.removeFile(destination);
}

// A link of the copied tree: recreated when it stays inside the source folder.
void copyLink(const QFileInfo &entry, const QString &sourceFolder, const QString &root,
              const QString &relative, FileList &list, const QString &tag,
              const Fs::IFileSystem &fs, Utils::OsType os)
{
    const QString path = entry.absoluteFilePath();
    const tl::optional<QString> target = readLink(path);
    if (!target || !linksInside(entry.absolutePath(), *target, sourceFolder)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link leading out of the copied folder left out (%1)").arg(path);
        return;
    }
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Kept, "copyDirectory");
    if (!placed)
        return;
    const QString &destination = *placed;
    if (QFileInfo(destination).isSymLink() || QFileInfo(destination).isFile())
        fs.removeFile(destination);
    if (!makeLink(*target, destination)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Link creation failed (%1 => %2)").arg(path, destination);
        return;
    }
    record(list, relative, tag, os);
}

} // namespace

tl::optional<QByteArray> readExistingFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Can't open file (%1)").arg(path);
        return tl::nullopt;
    }
    return file.readAll();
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

bool copyFile(const QString &source, const QString &root, const QString &relative, FileList &list,
              const QString &tag, const Fs::IFileSystem &fs, Utils::OsType os)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Kept, "copyFile");
    if (!placed)
        return false;
    const QString &destination = *placed;
    clearLink(destination, fs);
    const auto copied = fs.copyFile(source, destination);
    if (!copied) {
        qWarning().noquote() << QStringLiteral("Copying failed: %1 (%2 => %3)")
                                    .arg(Fs::mapCopyError(copied.error()), source, destination);
        return false;
    }
    touchFile(destination, QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    record(list, relative, tag, os);
    return true;
}

bool copyFileNoReplace(const QString &source, const QString &root, const QString &relative,
                       FileList &list, const QString &tag, const Fs::IFileSystem &fs,
                       Utils::OsType os)
{
    const tl::optional<QString> placed =
        placeInsideRoot(root, relative, Fs::LastLink::Kept, "copyFileNoReplace");
    if (!placed)
        return false;
    const QString &destination = *placed;
    clearLink(destination, fs);
    if (fs.isFile(destination)) {
        record(list, relative, tag, os);
        return true;
    }
    if (fs.isFile(source))
        return copyFile(source, root, relative, list, tag, fs, os);
    touchFile(destination, QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    record(list, relative, tag, os);
    return true;
}

bool copyDirectory(const QString &source, const QString &root, const QString &relative,
                   FileList &list, const QString &tag, const Fs::IFileSystem &fs,
                   const PathFilter &filter, bool contentOnly, Utils::OsType os)
{
    if (!fs.isDir(source)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Source directory isn't found (%1)").arg(source);
        return false;
    }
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
    const QDir sourceDir(source);
    for (const QFileInfo &entry : fs.getDirsAndFilesRecursive(source, filter)) {
        const QString entryRelative = Fs::join(relative, sourceDir.relativeFilePath(entry.absoluteFilePath()));
        if (entry.isSymLink()) {
            copyLink(entry, sourceDir.absolutePath(), root, entryRelative, list, tag, fs, os);
        } else if (entry.isDir()) {
            const tl::optional<QString> folder =
                placeInsideRoot(root, entryRelative, Fs::LastLink::Followed, "copyDirectory");
            if (!folder || !fs.mkDir(*folder))
                return false;
            record(list, entryRelative, tag, os);
        } else {
            copyFile(entry.absoluteFilePath(), root, entryRelative, list, tag, fs, os);
        }
    }
    return true;
}

bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    return replaceInFile(path, Replacements{{from, to}});
}

bool replaceInFile(const QString &path, const Replacements &replacements)
{
    tl::optional<QByteArray> content = readExistingFile(path);
    if (!content)
        return false;
    for (const auto &[from, to] : replacements) {
        if (!from.isEmpty())
            content->replace(from, to);
    }
    return rewriteFile(path, *content);
}

bool replaceRegExpInFile(const QString &path, const QString &pattern, const QString &replacement)
{
    const tl::optional<QByteArray> content = readExistingFile(path);
    if (!content)
        return false;
    // With its size: from a byte array alone the text would end at the first NUL.
    QString text = QString::fromUtf8(content->constData(), content->size());
    text.replace(QRegularExpression(pattern), replacement);
    return rewriteFile(path, text.toUtf8());
}

} // namespace Pr::Private
