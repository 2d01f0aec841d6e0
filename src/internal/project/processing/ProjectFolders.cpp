#include "ProjectFolders.h"

#include "DestinationGuard.h"
#include "private/AfterSourceCheck.h"

#include <project/Logging.h>

#include <fs/TreeBelow.h>
#include <fs/TreeRemoval.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

Fs::Descriptor openRoot(const QString &base)
{
    return Fs::Descriptor(::open(QFile::encodeName(base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The placed path below the cleaned root, "" for the root itself; no value outside it.
tl::optional<QString> belowRoot(const QString &base, const QString &placed)
{
    const QString cleaned = QDir::cleanPath(placed);
    if (cleaned == base)
        return QString();
    if (!cleaned.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')))
        return tl::nullopt;
    return cleaned.mid(base.endsWith(QLatin1Char('/')) ? base.size() : base.size() + 1);
}

bool isGoneBelow(int folder, const QString &name)
{
    struct stat status {};
    return ::fstatat(folder, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
           && errno == ENOENT;
}

} // namespace

Fs::Descriptor openPlacedFolder(const QString &root, const QString &placed)
{
    const QString base = QDir::cleanPath(root);
    const Fs::Descriptor rootFolder = openRoot(base);
    const tl::optional<QString> relative = belowRoot(base, placed);
    if (rootFolder.get() < 0 || !relative)
        return Fs::Descriptor();
    return Fs::openBelow(rootFolder.get(), *relative, O_PATH | O_DIRECTORY);
}

Fs::Descriptor openProjectFolder(const QString &root, const QString &relative, const char *operation)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Followed, operation);
    return placed ? openPlacedFolder(root, *placed) : Fs::Descriptor();
}

tl::optional<QString> makeProjectFolder(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                                        const char *operation)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Followed, operation);
    if (!placed)
        return tl::nullopt;
    const QString base = QDir::cleanPath(root);
    Fs::Descriptor folder = openRoot(base);
    if (folder.get() < 0 && errno == ENOENT && fs.mkDir(base))
        folder = openRoot(base);
    const tl::optional<QString> below = belowRoot(base, *placed);
    if (folder.get() < 0 || !below)
        return tl::nullopt;
    afterDestinationCheck();
    for (const QString &name : below->split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!fs.mkDirBelow(folder.get(), name))
            return tl::nullopt;
        folder = Fs::Descriptor(::openat(folder.get(), QFile::encodeName(name).constData(),
                                         O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0)
            return tl::nullopt;
    }
    return placed;
}

bool removeFileIn(int folder, const QString &name, const Fs::IFileSystem &fs)
{
    return fs.removeFileBelow(folder, name);
}

bool removeEmptyFolderIn(int folder, const QString &name, const Fs::IFileSystem &fs)
{
    return fs.removeDirBelow(folder, name);
}

bool removeProjectTree(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                       const char *operation)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Kept, operation);
    if (!placed)
        return false;
    const Fs::Descriptor folder = openPlacedFolder(root, QFileInfo(*placed).path());
    const QString name = QFileInfo(*placed).fileName();
    if (folder.get() < 0)
        return !QFileInfo::exists(*placed) && !QFileInfo(*placed).isSymLink();
    afterDestinationCheck();
    QElapsedTimer timer;
    timer.start();
    const Fs::Private::RemovedTree tree = Fs::Private::removeTreeBelow(fs, folder.get(), name);
    if (tree.removed) {
        qCInfo(log_cat).noquote() << QStringLiteral("Directory tree deleted (%1): %2 files in %3 ms")
                                         .arg(*placed)
                                         .arg(tree.files)
                                         .arg(timer.elapsed());
    }
    return tree.removed || isGoneBelow(folder.get(), name);
}

bool addProjectFilePermissions(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                               QFileDevice::Permissions (*added)(QFileDevice::Permissions present),
                               const char *operation)
{
    const tl::optional<QString> placed = placeInsideRoot(root, relative, Fs::LastLink::Kept, operation);
    if (!placed)
        return false;
    const Fs::Descriptor folder = openPlacedFolder(root, QFileInfo(*placed).path());
    if (folder.get() < 0)
        return false;
    const QString name = QFileInfo(*placed).fileName();
    const Fs::Descriptor file(::openat(folder.get(), QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    const QFileDevice::Permissions present = QFile::permissions(QStringLiteral("/proc/self/fd/%1").arg(file.get()));
    return fs.setPermissionsBelow(folder.get(), name, present | added(present));
}

} // namespace Pr::Private
