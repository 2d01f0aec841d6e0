#include "DirsSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace Pr::Private {
namespace {

// The walk runs on the GUI thread while a task is built, over folders of thousands of files: it
// reads each entry's metadata once, through the folder's descriptor, and converts no times.
void collectLines(int folderFd, const QByteArray &relative, QStringList &lines)
{
    DIR *folder = ::fdopendir(folderFd);
    if (!folder) {
        ::close(folderFd);
        return;
    }
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        struct stat status {};
        if (::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode)) {
            const qint64 milliseconds =
                qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
            // Joined, not formatted: a file name may hold "%1".
            lines << QFile::decodeName(path) + QLatin1Char('|') + QString::number(qint64(status.st_size))
                         + QLatin1Char('|') + QString::number(milliseconds) + QLatin1Char('\n');
        } else if (S_ISDIR(status.st_mode)) {
            const int childFd = ::openat(::dirfd(folder), entry->d_name,
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd >= 0)
                collectLines(childFd, path, lines);
        }
    }
    ::closedir(folder);
}

QStringList signatureLines(const QString &folder)
{
    QStringList lines;
    const int folderFd = ::open(QFile::encodeName(folder).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0)
        collectLines(folderFd, {}, lines);
    // QString compares UTF-16 code units, whatever the locale.
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

QByteArray computeDirsSignature(const QVector<QString> &folders)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &folder : folders) {
        for (const QString &line : signatureLines(folder))
            hash.addData(line.toUtf8());
        hash.addData("\n", 1);
    }
    return hash.result();
}

} // namespace Pr::Private
