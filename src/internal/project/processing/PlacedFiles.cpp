#include "PlacedFiles.h"

#include "private/AfterSourceCheck.h"
#include "private/OnePassReplacement.h"
#include "private/UserChanges.h"

#include <project/Logging.h>
#include <project/processing/DestinationGuard.h>
#include <project/processing/FileOperations.h>

#include <fs/ConfinedPath.h>
#include <fs/TreeBelow.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

namespace {

// A hidden name, unique among the runs and threads writing beside the place. It does not hold the
// place's own name, which may already be as long as a name can be.
QString temporaryName()
{
    return QStringLiteral(".quillory-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// The folder of the place, opened from the root with no link followed on the way: the place was
// found with its links resolved, so one there now was put there since, and is refused.
Fs::Descriptor openFolderOfPlace(const QString &root, const QString &folder)
{
    const QString base = QDir::cleanPath(root);
    const Fs::Descriptor rootFolder(::open(QFile::encodeName(base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (rootFolder.get() < 0)
        return Fs::Descriptor();
    const QString cleaned = QDir::cleanPath(folder);
    if (cleaned == base)
        return Fs::openBelow(rootFolder.get(), QString(), O_PATH | O_DIRECTORY);
    if (!cleaned.startsWith(base + QLatin1Char('/')))
        return Fs::Descriptor();
    return Fs::openBelow(rootFolder.get(), cleaned.mid(base.size() + 1), O_PATH | O_DIRECTORY);
}

// A path to the name in the open folder that reaches it through the descriptor, whatever the
// folder's own path leads to by now; it holds for this process and the programs it runs.
QString throughFolder(int folder, const QString &name)
{
    return QStringLiteral("/proc/%1/fd/%2/%3").arg(::getpid()).arg(folder).arg(name);
}

void markModifiedNowBelow(int folder, const QByteArray &name)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::utimensat(folder, name.constData(), times, AT_SYMLINK_NOFOLLOW);
}

// What stands at a place, links not followed: enough to tell that something else came there.
struct Occupant
{
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};

    static Occupant of(const QString &place)
    {
        struct stat status {};
        if (::lstat(QFile::encodeName(place).constData(), &status) != 0)
            return {};
        return {true, status.st_dev, status.st_ino, status.st_mode, status.st_size, status.st_mtim};
    }

    bool operator==(const Occupant &other) const
    {
        return present == other.present && device == other.device && inode == other.inode && mode == other.mode
            && size == other.size && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// Where the written file goes: the place decided, unless something other than what the decision
// saw came to stand there while the file was written, which is the user's; then the name beside
// it, journaled before the rename too. Empty when no such name is free.
QString placeAfterWrite(const QString &root, const QString &relative, const FileList &list, QString &written,
                        const QString &place, const Occupant &seen, const QString &temporary)
{
    const Occupant now = Occupant::of(place);
    if (!now.present || now == seen)
        return place;
    written = sideFileOf(root, relative, list);
    if (written.isEmpty()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("No free name beside the file changed by the user (%1)").arg(relative);
        return {};
    }
    list.journalPlacement(written, temporary);
    return Fs::join(QFileInfo(place).path(), QFileInfo(written).fileName());
}

} // namespace

tl::optional<QString> placeFile(const QString &root, const QString &relative, const FileList &list,
                                const FileWriter &write, const QString &placedFolder)
{
    QString written = placeOfCopy(root, relative, list);
    if (written.isEmpty())
        return tl::nullopt;
    QString place;
    if (!placedFolder.isEmpty()) {
        place = Fs::join(placedFolder, QFileInfo(written).fileName());
    } else {
        const tl::optional<QString> placed = placeInsideRoot(root, written, Fs::LastLink::Kept, "placeFile");
        if (!placed)
            return tl::nullopt;
        place = *placed;
    }
    const Fs::Descriptor folder = openFolderOfPlace(root, QFileInfo(place).path());
    if (folder.get() < 0) {
        qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(place);
        return tl::nullopt;
    }
    const Occupant seen = Occupant::of(place);
    const QString name = temporaryName();
    const QByteArray encoded = QFile::encodeName(name);
    const QString temporary = Fs::join(QFileInfo(place).path(), name);
    // Named before it is written, so that the next run removes what a kill left half-written.
    list.journalPlacement(written, temporary);
    afterDestinationCheck();
    if (!write(throughFolder(folder.get(), name))) {
        ::unlinkat(folder.get(), encoded.constData(), 0);
        return tl::nullopt;
    }
    markModifiedNowBelow(folder.get(), encoded);
    // On record before it lands: a kill after the rename leaves a file the next run knows.
    list.journalPlacement(written, temporary);
    const QString landing = placeAfterWrite(root, relative, list, written, place, seen, temporary);
    if (landing.isEmpty()
        || ::renameat(folder.get(), encoded.constData(), folder.get(),
                      QFile::encodeName(QFileInfo(landing).fileName()).constData()) != 0) {
        if (!landing.isEmpty())
            qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(landing);
        ::unlinkat(folder.get(), encoded.constData(), 0);
        return tl::nullopt;
    }
    return written;
}

void recordPlacedFile(FileList &list, const QString &relative, const QString &placed,
                      const QString &tag, Utils::OsType os)
{
    if (placed != relative)
        recordKeptChange(list, relative, placed, tag, os);
    recordWrittenFile(list, placed, tag, os);
}

bool rewriteProjectFile(const QString &root, const QString &relative, FileList &list,
                        const std::function<QByteArray(const QByteArray &)> &transform)
{
    const QString written = list.writtenPath(relative);
    // A link that is the file itself is followed while it leads to a file of the project; one
    // leading out is replaced by the rewrite.
    QString target = written;
    if (const tl::optional<QString> followed = Fs::resolveInsideRoot(root, written, Fs::LastLink::Followed))
        target = followed->mid(root.size() + 1);
    const QString path = Fs::join(root, target);
    const tl::optional<QByteArray> content = readExistingFile(path);
    if (!content) {
        const QFileInfo entry(path);
        return !entry.exists() && !entry.isSymLink();
    }
    const QByteArray transformed = transform(*content);
    if (transformed == *content)
        return true;
    struct stat original {};
    const mode_t mode = ::stat(QFile::encodeName(path).constData(), &original) == 0 ? original.st_mode & 07777 : 0644;
    const tl::optional<QString> placed = placeFile(root, target, list, [&](const QString &temporary) {
        // The new version keeps the rights of the file it is made from: a filled script stays runnable.
        const Fs::Descriptor fd(::open(QFile::encodeName(temporary).constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.get() >= 0 && ::fchmod(fd.get(), mode) == 0
            && ::write(fd.get(), transformed.constData(), size_t(transformed.size())) == transformed.size()) {
            return true;
        }
        qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(path);
        return false;
    });
    if (!placed)
        return false;
    if (*placed != target) {
        // The side file carries the claims of the file it stands beside.
        for (const QString &tag : list.getTags(target).value_or(QSet<QString>()))
            list.add(*placed, tag);
        const Utils::OsSet systems = list.getOs(target).value_or(Utils::OsSet());
        for (Utils::OsType os : Utils::SUPPORTED_OSES) {
            if (systems.contains(os))
                list.addOs(*placed, os);
        }
        list.divert(target, *placed);
    }
    list.clearHash(*placed);
    list.noteWritten(*placed);
    return true;
}

bool replaceInProjectFile(const QString &root, const QString &relative, FileList &list,
                          const Replacements &pairs)
{
    return rewriteProjectFile(root, relative, list,
                              [&pairs](const QByteArray &content) { return replacedInOnePass(content, pairs); });
}

} // namespace Pr::Private
