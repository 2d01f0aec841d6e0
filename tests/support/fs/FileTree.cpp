/*
 * Builds, lists and fingerprints file trees for tests. makeTree reads one string per entry to make
 * files, folders, symbolic links and named pipes, and listTree gives the sorted relative paths.
 * snapshotTree adds each entry's kind and permission bits, plus a SHA-256 of each file's content,
 * so two snapshots differ when a mode, link target or content changed. releasePipes opens each
 * pipe once from each side so that code blocked on it can go on.
 */
#include "FileTree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fakes {

bool makeTree(const QString &root, const QStringList &entries)
{
    const QDir dir(root);
    for (const QString &entry : entries) {
        // "a -> b" makes a link, "p |" a named pipe, and "d/" a folder; anything else becomes a
        // file holding the entry's own text.
        const QStringList link = entry.split(QStringLiteral(" -> "));
        const QString path = dir.filePath(link.first());
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        if (link.size() == 2) {
            const QString &target = link.last();
            // Targets starting with "./" or "../" are stored as written, which gives a relative
            // link. Any other target becomes an absolute path below root, e.g. "l -> f" points to
            // root/f.
            const bool asWritten = target.startsWith(QLatin1String("./")) || target.startsWith(QLatin1String("../"));
            const QByteArray text = QFile::encodeName(asWritten ? target : dir.absoluteFilePath(target));
            if (::symlink(text.constData(), QFile::encodeName(path).constData()) != 0)
                return false;
        } else if (entry.endsWith(QLatin1String(" |"))) {
            // chopped(2) drops the " |" marker, so "p |" makes the pipe root/p with mode 0600,
            // less the umask.
            if (::mkfifo(QFile::encodeName(path.chopped(2)).constData(), 0600) != 0)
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

QStringList snapshotTree(const QString &root)
{
    QStringList lines;
    const QByteArray base = QFile::encodeName(root) + '/';
    for (const QString &entry : listTree(root)) {
        // Drops the slash that listTree puts on folders. lstat reports links themselves rather
        // than following them.
        const QString path = entry.endsWith(QLatin1Char('/')) ? entry.chopped(1) : entry;
        const QByteArray name = base + QFile::encodeName(path);
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0) {
            // An entry removed between the listing and lstat is recorded as gone rather than
            // skipped.
            lines.append(path + QStringLiteral(" gone"));
            continue;
        }
        const QString mode = QString::number(status.st_mode & 07777, 8);
        if (S_ISDIR(status.st_mode)) {
            lines.append(QStringLiteral("%1 folder %2").arg(path, mode));
        } else if (S_ISLNK(status.st_mode)) {
            // Reads up to 4096 bytes of the target. A failed readlink returns -1, which is clamped
            // to an empty target.
            QByteArray target(4096, Qt::Uninitialized);
            const ssize_t size = ::readlink(name.constData(), target.data(), size_t(target.size()));
            target.truncate(int(qMax<ssize_t>(size, 0)));
            lines.append(QStringLiteral("%1 link %2").arg(path, QFile::decodeName(target)));
        } else if (S_ISFIFO(status.st_mode)) {
            lines.append(QStringLiteral("%1 pipe %2").arg(path, mode));
        } else {
            QFile file(QFile::decodeName(name));
            QCryptographicHash hash(QCryptographicHash::Sha256);
            // A file that cannot be opened or read is marked unreadable instead of hashed.
            const bool read = file.open(QIODevice::ReadOnly) && hash.addData(&file);
            lines.append(QStringLiteral("%1 file %2 %3")
                             .arg(path, mode, read ? QString::fromLatin1(hash.result().toHex()) : QStringLiteral("unreadable")));
        }
    }
    return lines;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool appendFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Unlike writeFile, it makes no parent folders; a missing file is created.
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString &path)
{
    struct stat status {};
    // stat follows links, so a link reports its target's mode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

void releasePipes(const QString &root)
{
    const QByteArray base = QFile::encodeName(root) + '/';
    for (const QString &entry : listTree(root)) {
        const QByteArray name = base + QFile::encodeName(entry);
        struct stat status {};
        // lstat is used so that a link to a pipe is not opened.
        if (::lstat(name.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
            continue;
        // The write end opens only while a reader waits, the read end always; either ends the
        // wait of the other side.
        for (const int flags : {O_WRONLY, O_RDONLY}) {
            // O_NONBLOCK keeps each open from blocking; the write open simply fails and is skipped
            // when no reader waits.
            const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }
}

} // namespace Fakes
