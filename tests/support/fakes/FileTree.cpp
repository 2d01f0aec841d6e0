/*
 * Builds and inspects small file trees for tests. makeTree turns one string per entry into a file,
 * folder or symbolic link, and listTree reads a tree back in the same spelling. The remaining
 * helpers read and write files and give a file's permission bits.
 */
#include "FileTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Fakes {

bool makeTree(const QString &root, const QStringList &entries)
{
    const QDir dir(root);
    for (const QString &entry : entries) {
        // "a -> b" makes a link at a that points to root/b, and an entry ending in "/" makes a
        // folder. Any other entry becomes a file whose content is its own text, e.g. "x.txt" holds
        // "x.txt".
        const QStringList link = entry.split(QStringLiteral(" -> "));
        const QString path = dir.filePath(link.first());
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        if (link.size() == 2) {
            if (!QFile::link(dir.absoluteFilePath(link.last()), path))
                return false;
        } else if (entry.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
        } else if (!writeFile(path, entry.toUtf8())) {
            return false;
        }
    }
    return true;
}

QStringList listTree(const QString &root)
{
    const QDir dir(root);
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A link to a folder is listed without the slash, as makeTree spells a link.
        const bool folder = info.isDir() && !info.isSymLink();
        entries.append(dir.relativeFilePath(info.filePath()) + (folder ? QStringLiteral("/") : QString()));
    }
    entries.sort();
    return entries;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString &path)
{
    struct stat status {};
    // Keeps only the permission, set-id and sticky bits; a failed stat gives -1.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

} // namespace Fakes
